#include "persistence/save_format.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>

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

/// A number, a string, true, false or null, as the parser meets it.
struct Scalar {
    enum class Kind { Number, Text, Other } kind = Kind::Other;
    double number = 0;
    std::string* text = nullptr;
};

/// A number too large for its field stays absurd, so that its record is skipped later.
template <class Number>
bool ReadNumber(const Scalar& scalar, Number& number) {
    if (scalar.kind != Scalar::Kind::Number) return false;
    if (!std::is_floating_point_v<Number> && scalar.number != std::floor(scalar.number)) return false;
    using Limits = std::numeric_limits<Number>;
    number = static_cast<Number>(std::clamp<double>(scalar.number, Limits::lowest(), Limits::max()));
    return true;
}

/// Where one value of the file goes while it is parsed: a record, a list, a number or a string. The parser's events go
/// straight into the records, so that no tree of the file is ever held.
class Target {
public:
    virtual ~Target() = default;
    /// False when a number or a string has no place here.
    virtual bool Take(const Scalar&) { return false; }
    /// False when an object, or an array, has no place here; its content is then passed over.
    virtual bool Opens(bool /*object*/) { return false; }
    /// Of an object: where the value of `key` goes. None for a key of no known field, whose value is passed over.
    virtual std::unique_ptr<Target> Field(std::string_view /*key*/) { return nullptr; }
    /// Of an array: where its next element goes. None when it is passed over.
    virtual std::unique_ptr<Target> Element() { return nullptr; }
    /// Told of the value that the last `Field` or `Element` took, whether it was read whole.
    virtual void Took(bool /*whole*/) {}
    /// At the end of an object or an array: whether it was read whole.
    virtual bool Finish() { return true; }
};

template <class T>
std::unique_ptr<Target> TargetOf(T& value);
std::unique_ptr<Target> TargetOf(std::string& value);
template <class T>
std::unique_ptr<Target> TargetOf(std::vector<T>& list);

template <class T>
class NumberTarget final : public Target {
public:
    explicit NumberTarget(T& value) : value(value) {}
    bool Take(const Scalar& scalar) override {
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            const bool read = ReadNumber(scalar, number);
            value = static_cast<T>(number);
            return read;
        } else {
            return ReadNumber(scalar, value);
        }
    }

private:
    T& value;
};

class TextTarget final : public Target {
public:
    explicit TextTarget(std::string& value) : value(value) {}
    bool Take(const Scalar& scalar) override {
        if (scalar.kind != Scalar::Kind::Text) return false;
        value = std::move(*scalar.text);
        return true;
    }

private:
    std::string& value;
};

/// Each element is read into the list at once; one that is not whole spoils the list.
template <class T>
class ListTarget final : public Target {
public:
    explicit ListTarget(std::vector<T>& list) : list(list) {}
    bool Opens(bool object) override {
        // A key named twice holds what it is given last.
        list.clear();
        return !object;
    }
    std::unique_ptr<Target> Element() override { return TargetOf(list.emplace_back()); }
    void Took(bool read) override { whole = whole && read; }
    bool Finish() override { return whole; }

private:
    std::vector<T>& list;
    bool whole = true;
};

/// Whole when each of its fields was, the last time that its key was given. Other keys are passed over.
template <class T>
class RecordTarget final : public Target {
public:
    explicit RecordTarget(T& value) : value(value) {}
    bool Opens(bool object) override { return object; }
    std::unique_ptr<Target> Field(std::string_view key) override {
        std::unique_ptr<Target> target;
        std::uint32_t bit = 1;
        ForEachField(value, [&](const char* name, auto& field) {
            if (!target && key == name) target = TargetOf(field), current = bit;
            bit <<= 1;
        });
        return target;
    }
    void Took(bool read) override { whole = read ? whole | current : whole & ~current; }
    bool Finish() override {
        std::uint32_t all = 0;
        ForEachField(value, [&](const char*, const auto&) { all = all << 1 | 1; });
        return whole == all;
    }

private:
    T& value;
    std::uint32_t whole = 0, current = 0;
};

