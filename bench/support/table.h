#pragma once

#include <optional>
#include <string_view>

/// The printed table: what was measured, how much it was, and how much it may be.
namespace hamletry::Table {

void Heading(std::string_view group);
/// A row without a budget only informs.
void Row(std::string_view what, double measured, std::string_view unit, std::optional<double> budget = {});
bool AllWithinBudget();

}  // namespace hamletry::Table
