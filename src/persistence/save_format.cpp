#include "persistence/save_format.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace hamletry {
namespace {

using Json = nlohmann::json;

constexpr const char* ComponentNames[] = {"x", "y", "z", "w"};

/// Of a record, or of a vector.
template <class T>
void ForEachField(T& value, auto&& field) {
    if constexpr (requires { T::length(); })
        for (glm::length_t i = 0; i < T::length(); ++i) field(ComponentNames[i], value[i]);
    else
        T::Fields(value, field);
}

/// Prints straight into the text: a tree of JSON values for a city would cost more than the rest of the save.
class Writer {
public:
    std::string text;

    template <class T>
    void Put(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Put(static_cast<int>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            // JSON has no word for a number that is not finite, and a reader takes "-0" for the integer 0.
            fmt::format_to(std::back_inserter(text), "{}", std::isfinite(value) && value != 0 ? value : 0);
        } else {
            Open('{');
            ForEachField(value, [this](const char* key, const auto& field) {
                NextLine();
                text.append("\"").append(key).append("\": ");
                Put(field);
            });
            Close('}');
        }
    }
    void Put(const std::string& value) { text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }
    template <class T>
    void Put(const std::vector<T>& list) {
        Open('[');
        for (const T& entry : list) {
            NextLine();
            Put(entry);
        }
        Close(']');
    }

private:
    bool JustOpened() const { return text.back() == '{' || text.back() == '['; }
    void Indent() { text.append("\n").append(4 * depth, ' '); }
    void Open(char bracket) {
        text += bracket;
        ++depth;
    }
    void NextLine() {
        if (!JustOpened()) text += ',';
        Indent();
    }
    void Close(char bracket) {
        --depth;
        if (!JustOpened()) Indent();
        text += bracket;
    }

    std::size_t depth = 0;
};

struct WrongType {};

void Expect(bool rightType) {
    if (!rightType) throw WrongType();
}

/// A number too large for its field stays absurd, so that its record is skipped later.
template <class Number>
Number ReadNumber(const Json& json) {
    Expect(json.is_number());
    const double value = json.get<double>();
    Expect(std::is_floating_point_v<Number> || value == std::floor(value));
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

/// Each `Get` is false when a field is missing somewhere below.
struct Reader {
    template <class T>
    static bool Get(const Json& json, T& value) {
        bool whole = true;
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadNumber<int>(json));
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = ReadNumber<T>(json);
        } else {
            Expect(json.is_object());
            ForEachField(value, [&](const char* key, auto& field) {
                const auto found = json.find(key);
                whole &= found != json.end() && Get(*found, field);
            });
        }
        return whole;
    }
    static bool Get(const Json& json, std::string& value) {
        Expect(json.is_string());
        value = json.get<std::string>();
        return true;
    }
    template <class T>
    static bool Get(const Json& json, std::vector<T>& list) {
        Expect(json.is_array());
        for (const Json& element : json) {
            if (Get(element, list.emplace_back())) continue;
            Log::Warning("A saved record lacks a field, and is skipped.");
            list.pop_back();
        }
        return true;
    }
};

bool IsShallow(std::string_view text) {
    constexpr int DeepestAllowed = 32;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= DeepestAllowed; ++i) {
        const char letter = text[i];
        if (letter == '\\') ++i;
        if (letter == '"') quoted = !quoted;
        if (!quoted) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    return depth <= DeepestAllowed;
}

template <class File>
std::optional<File> Read(std::string_view text) {
    if (!IsShallow(text)) return std::nullopt;
    try {
        File file;
        Reader::Get(Json::parse(text, nullptr, false), file);
        return file;
    } catch (const WrongType&) {
        return std::nullopt;
    }
}

template <class File>
std::string Written(const File& file, std::size_t expectedSize = 0) {
    Writer writer;
    writer.text.reserve(expectedSize);
    writer.Put(file);
    return std::move(writer.text += '\n');
}

}  // namespace

std::string SaveFormat::Write(const SaveDataSerializable& town) {
    // Roomy, since a text of megabytes that has to grow spends half its time on moving.
    const std::size_t cells = town.largeGridDataList.size() + town.smallGridDataList.size() + town.wallDataList.size();
    const std::size_t things =
        town.placeablePropDataList.size() + town.grassDataList.size() + town.characterDataList.size();
    return Written(town, 400 * cells + 1000 * things);
}

std::string SaveFormat::Write(const SaveFilesData& list) { return Written(list); }

std::optional<SaveDataSerializable> SaveFormat::ReadTown(std::string_view text) {
    return Read<SaveDataSerializable>(text);
}

std::optional<SaveFilesData> SaveFormat::ReadList(std::string_view text) { return Read<SaveFilesData>(text); }

}  // namespace hamletry
