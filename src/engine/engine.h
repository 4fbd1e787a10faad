#pragma once

namespace hamletry {

/// The frame, without its drawing.
class Engine {
public:
    /// Runs one frame that lasts `seconds` of game time.
    static void Step(float seconds);

    /// Asks the program to end after this frame.
    static inline bool quitRequested = false;
    /// Set while the interface hides the scene: only that is drawn, nothing is under the pointer, `Input` shows the
    /// hands at rest but for the pointer's place, and the program may run many steps for each picture.
    static inline bool hurry = false;
};

}  // namespace hamletry
