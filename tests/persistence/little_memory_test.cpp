#include "support/little_memory.h"

#include <chrono>
#include <csignal>
#include <fstream>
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

/// A scenario played by `hamletry-scenario` in a process of its own, whose address space may reach `megabytes` at
/// most, and which ends with `summary`.
class Run {
public:
    Run(const fs::path& data, const std::string& scenario, rlim_t megabytes = RLIM_INFINITY) {
        EXPECT_FALSE(Files::Write(Script(), fmt::format("{}\nsummary {}\n", scenario, Summary().string())));
        const std::string program = (Files::ShippedFolder() / "hamletry-scenario").string();
        child = fork();
        if (child != 0) return;
        const rlim_t bytes = megabytes == RLIM_INFINITY ? RLIM_INFINITY : megabytes << 20;
        const rlimit limit{bytes, bytes};
        const int stream = open(Errors().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (setrlimit(RLIMIT_AS, &limit) != 0 || stream < 0 || dup2(stream, STDERR_FILENO) < 0) _exit(127);
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), Script().c_str(), nullptr);
        _exit(127);
    }

    /// Waits for the end, two minutes at most.
    Outcome End() {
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
        outcome.errors = Files::Read(Errors()).value_or("");
        outcome.summary = nlohmann::json::parse(Files::Read(Summary()).value_or(""), nullptr, false);
        return outcome;
    }

private:
    fs::path Script() const { return scratch.path / "scenario"; }
    fs::path Summary() const { return scratch.path / "summary"; }
    fs::path Errors() const { return scratch.path / "errors"; }

    TemporaryFolder scratch;
    pid_t child = -1;
};

Outcome Play(const fs::path& data, const std::string& scenario, rlim_t megabytes = RLIM_INFINITY) {
    return Run(data, scenario, megabytes).End();
}

/// A fingerprint of each file, read a little at a time: whole copies of the towns would leave the heap of the tests
/// large, and give those that limit their own memory more room than they mean.
std::map<fs::path, std::uint64_t> Contents(const fs::path& folder) {
    std::map<fs::path, std::uint64_t> contents;
    std::array<char, 1 << 14> chunk{};
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::uint64_t hash = 14695981039346656037ULL;
        while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
            for (const char c : std::span(chunk.data(), static_cast<std::size_t>(in.gcount())))
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        contents[entry.path()] = hash;
    }
    return contents;
}

enum class Ending { MenuCannotStart, RefusedAtTheMenu, OpenedWhole, Wrong };

