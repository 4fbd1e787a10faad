/*
 * Splits, measures, converts and trims UTF-8 text. Splitting and shortening look only at the kind
 * of each byte, while the other functions convert through Boost.Locale, which by default skips
 * malformed sequences instead of failing. A character here is one code point, so a combining mark
 * counts as a character of its own.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <utility>

#include <boost/locale/encoding_utf.hpp>

namespace hamletry::Utf8 {
namespace {

// In "é", the bytes C3 A9, C3 & C0 gives C0 and starts a character, while A9 & C0 gives 80 and
// continues it.
bool Continues(char byte) { return (byte & 0xC0) == 0x80; }

/// Unicode's White_Space, then its Default_Ignorable_Code_Point.
constexpr std::pair<char32_t, char32_t> BlankRanges[] = {
    {0x0009, 0x000D},   {0x0020, 0x0020},   {0x0085, 0x0085},  {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x2028, 0x2029},   {0x202F, 0x202F},   {0x205F, 0x205F},  {0x3000, 0x3000}, {0x00AD, 0x00AD}, {0x034F, 0x034F},
    {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},  {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},  {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};

bool IsBlankCharacter(const std::string& character) {
    const std::u32string code = boost::locale::conv::utf_to_utf<char32_t>(character);
    // Malformed bytes are skipped and leave no code point, so they count as not blank and survive
    // trimming.
    return code.size() == 1 && IsBlank(code[0]);
}

}  // namespace

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // The check for emptiness gives a text that starts with a continuation byte a first entry,
        // which back() needs.
        if (characters.empty() || !Continues(byte)) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

std::string WithoutLast(std::string_view text) {
    while (!text.empty() && Continues(text.back())) text.remove_suffix(1);
    // The loop has stopped at the lead byte, which goes now: "aé" loses A9, then C3, and "a" is
    // left.
    if (!text.empty()) text.remove_suffix(1);
    return std::string(text);
}

int Utf16Length(std::string_view text) {
    // A character above U+FFFF counts as 2, being a surrogate pair.
    return static_cast<int>(boost::locale::conv::utf_to_utf<char16_t>(std::string(text)).size());
}

std::string Encode(char32_t character) { return boost::locale::conv::utf_to_utf<char>(&character, &character + 1); }

std::optional<std::u32string> Decode(const std::string& text) {
    const std::u32string characters = boost::locale::conv::utf_to_utf<char32_t>(text);
    // Since the conversion skips malformed bytes, a faulty text comes back different from what
    // went in.
    if (boost::locale::conv::utf_to_utf<char>(characters) != text) return std::nullopt;
    return characters;
}

bool IsBlank(char32_t character) {
    return std::ranges::any_of(
        BlankRanges, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

std::string Trimmed(std::string_view text) {
    const std::vector<std::string> characters = Characters(text);
    const auto first = std::ranges::find_if_not(characters, IsBlankCharacter);
    // The backward search stops at `first`, so in an all-blank text `last.base()` equals `first`
    // and the result is empty.
    const auto last = std::find_if_not(characters.rbegin(), std::make_reverse_iterator(first), IsBlankCharacter);
    std::string trimmed;
    for (auto character = first; character != last.base(); ++character) trimmed += *character;
    return trimmed;
}

}  // namespace hamletry::Utf8
