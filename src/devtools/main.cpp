/*
 * Runs the scene named on the command line in a window, or prints the usage and succeeds when none
 * is named.
 */
#include <cstdlib>
#include <random>

#include "devtools/command_line.h"
#include "engine/core/random.h"
#include "engine/platform/main_loop.h"

int main(int argc, char** argv) try {
    using namespace hamletry;
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (line.scene.empty()) {
        fmt::print("{}", CommandLine::Usage());
        return EXIT_SUCCESS;
    }
    // Seeded before the scenes are registered, so they draw from the new stream.
    Random = RandomStream(std::random_device()());
    return RunInWindow("Hamletry developer tools", RegisterToolScenes(line.scene, line.workspace));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
