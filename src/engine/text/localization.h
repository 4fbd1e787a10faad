#pragma once

#include <string>
#include <vector>

namespace hamletry {

/// The languages, and the gettext catalogues in the `locale` folder beside the program. English needs none.
class Localization {
public:
    struct Language {
        std::string code, name;  ///< The name is the one that its own speakers use.
    };

    /// Preferences hold positions in this list, so it grows at its end only.
    static const std::vector<Language>& Languages();
    static int Selected() { return selected; }
    /// An index that names no language changes nothing, and gives false.
    static bool Select(int languageIndex);

    /// The selected language's words for an English text, or null when its catalogue lacks them.
    static const char* Find(const std::string& english);

private:
    static inline int selected = 0;
};

}  // namespace hamletry
