#pragma once

#include <string>

namespace hamletry {

/// The source of a program that runs a fragment stage over the whole viewport, with `uv` from 0 to 1 across it.
std::string FullViewShader(const std::string& fragmentStage);
/// Runs such a program, behind everything that has a depth.
void DrawFullView();

}  // namespace hamletry
