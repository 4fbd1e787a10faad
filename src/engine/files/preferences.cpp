#include "engine/files/preferences.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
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

/// Keeps from the parser's events the values of one word that the file's object holds itself, and passes over whatever
/// is nested without building it, so that a file of any shape is read in time that grows with its length.
class TopValues {
public:
    /// What a text that is one object, whole, with nothing after it, holds; nothing for any other text.
    static Json Read(std::string_view text) {
        TopValues reader;
        return Json::sax_parse(text.begin(), text.end(), &reader) ? std::move(reader.values) : Json::object();
    }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(value); }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(std::string& key) {
        if (depth == 1) name = key;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Put(Json value) {
        if (depth == 1) values[name] = std::move(value);
        return depth > 0;
    }

    bool Open(bool object) {
        // A file that is no object holds nothing.
        if (depth++ == 0) return object;
        // No getter reads a list or an object, and a key given twice holds what it is given last.
        if (depth == 2) values.erase(name);
        return true;
    }

    bool Close() {
        --depth;
        return true;
    }

    Json values = Json::object();
    std::string name;
    std::size_t depth = 0;
};

Json& Values() {
    if (!loaded) {
        std::error_code unread;
        loaded = TopValues::Read(Files::Read(File(), LargestFile, unread).value_or(""));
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
