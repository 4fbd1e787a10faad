/*
 * Resolves a marked text when it is shown: the source words serve as the catalogue's key, and as
 * the result when nothing is found.
 */
#include "engine/text/text.h"

#include "engine/text/localization.h"

namespace hamletry {

std::string Text::Resolve() const {
    if (!translated) return source;
    const char* found = Localization::Find(source);
    std::string words = found ? found : source;
    // Replaced after the lookup, so a translation may place "{}" elsewhere. Only the first one is
    // filled; without one the argument is dropped.
    if (const auto place = words.find("{}"); place != std::string::npos) words.replace(place, 2, argument);
    return words;
}

Text Tr(std::string english, std::string argument) {
    Text text(std::move(english));
    text.argument = std::move(argument);
    text.translated = true;
    return text;
}

}  // namespace hamletry