template <class T>
std::unique_ptr<Target> TargetOf(T& value) {
    if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>)
        return std::make_unique<NumberTarget<T>>(value);
    else
        return std::make_unique<RecordTarget<T>>(value);
}
std::unique_ptr<Target> TargetOf(std::string& value) { return std::make_unique<TextTarget>(value); }
template <class T>
std::unique_ptr<Target> TargetOf(std::vector<T>& list) {
    return std::make_unique<ListTarget<T>>(list);
}

/// What the file's keys held, for the count of what was left out.
struct KeyCount {
    bool list = false;        ///< Whether its value was an array.
    std::size_t entries = 0;  ///< Of that array.
};

/// The elements of a list of the file: each is read on its own, and one that cannot be read whole is left out alone.
template <class T>
class FileListTarget final : public Target {
public:
    FileListTarget(std::vector<T>& list, KeyCount& count, std::size_t& unreadable)
        : list(list), count(count), unreadable(unreadable) {}
    bool Opens(bool object) override {
        list.clear();
        return count.list = !object;
    }
    std::unique_ptr<Target> Element() override {
        ++count.entries;
        return TargetOf(list.emplace_back());
    }
    void Took(bool whole) override {
        if (whole) return;
        list.pop_back();
        ++unreadable;
    }

private:
    std::vector<T>& list;
    KeyCount& count;
    std::size_t& unreadable;
};

/// A list of no known name: only its entries are counted.
class CountingTarget final : public Target {
public:
    explicit CountingTarget(KeyCount& count) : count(count) {}
    bool Take(const Scalar&) override { return true; }
    bool Opens(bool object) override {
        count.list = !object;
        return true;
    }
    std::unique_ptr<Target> Element() override {
        ++count.entries;
        return nullptr;
    }

private:
    KeyCount& count;
};

/// The object of lists that a file is.
template <class File>
class FileTarget final : public Target {
public:
    SaveFormat::Readable<File> read;

    FileTarget() {
        File::Fields(read.file, [this](const char* key, auto& list) {
            using Entry = typename std::decay_t<decltype(list)>::value_type;
            lists.emplace(key, List{[this, &list](KeyCount& count) -> std::unique_ptr<Target> {
                                        return std::make_unique<FileListTarget<Entry>>(list, count, records);
                                    },
                                    [&list] { return list.size(); }});
        });
    }
    bool Opens(bool object) override { return object; }
    std::unique_ptr<Target> Field(std::string_view key) override {
        const auto list = lists.find(key);
        auto [named, first] = keys.try_emplace(std::string(key));
        KeyCount& count = named->second;
        // Each list of another name, and each one named again, is most likely one of ours misspelt. A list named twice
        // holds what it is given last, and what it held before is left out.
        if (!first) replaced += list != lists.end() ? list->second.size() : Entries(count);
        count = {};
        if (!first || list == lists.end()) ++standIns;
        if (list == lists.end()) return std::make_unique<CountingTarget>(count);
        return list->second.make(count);
    }

    /// None unless every list of the file is a list.
    std::optional<SaveFormat::Readable<File>> Result(bool parsed) {
        if (!parsed) return std::nullopt;
        std::size_t missing = 0, unknown = 0, unknownEntries = 0;
        for (const auto& [key, list] : lists) missing += !keys.contains(key);
        for (const auto& [key, count] : keys) {
            if (lists.contains(key)) {
                if (!count.list) return std::nullopt;
                continue;
            }
            ++unknown;
            unknownEntries += Entries(count);
        }
        if (records > 0) Log::Warning("{} saved records cannot be read, and are skipped.", records);
        if (missing + unknown > 0)
            Log::Warning("The file lacks {} of its lists and holds {} of no known kind.", missing, unknown);
        if (replaced > 0)
            Log::Warning("{} saved records are given again under their list's name, and are skipped.", replaced);
        // A file of the game holds all its lists once and no others: a list under another name stands for one that is
        // missing, and its entries are what was left out.
        read.leftOut = records + unknownEntries + replaced + missing - std::min(missing, standIns);
        return std::move(read);
    }

private:
    struct List {
        std::function<std::unique_ptr<Target>(KeyCount&)> make;
        std::function<std::size_t()> size;
    };

