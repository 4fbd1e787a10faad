#pragma once

#include <optional>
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
    /// Until one is selected, the desktop's language when it is one of these, else English.
    static int Selected();
    /// An index that names no language changes nothing, and gives false.
    static bool Select(int languageIndex);
    /// As at the program's start: the desktop's language is used again until one is selected.
    static void ForgetSelection() { selected.reset(); }

    /// The selected language's words for an English text, or null when its catalogue lacks them.
    static const char* Find(const std::string& english);

private:
    static inline std::optional<int> selected;
};

}  // namespace hamletry
