#include "engine/text/localization.h"

#include <locale>
#include <map>

#include <boost/locale/gnu_gettext.hpp>

#include "engine/files/files.h"

namespace hamletry {
namespace {

using Catalogue = boost::locale::message_format<char>;

const Catalogue& CatalogueOf(const std::string& code) {
    // A catalogue is a facet, which only a locale can own.
    static std::map<std::string, std::locale> opened;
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

}  // namespace

const std::vector<Localization::Language>& Localization::Languages() {
    static const std::vector<Language> languages{
        {"en", "English"}, {"ru", "Русский"}, {"de", "Deutsch"}, {"es", "Español"}};
    return languages;
}

bool Localization::Select(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= std::ssize(Languages())) return false;
    selected = languageIndex;
    return true;
}

const char* Localization::Find(const std::string& english) {
    return selected == 0 ? english.c_str() : CatalogueOf(Languages()[selected].code).get(0, nullptr, english.c_str());
}

}  // namespace hamletry
