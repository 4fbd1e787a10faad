#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hamletry {

/// Tells which kind of device the game is built for.
class DeviceManager : public Component {
public:
    enum class Device { PC = 0, Mobile = 1 };

    static inline Ref<DeviceManager> Instance;
    /// What a new manager takes for `currentDevice`. The program sets it before the first scene.
    static inline Device BuildDevice = Device::PC;

    Device currentDevice = BuildDevice;
    std::vector<Ref<Object>> objectsToDisableInMobile;

    bool IsPC() const { return currentDevice == Device::PC; }
    bool IsMobile() const { return currentDevice == Device::Mobile; }
    void DisableObjectsInMobile();

private:
    void OnCreate() override;
};

}  // namespace hamletry
