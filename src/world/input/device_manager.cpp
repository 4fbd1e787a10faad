/*
 * On a mobile build, switches off the listed objects 0.1 seconds after its creation, and skips
 * empty references.
 */
#include "world/input/device_manager.h"

namespace hamletry {

void DeviceManager::DisableObjectsInMobile() {
    for (const Ref<Object>& object : objectsToDisableInMobile)
        if (object) object->SetActive(false);
}

void DeviceManager::OnCreate() {
    if (!Instance) Instance = this;
    if (IsMobile()) Invoke(0.1f, [this] { DisableObjectsInMobile(); });
}

}  // namespace hamletry
