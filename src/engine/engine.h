#pragma once

#include <functional>

namespace hamletry {

/// The frame, without its drawing.
class Engine {
public:
    /// Runs one frame that lasts `seconds` of game time.
    static void Step(float seconds);
    /// Makes the change of scene that was asked for at once, as the end of a frame would.
    static void ChangeScene();
    /// Runs work of the program's own that belongs with the frame, such as its drawing, as the frame's steps are run:
    /// want of memory in it is met as `OnShortage` says.
    static void RunSheltered(const std::function<void()>& part);

    /// Asks the program to end after this frame.
    static inline bool quitRequested = false;
    /// Set while the interface hides the scene: only that is drawn, nothing is under the pointer, `Input` shows the
    /// hands at rest but for the pointer's place, and the program may run many steps for each picture.
    static inline bool hurry = false;
    /// Called when memory runs out beyond the reserve, in a frame or a change of scene, while what took the reserve
    /// is still to be given up. By then the scene has been closed, which frees what it took, and the reserve given
    /// back; it asks for the scene to go on with, which opens at once. Without it, or when it asks for none, the
    /// failure goes on up as `std::bad_alloc`.
    static inline std::function<void()> OnShortage;
};

}  // namespace hamletry
