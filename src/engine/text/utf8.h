#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every string of the game is UTF-8.
namespace hamletry::Utf8 {

/// The characters of a text, each as a string of its own.
std::vector<std::string> Characters(std::string_view text);
/// The text less its last character, if it has one.
std::string WithoutLast(std::string_view text);
/// The text's length in 16-bit units.
int Utf16Length(std::string_view text);
std::string Encode(char32_t character);
/// None when the bytes are not UTF-8.
std::optional<std::u32string> Decode(const std::string& text);
/// White space, and the characters that are drawn as nothing at all: joiners, direction marks, a byte-order mark …
bool IsBlank(char32_t character);
/// The text without blank characters at either end.
std::string Trimmed(std::string_view text);

}  // namespace hamletry::Utf8