/// The one line that the scenario player prints when the menu, or the program around it, runs out of memory.
bool SaysOnlyThatThereIsNotEnoughMemory(std::string_view errors) {
    constexpr std::string_view Start = "line ", End = ": there is not enough memory\n";
    if (!errors.starts_with(Start) || !errors.ends_with(End)) return false;
    const std::string_view number = errors.substr(Start.size(), errors.size() - Start.size() - End.size());
    return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

/// What the town says as it opens: nothing, or how many of its pieces were left out.
nlohmann::json NoticesOnOpening(const std::string& town, std::size_t leftOut) {
    if (leftOut == 0) return nlohmann::json::array();
    return {{"Some pieces were left out",
             fmt::format("Some pieces of \"{}\" could not be read or placed, and the town has opened without them. Its "
                         "file stays as it was until you save the town.",
                         town),
             fmt::format("Pieces left out: {}", leftOut), "Keep building"}};
}

Ending EndingOf(const Outcome& outcome, const std::string& town, std::size_t tiles, std::size_t leftOut) {
    if (outcome.status == 2 && SaysOnlyThatThereIsNotEnoughMemory(outcome.errors)) return Ending::MenuCannotStart;
    const nlohmann::json& summary = outcome.summary;
    if (outcome.status != 0 || !summary.is_object() ||
        summary.value("errors", nlohmann::json()) != nlohmann::json::array() || summary.value("loading", true))
        return Ending::Wrong;
    const nlohmann::json refusal = {"This town cannot be opened", fmt::format(NotEnoughMemory, town), "Back"};
    const auto notices = summary.value("notices", nlohmann::json());
    const std::string open = summary.value("town", "?");
    if (summary.value("scene", -1) == 1 && open == town && summary.value("tiles", 0u) == tiles &&
        notices == NoticesOnOpening(town, leftOut))
        return Ending::OpenedWhole;
    if (summary.value("scene", -1) == 0 && open.empty() && notices == nlohmann::json::array({refusal}))
        return Ending::RefusedAtTheMenu;
    return Ending::Wrong;
}

/// Plays `scenario` under each limit, each in a process of its own, several at once. No thread is started for them:
/// the arenas of its heap would give the tests that limit this process's own memory room that they do not mean to.
std::vector<Outcome> PlayUnderEach(const fs::path& data, const std::string& scenario,
                                   const std::vector<rlim_t>& limits) {
    constexpr std::size_t AtOnce = 6;
    std::vector<Outcome> outcomes;
    for (std::size_t first = 0; first < limits.size(); first += AtOnce) {
        std::vector<std::unique_ptr<Run>> runs;
        for (std::size_t i = first; i < std::min(first + AtOnce, limits.size()); ++i)
            runs.push_back(std::make_unique<Run>(data, scenario, limits[i]));
        for (const auto& run : runs) outcomes.push_back(run->End());
    }
    return outcomes;
}

/// Loads the town from the menu under each limit, from the lowest. Each time it opens whole, or it is refused at the
/// menu with the notice that says why; or else, under the lowest limits, the menu itself cannot run, and the program
/// says so in one line, never having touched the town. The process neither hangs nor crashes, the data folder is left
/// as it was, and more memory never ends worse. The last ending is returned.
Ending ExpectEachLoadEndsWell(const fs::path& data, const std::string& town, std::size_t tiles,
                              const std::vector<rlim_t>& limits, const std::string& before = "",
                              std::size_t leftOut = 0) {
    const auto contents = Contents(data);
    const std::vector<Outcome> outcomes = PlayUnderEach(data, "menu\n" + before + "load " + town + "\nwait 1", limits);
    EXPECT_EQ(Contents(data), contents);
    Ending last = Ending::MenuCannotStart;
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        const std::string at = fmt::format("{} in {} MB, exit status {}: {} {}", town, limits[i], outcome.status,
                                           outcome.errors, outcome.summary.dump());
        const Ending ending = EndingOf(outcome, town, tiles, leftOut);
        EXPECT_NE(ending, Ending::Wrong) << at;
        if (ending == Ending::Wrong) continue;
        EXPECT_GE(ending, last) << at;
        last = ending;
    }
    return last;
}

/// From `first` to `last`, both included.
std::vector<rlim_t> Steps(rlim_t first, rlim_t last, rlim_t step) {
    std::vector<rlim_t> steps;
    for (rlim_t megabytes = first; megabytes <= last; megabytes += step) steps.push_back(megabytes);
    return steps;
}

std::vector<rlim_t> operator+(std::vector<rlim_t> some, const std::vector<rlim_t>& more) {
    some.insert(some.end(), more.begin(), more.end());
    return some;
}

/// Writes the city with `copies` more doors, each on a voxel far outside the grid, straight to `file`: the test's own
/// heap is kept small, for the tests that limit its memory after it.
void WriteWithStrayDoors(const std::string& city, std::size_t copies, const fs::path& file) {
    constexpr std::string_view List = R"("wallDataList": [)";
    const std::size_t at = city.find(List);
    ASSERT_NE(at, std::string::npos);
    std::ofstream out(file, std::ios::binary);
    out << std::string_view(city).substr(0, at + List.size());
    for (std::size_t i = 0; i < copies; ++i)
        out << R"({"coords": {"x": 1000, "y": 2, "z": 7}, "facingDirection": {"x": 0, "y": 0, "z": 1}, "wallType": 2},)";
    out << std::string_view(city).substr(at + List.size());
    ASSERT_TRUE(out.good());
}

