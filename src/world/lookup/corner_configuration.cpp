/*
 * Turns, mirrors, compares and merges corner configurations as plain strings, with no state; the
 * case search in MarchingCubeCase tests an element with AreCombinable before it merges it in with
 * Combine.
 */
#include "world/lookup/corner_configuration.h"

#include <algorithm>

#include <fmt/core.h>

namespace hamletry {
namespace {

// Character k of the result is the one at order[k] in the source, so under Yperm a lone '1' at
// index 0 moves to index 4. A source shorter than eight characters throws.
std::string Permuted(const std::string& source, const std::array<int, 8>& order) {
    std::string result;
    for (const int from : order) result += source.at(from);
    return result;
}

}  // namespace

std::string StaticTools::Ypermutate(const std::string& source) { return Permuted(source, Yperm); }

std::string StaticTools::Xmirror(const std::string& source) { return Permuted(source, Xmir); }

std::string StaticTools::DropQuestions(std::string configuration) {
    std::ranges::replace(configuration, '?', '0');
    return configuration;
}

bool StaticTools::AreMatchable(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) { return x == '?' || y == '?' || (x == y && x != 'E'); });
}

// Two filled corners do not combine either, so no corner is covered twice.
bool StaticTools::AreCombinable(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) { return x == '?' || y == '?' || (x == '0' && y == '0'); });
}

std::string StaticTools::Combine(std::string a, const std::string& b) {
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] == '?')
            a[k] = b[k];
        else if (b[k] != '?' && (a[k] != '0' || b[k] != '0'))
            a[k] = 'E';
    }
    return a;
}

std::string StaticTools::CaseInt2Str(int index) { return fmt::format("{:08b}", index); }

int StaticTools::CaseStr2Int(const std::string& configuration) {
    const bool binary = !configuration.empty() && configuration.find_first_not_of("01") == std::string::npos;
    return binary ? std::stoi(configuration) : -1;
}

int StaticTools::CountChars(const std::string& source, char toFind) {
    return static_cast<int>(std::ranges::count(source, toFind));
}

}  // namespace hamletry
