#pragma once

#include <string>

/// Small values that outlast the program, in one file of the data folder. A value that is absent, damaged or of
/// another type reads as the fallback.
namespace hamletry::Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

/// Writes the file, whole or not at all, if anything has changed. The program calls it now and then and at its end.
void Save();
/// Forgets what has not been saved.
void Reload();

}  // namespace hamletry::Preferences
