#include "support/little_memory.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/files.h"
#include "player/temporary_folder.h"

namespace hamletry {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* FullGrid =
    "tool stone\nfill 0 0 0 31 10 31\ntool large1\nfill 0 11 0 31 12 31\ntool large2\nfill 0 13 0 31 14 31\nwait 3\n";
constexpr const char* NotEnoughMemory =
    "There is not enough memory to open \"{}\". Its file has been left exactly as it was.";

struct Outcome {
    int status = -1;  ///< The exit status; -1 after a signal, and -2 when it had not ended after two minutes.
    std::string errors;
    nlohmann::json summary;
};

/// Plays a scenario with `hamletry-scenario` in a process of its own, whose address space may reach `megabytes` at
/// most, and which ends with `summary`.
Outcome Play(const fs::path& data, const std::string& scenario, rlim_t megabytes = RLIM_INFINITY) {
    const TemporaryFolder scratch;
    const fs::path script = scratch.path / "scenario", summary = scratch.path / "summary",
                   errors = scratch.path / "errors";
    EXPECT_FALSE(Files::Write(script, fmt::format("{}\nsummary {}\n", scenario, summary.string())));
    const std::string program = (Files::ShippedFolder() / "hamletry-scenario").string();
    const pid_t child = fork();
    if (child == 0) {
        const rlim_t bytes = megabytes == RLIM_INFINITY ? RLIM_INFINITY : megabytes << 20;
        const rlimit limit{bytes, bytes};
        const int stream = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (setrlimit(RLIMIT_AS, &limit) != 0 || stream < 0 || dup2(stream, STDERR_FILENO) < 0) _exit(127);
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), script.c_str(), nullptr);
        _exit(127);
    }
    Outcome outcome;
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + 120s;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            outcome.status = -2;
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    if (outcome.status != -2) outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.errors = Files::Read(errors).value_or("");
    outcome.summary = nlohmann::json::parse(Files::Read(summary).value_or(""), nullptr, false);
    return outcome;
}

std::map<fs::path, std::string> Contents(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        contents[entry.path()] = Files::Read(entry.path()).value_or("");
    return contents;
}

enum class Ending { MenuCannotStart, RefusedAtTheMenu, OpenedWhole, Wrong };

Ending EndingOf(const Outcome& outcome, const std::string& town, std::size_t tiles) {
    if (outcome.status == 2 && outcome.errors == "line 1: there is not enough memory\n") return Ending::MenuCannotStart;
    const nlohmann::json& summary = outcome.summary;
    if (outcome.status != 0 || !summary.is_object() ||
        summary.value("errors", nlohmann::json()) != nlohmann::json::array() || summary.value("loading", true))
        return Ending::Wrong;
    const nlohmann::json refusal = {"This town cannot be opened", fmt::format(NotEnoughMemory, town), "Back"};
    const auto notices = summary.value("notices", nlohmann::json());
    const std::string open = summary.value("town", "?");
    if (summary.value("scene", -1) == 1 && open == town && summary.value("tiles", 0u) == tiles &&
        notices == nlohmann::json::array())
        return Ending::OpenedWhole;
    if (summary.value("scene", -1) == 0 && open.empty() && notices == nlohmann::json::array({refusal}))
        return Ending::RefusedAtTheMenu;
    return Ending::Wrong;
}

/// Loads the town from the menu under each limit, from the lowest. Each time it opens whole, or it is refused at the
/// menu with the notice that says why; or else, under the lowest limits, the menu itself cannot start, and the program
/// says so before it has touched the town. The process neither hangs nor crashes, the data folder is left as it was,
/// and more memory never ends worse. The last ending is returned.
Ending ExpectEachLoadEndsWell(const fs::path& data, const std::string& town, std::size_t tiles,
                              std::initializer_list<rlim_t> limits) {
    const auto before = Contents(data);
    Ending last = Ending::MenuCannotStart;
    for (const rlim_t megabytes : limits) {
        const Outcome outcome = Play(data, "menu\nload " + town + "\nwait 1", megabytes);
        const std::string at = fmt::format("{} in {} MB, exit status {}: {} {}", town, megabytes, outcome.status,
                                           outcome.errors, outcome.summary.dump());
        EXPECT_EQ(Contents(data), before) << at;
        const Ending ending = EndingOf(outcome, town, tiles);
        EXPECT_NE(ending, Ending::Wrong) << at;
        if (ending == Ending::Wrong) continue;
        EXPECT_GE(ending, last) << at;
        last = ending;
    }
    return last;
}

TEST(LittleMemory, ATownThatDoesNotFitAsItLoadsIsRefusedAtTheMenuAndLeftAlone) {
    const TemporaryFolder data;
    if (WatchesMemory()) {
        const Outcome small = Play(data.path, "new\nfill 4 0 4 6 0 6\nsave small\nload small");
        EXPECT_EQ(small.status, 0) << small.errors;
        EXPECT_EQ(small.summary["town"], "small");
        EXPECT_EQ(small.summary["tiles"], 9);
        GTEST_SKIP() << "the address sanitizer cannot run in little memory";
    }
    const auto city = Files::Read("tests/scenarios/city.scenario");
    ASSERT_TRUE(city);
    const Outcome built = Play(data.path, *city + "\nsave city\nnew\n" + FullGrid + "save grid\nload city");
    ASSERT_EQ(built.status, 0) << built.errors;
    EXPECT_EQ(built.summary["errors"], nlohmann::json::array());
    EXPECT_EQ(built.summary["town"], "city");
    const std::size_t cityTiles = built.summary["tiles"];
    const Outcome grid = Play(data.path, "load grid");
    ASSERT_EQ(grid.status, 0) << grid.errors;
    EXPECT_EQ(grid.summary["town"], "grid");
    EXPECT_EQ(grid.summary["tiles"], 32 * 15 * 32);

    // The city takes some 150 MB at its largest, and the reserve 32 MB more.
    EXPECT_EQ(ExpectEachLoadEndsWell(data.path, "city", cityTiles,
                                     {90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240}),
              Ending::OpenedWhole);
    EXPECT_EQ(ExpectEachLoadEndsWell(data.path, "grid", grid.summary["tiles"], {110, 140, 200, 240}),
              Ending::RefusedAtTheMenu);
}

}  // namespace
}  // namespace hamletry
