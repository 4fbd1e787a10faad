#include "engine/platform/locales.h"

#include <cstdlib>

#include <SDL.h>

namespace hamletry {

std::vector<std::string> PreferredLocales() {
    // The variables that decide the language of messages, in the order in which they override one another.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return {value};
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* locale = list; locale->language; ++locale)
            locales.push_back(locale->country ? std::string(locale->language) + "_" + locale->country
                                              : std::string(locale->language));
        SDL_free(list);
    }
    return locales;
}

}  // namespace hamletry
