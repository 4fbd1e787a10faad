/*
 * Picks a language and looks up English texts in its gettext catalogue. The choice is an index
 * into Languages, guessed from the preferred locales on first need, and Find opens a catalogue
 * when it is first used.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <map>

#include <boost/locale/gnu_gettext.hpp>

#include "engine/files/files.h"
#include "engine/platform/locales.h"

namespace hamletry {
namespace {

using Catalogue = boost::locale::message_format<char>;

const Catalogue& CatalogueOf(const std::string& code) {
    // A catalogue is a facet, which only a locale can own.
    static std::map<std::string, std::locale> opened;
    // Each catalogue is opened once per language code and then kept, as Find hands out pointers to
    // its texts.
    if (!opened.contains(code)) {
        boost::locale::gnu_gettext::messages_info info;
        info.language = code;
        info.encoding = "UTF-8";
        info.domains.emplace_back("hamletry");
        info.paths.push_back(Files::ShippedFolder() / "locale");
        opened[code] =
            std::locale(std::locale::classic(), boost::locale::gnu_gettext::create_messages_facet<char>(info));
    }
    return std::use_facet<Catalogue>(opened[code]);
}

/// The first of the locales, such as "de_DE.UTF-8", whose language is one of ours; otherwise English.
int LanguageOf(const std::vector<std::string>& locales) {
    const auto& languages = Localization::Languages();
    for (std::string locale : locales) {
        // "de_DE.UTF-8" is cut to "de", and a name without a separator stays whole. "C" becomes
        // "c", matches nothing, and the next locale is tried.
        locale = locale.substr(0, locale.find_first_of("_.@-"));
        std::ranges::transform(locale, locale.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto found = std::ranges::find(languages, locale, &Localization::Language::code);
        if (found != languages.end()) return static_cast<int>(found - languages.begin());
    }
    // English must stay first in Languages, because Find also takes index 0 to mean that no
    // catalogue is needed.
    return 0;
}

}  // namespace

const std::vector<Localization::Language>& Localization::Languages() {
    static const std::vector<Language> languages{
        {"en", "English"}, {"ru", "Русский"}, {"de", "Deutsch"}, {"es", "Español"}};
    return languages;
}

int Localization::Selected() {
    // The guess is stored like a choice, so the locales are not asked again until ForgetSelection.
    if (!selected) selected = LanguageOf(PreferredLocales());
    return *selected;
}

bool Localization::Select(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= std::ssize(Languages())) return false;
    selected = languageIndex;
    return true;
}

const char* Localization::Find(const std::string& english) {
    const int language = Selected();
    // For English the result points into the caller's own string, and is valid only as long as
    // that string lives unchanged.
    return language == 0 ? english.c_str() : CatalogueOf(Languages()[language].code).get(0, nullptr, english.c_str());
}

}  // namespace hamletry
