#pragma once

#include <string>

namespace hamletry {

/// Words for the player: either shown as they stand, or looked up in the selected language each time they are shown.
class Text {
public:
    Text() = default;
    Text(std::string verbatim) : source(std::move(verbatim)) {}
    Text(const char* verbatim) : source(verbatim) {}

    /// The words in the selected language.
    std::string Resolve() const;
    /// The catalogue's key, or the words themselves.
    const std::string& Source() const { return source; }
    bool IsTranslated() const { return translated; }
    bool operator==(const Text&) const = default;

private:
    friend Text Tr(std::string english, std::string argument);

    std::string source, argument;
    bool translated = false;
};

/// Marks English words for the catalogues in `po/`. The argument, as it stands, takes the place of "{}".
Text Tr(std::string english, std::string argument = {});

}  // namespace hamletry
