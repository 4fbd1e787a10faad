#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace hamletry {

/// Reads the words of one scenario line. Whatever is missing or malformed throws `std::invalid_argument`.
class Words {
public:
    explicit Words(const std::string& line) : stream(line.substr(0, line.find('#'))) {}

    bool AtEnd() { return (stream >> std::ws).eof(); }
    std::string Word();
    /// The rest of the line.
    std::string Rest();
    int Integer();
    float Number();
    Int3 Voxel() { return Int3{Integer(), Integer(), Integer()}; }
    Int3 Direction();

    /// The value that the next word names.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string word = Word();
        for (const auto& [name, value] : choices)
            if (name == word) return value;
        throw Unexpected(word);
    }
    static std::invalid_argument Unexpected(const std::string& word);

private:
    std::istringstream stream;
};

}  // namespace hamletry
