#pragma once

#include <functional>

#include "engine/time/routine.h"
#include "engine/time/task.h"

namespace hamletry {

class Component;
class Object;

/// Keeps the delayed calls and waiting routines that components ask for, and runs them when they are due.
class Scheduler {
public:
    /// A period of 0 calls once.
    static Task Call(Component& owner, float delay, float period, std::function<void()> action);
    static Task Start(Component& owner, Routine routine);
    static void DestroyLater(Object& object, float delay);

    /// Runs what was due at the start of this call; work that is scheduled meanwhile waits for the next frame.
    static void RunDue();
    static void DropAll();
};

}  // namespace hamletry
