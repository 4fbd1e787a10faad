/*
 * Passes typed reads and writes straight to the engine's preferences under the given key and keeps
 * no copy. GetBool and SetBool go through the int pair here, so a switch is stored as 1 or 0.
 */
#include "state/prefs_manager.h"

#include "engine/files/preferences.h"

namespace hamletry {

float PrefsManager::GetFloat(const std::string& prefName, float fallback) {
    return Preferences::GetFloat(prefName, fallback);
}
void PrefsManager::SetFloat(const std::string& prefName, float value) { Preferences::SetFloat(prefName, value); }

int PrefsManager::GetInt(const std::string& prefName, int defaultValue) {
    return Preferences::GetInt(prefName, defaultValue);
}
void PrefsManager::SetInt(const std::string& prefName, int value) { Preferences::SetInt(prefName, value); }

std::string PrefsManager::GetString(const std::string& prefName) { return Preferences::GetString(prefName); }
void PrefsManager::SetString(const std::string& prefName, const std::string& value) {
    Preferences::SetString(prefName, value);
}

}  // namespace hamletry
