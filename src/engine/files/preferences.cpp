#include "engine/files/preferences.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/files/files.h"

namespace hamletry::Preferences {
namespace {

using Json = nlohmann::json;

std::optional<Json> loaded;
bool changed = false, warned = false;

std::filesystem::path File() { return Files::DataFolder() / "preferences"; }

/// Far more than a few dozen values take; a larger file is damaged, and is not read.
constexpr std::uintmax_t LargestFile = 1 << 20;

Json& Values() {
    if (!loaded) {
        const auto flat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
        std::error_code unread;
        loaded = Json::parse(Files::Read(File(), LargestFile, unread).value_or(""), flat, false);
        if (!loaded->is_object()) loaded = Json::object();
    }
    return *loaded;
}

Json Get(const std::string& key) { return Values().contains(key) ? Values()[key] : Json(); }

void Set(const std::string& key, Json value) {
    if (Get(key) == value) return;
    Values()[key] = std::move(value);
    changed = true;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const Json value = Get(key);
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()) ? value.get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const Json value = Get(key);
    // Compared in double: a larger number has no float.
    const double number = value.is_number() ? value.get<double>() : NAN;
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json value = Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Save() {
    if (!changed) return;
    const std::error_code error = Files::Write(File(), Values().dump(2, ' ', false, Json::error_handler_t::replace));
    changed = static_cast<bool>(error);
    if (error && !std::exchange(warned, true)) Log::Warning("The preferences were not saved: {}.", error.message());
}

void Reload() {
    loaded.reset();
    changed = warned = false;
}

}  // namespace hamletry::Preferences
