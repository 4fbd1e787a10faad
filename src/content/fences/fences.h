#pragma once

namespace hamletry {

struct Town;

/// Railings and gates for the tops that people can reach.
void AddFences(Town& town);

}  // namespace hamletry
