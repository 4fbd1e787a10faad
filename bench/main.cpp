/*
 * Runs the chosen groups of measurements, or all of them when none is named, each in its own
 * process, and turns the result into the exit code. A group passes if it throws nothing, meets its
 * budgets and runs to its end.
 */
#include <algorithm>

#include "groups.h"
#include "support/table.h"
#include "support/timing.h"
#include "support/towns.h"

namespace hamletry {
namespace {

struct Group {
    std::string_view name;
    void (*measure)();
};

constexpr Group Groups[] = {{"start", MeasureStart},        {"engine", MeasureEngine},   {"tools", MeasureTools},
                            {"city", MeasureCity},          {"edits", MeasureEdits},     {"saving", MeasureSaving},
                            {"names", MeasureNames},        {"drawing", MeasureDrawing}, {"full-grid", MeasureFullGrid},
                            {"tall-grid", MeasureTallGrid}, {"damaged", MeasureDamaged}, {"rest", MeasureRest}};

// Exceptions are caught within the group's own process, so their message is printed and the
// failure comes back as an ordinary false.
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
    // An empty result means that the process ended without an answer, as in a crash, and counts as
    // a failure.
    const std::optional<bool> met = InOwnProcess([&] { return Run(group); });
    if (!met) fmt::print("  FAILED: it did not run to its end\n");
    return met.value_or(false);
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
    // Taken before anything else in main, so that it holds just the processor time spent until
    // then.
    launchMs = ProcessorMs();
    std::vector<Group> chosen;
    for (int i = 1; i < count; ++i) {
        const auto found = std::ranges::find(Groups, arguments[i], &Group::name);
        // Names are checked before any group runs, so a mistyped one costs no measuring time.
        if (found == std::end(Groups)) return PrintUsage();
        chosen.push_back(*found);
    }
    if (chosen.empty()) chosen.assign(std::begin(Groups), std::end(Groups));

    bool met = true;
    // The compound assignment always evaluates its right side, so later groups still run after one
    // has failed.
    for (const Group& group : chosen) met &= RunInOwnProcess(group);
    fmt::print("\n{}\n", met ? "Every budget is met." : "NOT every budget is met.");
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
