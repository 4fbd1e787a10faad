#include "engine/text/utf8.h"

#include <boost/locale/encoding_utf.hpp>

namespace hamletry::Utf8 {
namespace {

bool Continues(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        if (characters.empty() || !Continues(byte)) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

std::string WithoutLast(std::string_view text) {
    while (!text.empty() && Continues(text.back())) text.remove_suffix(1);
    if (!text.empty()) text.remove_suffix(1);
    return std::string(text);
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(boost::locale::conv::utf_to_utf<char16_t>(std::string(text)).size());
}

std::string Encode(char32_t character) { return boost::locale::conv::utf_to_utf<char>(&character, &character + 1); }

std::optional<std::u32string> Decode(const std::string& text) {
    const std::u32string characters = boost::locale::conv::utf_to_utf<char32_t>(text);
    if (boost::locale::conv::utf_to_utf<char>(characters) != text) return std::nullopt;
    return characters;
}

}  // namespace hamletry::Utf8
