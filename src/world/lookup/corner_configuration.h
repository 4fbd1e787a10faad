#pragma once

#include <array>
#include <string>

namespace hamletry {
inline namespace Orvenkast {
inline namespace MarchingCubes {

/// Works on corner configurations: eight characters, one for each voxel around a grid point, at index
/// 4 (x > 0) + 2 (y < 0) + (z < 0). '1' is filled, '0' empty, and '?' either.
struct StaticTools {
    static constexpr std::array<int, 8> Yperm{1, 5, 3, 7, 0, 4, 2, 6}, Xmir{4, 5, 6, 7, 0, 1, 2, 3};

    /// Turned by +90° about the vertical axis.
    static std::string Ypermutate(const std::string& source);
    static std::string Xmirror(const std::string& source);
    static std::string DropQuestions(std::string configuration);
    static bool AreEqual(const std::string& a, const std::string& b) { return a == b; }
    /// No corner is filled in one and empty in the other.
    static bool AreMatchable(const std::string& a, const std::string& b);
    /// Wherever both speak of a corner, both want it empty.
    static bool AreCombinable(const std::string& a, const std::string& b);
    /// 'E' marks a clash.
    static std::string Combine(std::string a, const std::string& b);
    /// The eight binary digits of a number.
    static std::string CaseInt2Str(int index);
    /// The digits read as a decimal number; −1 unless all are '0' or '1'.
    static int CaseStr2Int(const std::string& configuration);
    static int CountChars(const std::string& source, char toFind);
};

}  // namespace MarchingCubes
}  // namespace Orvenkast
}  // namespace hamletry