    /// What a list of no known name counts for.
    static std::size_t Entries(const KeyCount& count) {
        return count.list ? std::max<std::size_t>(count.entries, 1) : 1;
    }

    std::map<std::string, List, std::less<>> lists;
    std::map<std::string, KeyCount, std::less<>> keys;
    /// Entries that could not be read whole; those of a list given again; and the lists that may stand for a missing
    /// one.
    std::size_t records = 0, replaced = 0, standIns = 0;
};

/// Hands the parser's events to the targets of the values that are open, so that a file of any shape is read in time
/// that grows with its length alone.
class EventReader {
public:
    explicit EventReader(Target& root) : root(root) {}

    /// Whether the text was one object, whole, with nothing after it.
    bool Read(std::string_view text) { return Json::sax_parse(text.begin(), text.end(), this) && rootClosed; }

    bool null() { return Put({}); }
    bool boolean(bool) { return Put({}); }
    bool number_integer(Json::number_integer_t value) { return Put(Number(static_cast<double>(value))); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Number(static_cast<double>(value))); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(Number(value)); }
    bool string(std::string& value) { return Put({Scalar::Kind::Text, 0, &value}); }
    bool binary(Json::binary_t&) { return Put({}); }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(std::string& key) {
        Frame& top = open.back();
        top.next = top.target ? top.target->Field(key) : nullptr;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    /// Past this the text is no file of the game.
    static constexpr std::size_t DeepestAllowed = 32;

    struct Frame {
        std::unique_ptr<Target> owned;
        Target* target = nullptr;  ///< None while its content is passed over.
        bool object = false;
        bool spoils = false;           ///< Whether the value below is told that this one was not read whole.
        std::unique_ptr<Target> next;  ///< Of an object: where the value of the key just met goes.
    };

    static Scalar Number(double value) { return {Scalar::Kind::Number, value, nullptr}; }

    /// Where the value that begins now goes, below the file itself.
    std::unique_ptr<Target> Next() {
        Frame& top = open.back();
        if (!top.target) return nullptr;
        return top.object ? std::move(top.next) : top.target->Element();
    }

    bool Put(const Scalar& scalar) {
        if (open.empty()) return false;  // The text is a bare value.
        if (const std::unique_ptr<Target> target = Next()) open.back().target->Took(target->Take(scalar));
        return true;
    }

    bool Open(bool object) {
        if (open.size() == DeepestAllowed) return false;
        if (open.empty()) {
            if (rootClosed || !root.Opens(object)) return false;
            open.push_back({nullptr, &root, object});
            return true;
        }
        std::unique_ptr<Target> target = Next();
        const bool spoils = target != nullptr;
        if (target && !target->Opens(object)) target.reset();
        Target* const opened = target.get();
        open.push_back({std::move(target), opened, object, spoils});
        return true;
    }

    bool Close() {
        const Frame closed = std::move(open.back());
        open.pop_back();
        const bool whole = closed.target && closed.target->Finish();
        if (open.empty()) return rootClosed = true;
        if (closed.spoils) open.back().target->Took(whole);
        return true;
    }

    Target& root;
    std::vector<Frame> open;
    bool rootClosed = false;
};

/// A file is an object of lists. A list that is something else damages the whole file, while an entry of a list that
/// cannot be read whole is left out on its own.
template <class File>
std::optional<SaveFormat::Readable<File>> Read(std::string_view text) {
    FileTarget<File> file;
    return file.Result(EventReader(file).Read(text));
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
