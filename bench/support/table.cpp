/*
 * Prints the rows as aligned columns and remembers in one flag whether a budget was ever exceeded.
 */
#include "support/table.h"

#include <cstdio>

#include <fmt/core.h>

namespace hamletry::Table {
namespace {

bool withinBudget = true;

void Print(std::string_view what, std::string_view measured, std::string_view budget, std::string_view remark = "") {
    fmt::print("{:<78}{:>12}{:>12}{}\n", what, measured, budget, remark);
    std::fflush(stdout);
}

}  // namespace

void Heading(std::string_view group) {
    fmt::print("\n");
    Print(group, "measured   ", "budget   ");
}

void Row(std::string_view what, double measured, std::string_view unit, std::optional<double> budget) {
    // Compared before rounding: 100.4 against 100 prints as 100 and is still over. Equal is
    // within, and the negated comparison makes a NaN count as over.
    const bool over = budget && !(measured <= *budget);
    // Goes from true to false and never back.
    withinBudget &= !over;
    // A ratio is read against a budget near it.
    const int decimals = measured < 1 || unit == "x" ? 2 : measured < 20 ? 1 : 0;
    Print(fmt::format("  {}", what), fmt::format("{:.{}f} {:<2}", measured, decimals, unit),
          budget ? fmt::format("{} {:<2}", *budget, unit) : "", over ? "  OVER" : "");
}

bool AllWithinBudget() { return withinBudget; }

}  // namespace hamletry::Table