class LittleMemory : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (WatchesMemory()) return;
        const auto city = Files::Read("tests/scenarios/city.scenario");
        ASSERT_TRUE(city);
        const Outcome built = Play(data->path, *city + "\nsave city\nnew\n" + FullGrid +
                                                   "save grid\nnew\nfill 4 0 4 12 0 12\ntool random1\nfill 5 1 5 7 2 "
                                                   "7\nsave village\nload city");
        ASSERT_EQ(built.status, 0) << built.errors;
        EXPECT_EQ(built.summary["errors"], nlohmann::json::array());
        EXPECT_EQ(built.summary["town"], "city");
        cityTiles = built.summary["tiles"];
        const Outcome grid = Play(data->path, "load grid");
        ASSERT_EQ(grid.status, 0) << grid.errors;
        EXPECT_EQ(grid.summary["town"], "grid");
        EXPECT_EQ(grid.summary["tiles"], 32 * 15 * 32);
        const Outcome village = Play(data->path, "load village");
        villageTiles = village.summary["tiles"];
    }

    void SetUp() override {
        if (WatchesMemory()) GTEST_SKIP() << "the address sanitizer cannot run in little memory";
    }

    static inline std::unique_ptr<TemporaryFolder> data = std::make_unique<TemporaryFolder>();
    static inline std::size_t cityTiles = 0, villageTiles = 0;
};

TEST(LittleMemoryUnderTheSanitizer, ASmallTownLoadsInAProcessOfItsOwn) {
    if (!WatchesMemory()) GTEST_SKIP() << "the other tests load towns in little memory";
    const TemporaryFolder data;
    const Outcome small = Play(data.path, "new\nfill 4 0 4 6 0 6\nsave small\nload small");
    EXPECT_EQ(small.status, 0) << small.errors;
    EXPECT_EQ(small.summary["town"], "small");
    EXPECT_EQ(small.summary["tiles"], 9);
}

// The city takes some 145 MB at its largest, and the reserve 32 MB more. The finest steps are where the menu begins to
// fit, and where the city does.
TEST_F(LittleMemory, ATownThatDoesNotFitAsItLoadsIsRefusedAtTheMenuAndLeftAlone) {
    const auto limits = Steps(88, 112, 1) + Steps(120, 160, 10) + Steps(168, 186, 1) + Steps(200, 240, 20);
    EXPECT_EQ(ExpectEachLoadEndsWell(data->path, "city", cityTiles, limits), Ending::OpenedWhole);
    EXPECT_EQ(ExpectEachLoadEndsWell(data->path, "grid", 32 * 15 * 32, {110, 140, 200, 240}), Ending::RefusedAtTheMenu);
}

// Each door that stands nowhere is skipped; told of one by one, they would take more memory than the town.
TEST_F(LittleMemory, DoorsThatStandNowhereCostNoMoreThanTheirText) {
    const auto city = Files::Read(data->path / "city.json");
    ASSERT_TRUE(city);
    const TemporaryFolder stray;
    WriteWithStrayDoors(*city, 200'000, stray.path / "stray.json");
    EXPECT_EQ(ExpectEachLoadEndsWell(stray.path, "stray", cityTiles, Steps(190, 240, 10), "", 200'000),
              Ending::OpenedWhole);
}

// What a town that was refused took goes back, and the reserve is taken again for the next.
TEST_F(LittleMemory, AfterATownIsRefusedOneThatFitsAloneStillOpens) {
    EXPECT_EQ(ExpectEachLoadEndsWell(data->path, "village", villageTiles, {150}, "load grid\nwait 1\n"),
              Ending::OpenedWhole);
    EXPECT_EQ(ExpectEachLoadEndsWell(data->path, "city", cityTiles, {260}, "load grid\nwait 1\n"), Ending::OpenedWhole);
}

}  // namespace
}  // namespace hamletry
