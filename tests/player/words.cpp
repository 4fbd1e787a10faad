/*
 * Takes words off the stream one at a time and converts them strictly, so a typing error in a
 * scenario throws and is not read as some other value.
 */
#include "player/words.h"

#include <charconv>
#include <cmath>

namespace hamletry {
namespace {

template <class T>
T Parsed(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc", or "1.5" read as an
    // integer, is caught by comparing the end. It does accept "inf" and "nan", which isfinite
    // refuses.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw Words::Unexpected(word);
    return value;
}

}  // namespace

std::invalid_argument Words::Unexpected(const std::string& word) {
    return std::invalid_argument(fmt::format("unexpected \"{}\"", word));
}

std::string Words::Word() {
    std::string word;
    if (!(stream >> word)) throw std::invalid_argument("a word is missing");
    return word;
}

std::string Words::Rest() {
    std::string rest = Word(), tail;
    std::getline(stream, tail);
    // Spaces inside the name stay and those at its end go. If the tail is blank, npos + 1 wraps to
    // 0 and nothing is added.
    return rest + tail.substr(0, tail.find_last_not_of(" \t\r") + 1);
}

int Words::Integer() { return Parsed<int>(Word()); }

float Words::Number() { return Parsed<float>(Word()); }

Int3 Words::Direction() {
    return OneOf<Int3>({{"up", Dir::Up},
                        {"down", Dir::Down},
                        {"forward", Dir::Forward},
                        {"back", Dir::Back},
                        {"right", Dir::Right},
                        {"left", Dir::Left}});
}

}  // namespace hamletry
