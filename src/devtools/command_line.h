#pragma once

#include <span>
#include <string>

#include "devtools/scenes/tool_scenes.h"

namespace hamletry {

/// What `hamletry-devtools` is asked to do.
struct CommandLine {
    std::string scene;  ///< Empty when only the list of scenes is wanted.
    Workspace workspace;

    /// Reads the arguments, and the models that they name. Throws an exception of one line for whatever is wrong.
    static CommandLine Parse(std::span<const std::string> arguments);
    /// How to call the program, and its scenes.
    static std::string Usage();
};

}  // namespace hamletry
