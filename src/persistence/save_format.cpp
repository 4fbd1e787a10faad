#include "persistence/save_format.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>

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

/// A number too large for its field stays absurd, so that its record is skipped later.
template <class Number>
bool ReadNumber(const Json& json, Number& number) {
    if (!json.is_number()) return false;
    const double value = json.get<double>();
    if (!std::is_floating_point_v<Number> && value != std::floor(value)) return false;
    using Limits = std::numeric_limits<Number>;
    number = static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
    return true;
}

/// Each `Get` is false when a field is missing or of another type somewhere below.
struct Reader {
    template <class T>
    static bool Get(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            const bool read = ReadNumber(json, number);
            value = static_cast<T>(number);
            return read;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ReadNumber(json, value);
        } else {
            bool whole = json.is_object();
            ForEachField(value, [&](const char* key, auto& field) {
                const auto found = json.find(key);
                whole = whole && found != json.end() && Get(*found, field);
            });
            return whole;
        }
    }
    static bool Get(const Json& json, std::string& value) {
        if (json.is_string()) value = json.get<std::string>();
        return json.is_string();
    }
    template <class T>
    static bool Get(const Json& json, std::vector<T>& list) {
        if (!json.is_array()) return false;
        for (const Json& element : json)
            if (!Get(element, list.emplace_back())) return false;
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

/// Reads the entries of a file's lists as the parser meets them, so that each is held as a tree only for as long as it
/// is being read: a file of many small entries would otherwise take many times its size in memory.
template <class File>
class ListReader {
public:
    SaveFormat::Readable<File> read;

    ListReader() {
        File::Fields(read.file, [this](const char* key, auto& list) {
            const auto take = [&list](const Json& entry) {
                if (Reader::Get(entry, list.emplace_back())) return true;
                list.pop_back();
                return false;
            };
            lists[key] = {take, [&list] { list.clear(); }};
        });
    }

    /// Called by the parser for each step; false drops what it has just parsed.
    bool OnParsed(int depth, Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        if (depth == 1 && event == Event::key) return Begin(parsed.get<std::string>()), true;
        const bool entryEnds = event == Event::value || event == Event::object_end || event == Event::array_end;
        if (depth != 2 || !entryEnds) return true;
        ++entries[current];
        const auto list = lists.find(current);
        if (list != lists.end() && !list->second.take(parsed)) ++records;
        return false;
    }

    /// None unless every list of the file is a list.
    std::optional<SaveFormat::Readable<File>> Finish(const Json& json) {
        if (!json.is_object()) return std::nullopt;
        std::size_t missing = 0, unknown = 0, unknownEntries = 0;
        for (const auto& [key, read] : lists) missing += !json.contains(key);
        for (const auto& [key, value] : json.items()) {
            if (lists.contains(key)) {
                if (!value.is_array()) return std::nullopt;
                continue;
            }
            ++unknown;
            unknownEntries += value.is_array() ? std::max<std::size_t>(entries[key], 1) : 1;
        }
        if (records > 0) Log::Warning("{} saved records cannot be read, and are skipped.", records);
        if (missing + unknown > 0)
            Log::Warning("The file lacks {} of its lists and holds {} of no known kind.", missing, unknown);
        // A file of the game holds all its lists and no others. A list under another name is most likely one of ours
        // misspelt: it stands for one that is missing, and its entries are what was left out.
        read.leftOut = records + unknownEntries + missing - std::min(missing, unknown);
        return std::move(read);
    }

private:
    // A list named twice holds what it is given last, as in a tree of the whole file.
    void Begin(std::string key) {
        current = std::move(key);
        entries[current] = 0;
        if (const auto list = lists.find(current); list != lists.end()) list->second.clear();
    }

    struct List {
        std::function<bool(const Json&)> take;  ///< False when the entry cannot be read whole.
        std::function<void()> clear;
    };
    std::map<std::string, List, std::less<>> lists;
    std::map<std::string, std::size_t, std::less<>> entries;
    std::string current;
    std::size_t records = 0;
};

/// A file is an object of lists. A list that is something else damages the whole file, while an entry of a list that
/// cannot be read whole is left out on its own.
template <class File>
std::optional<SaveFormat::Readable<File>> Read(std::string_view text) {
    if (!IsShallow(text)) return std::nullopt;
    ListReader<File> reader;
    const auto onParsed = [&](int depth, Json::parse_event_t event, Json& parsed) {
        return reader.OnParsed(depth, event, parsed);
    };
    return reader.Finish(Json::parse(text, onParsed, false));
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

std::optional<SaveFormat::Readable<SaveDataSerializable>> SaveFormat::ReadTown(std::string_view text) {
    return Read<SaveDataSerializable>(text);
}

std::optional<SaveFormat::Readable<SaveFilesData>> SaveFormat::ReadList(std::string_view text) {
    return Read<SaveFilesData>(text);
}

}  // namespace hamletry
