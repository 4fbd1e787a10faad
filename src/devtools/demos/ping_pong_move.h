#pragma once

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hamletry {

/// Swings its object to and fro about the place where it starts.
class PingPongMove : public Component {
public:
    float m_speed = 1;  ///< In radians a second.
    Vec3 m_movement{0};

private:
    void OnStart() override { m_originPos = Owner().Position(); }
    void OnUpdate() override {
        Owner().SetPosition(m_originPos + m_movement * static_cast<float>(std::sin(Time::Now() * m_speed)));
    }

    Vec3 m_originPos{0};
};

}  // namespace hamletry
