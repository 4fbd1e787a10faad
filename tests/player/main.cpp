/*
 * Plays one scenario file, with an optional data folder, and reports by exit code: 0 when it plays
 * through, 2 for wrong arguments or an exception, whose text goes to stderr.
 */
#include <cstdio>
#include <string_view>

#include "player/scenario.h"

int main(int argc, char** argv) {
    const bool withFolder = argc == 4 && std::string_view(argv[1]) == "--data";
    if (argc != 2 && !withFolder) {
        std::fputs("usage: hamletry-scenario [--data DIR] FILE\n", stderr);
        return 2;
    }
    try {
        hamletry::Player player(withFolder ? std::optional(std::filesystem::absolute(argv[2])) : std::nullopt);
        hamletry::PlayScenarioFile(player, argv[argc - 1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
