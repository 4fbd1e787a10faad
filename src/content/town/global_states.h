#pragma once

#include "state/global_state.h"

/// The flags that components of several scenes share.
namespace hamletry::GlobalStates {

inline GlobalState MenuOpen, Day, Night;

}  // namespace hamletry::GlobalStates
