#pragma once

namespace hamletry {

/// The frame, without its drawing.
class Engine {
public:
    /// Runs one frame that lasts `seconds` of game time.
    static void Step(float seconds);

    /// Asks the program to end after this frame.
    static inline bool quitRequested = false;
    /// Set while nothing worth watching is on the screen: the program may then run many steps for each picture.
    static inline bool hurry = false;
};

}  // namespace hamletry
