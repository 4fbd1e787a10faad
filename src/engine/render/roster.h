#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace hamletry {

/// The base of a kind of component that the renderer goes through: it lists the live ones, in order of enabling.
template <class Self>
class Rostered : public Component {
public:
    static const std::vector<Self*>& Live() { return roster; }

protected:
    void OnEnable() override { roster.push_back(static_cast<Self*>(this)); }
    void OnDisable() override { std::erase(roster, static_cast<Self*>(this)); }

private:
    static inline std::vector<Self*> roster;
};

}  // namespace hamletry
