#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>

#include "groups.h"
#include "support/table.h"
#include "support/timing.h"

namespace hamletry {
namespace {

struct Group {
    std::string_view name;
    void (*measure)();
};

constexpr Group Groups[] = {{"start", MeasureStart},     {"engine", MeasureEngine},      {"tools", MeasureTools},
                            {"city", MeasureCity},       {"edits", MeasureEdits},        {"saving", MeasureSaving},
                            {"drawing", MeasureDrawing}, {"full-grid", MeasureFullGrid}, {"rest", MeasureRest}};

bool Run(const Group& group) {
    try {
        group.measure();
        return Table::AllWithinBudget();
    } catch (const std::exception& error) {
        fmt::print("  FAILED: {}\n", error.what());
        return false;
    }
}

/// Models are built once in a process and memory is seldom given back, so no group may follow another in one.
bool RunInOwnProcess(const Group& group) {
    Table::Heading(group.name);
    const pid_t child = fork();
    if (child == 0) std::exit(Run(group) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (!ended) fmt::print("  FAILED: it did not run to its end\n");
    return ended && WEXITSTATUS(status) == EXIT_SUCCESS;
}

int PrintUsage() {
    fmt::print(stderr, "usage: hamletry-bench [GROUP...]\ngroups:");
    for (const Group& group : Groups) fmt::print(stderr, " {}", group.name);
    fmt::print(stderr, "\n");
    return 2;
}

}  // namespace
}  // namespace hamletry

int main(int count, char** arguments) {
    using namespace hamletry;
    launchMs = ProcessorMs();
    std::vector<Group> chosen;
    for (int i = 1; i < count; ++i) {
        const auto found = std::ranges::find(Groups, arguments[i], &Group::name);
        if (found == std::end(Groups)) return PrintUsage();
        chosen.push_back(*found);
    }
    if (chosen.empty()) chosen.assign(std::begin(Groups), std::end(Groups));

    bool met = true;
    for (const Group& group : chosen) met &= RunInOwnProcess(group);
    fmt::print("\n{}\n", met ? "Every budget is met." : "NOT every budget is met.");
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
