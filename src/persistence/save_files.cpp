#include "persistence/save_files.h"

#include <climits>
#include <set>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/text/utf8.h"
#include "persistence/save_format.h"
#include "world/editor/level_editor_component.h"

namespace hamletry::SaveFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".json";

/// Room for some 60,000 names of the longest kind.
constexpr std::uintmax_t LargestList = 16 << 20;
/// More than the fullest voxel takes, with a building, a door and a person on each side, and a tool's piece, a prop and
/// a plant in each of its slots; past this a file is no town of the grid.
constexpr std::uintmax_t BytesPerVoxel = 16 << 10;

std::uintmax_t LargestTown() {
    const Int3 voxels = glm::max(LevelEditorComponent::VoxelGridStatic->Dimensions(), Int3(0));
    return (1 << 20) + BytesPerVoxel * voxels.x * voxels.y * voxels.z;
}

fs::path FileOf(std::string_view name) { return Files::DataFolder() / fmt::format("{}{}", name, Extension); }

bool IsPlainText(const std::string& name) {
    const auto forbidden = [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == '/' || c == '\\'; };
    const auto letters = Utf8::Decode(name);
    return letters && std::ranges::none_of(*letters, forbidden);
}

bool StartsWithDrive(const std::string& name) {
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

std::error_code WriteFile(std::string_view name, const std::string& text) {
    const fs::path file = FileOf(name);
    const std::error_code error = Files::Write(file, text);
    if (error)
        Log::Warning("{} could not be written: {}", file.string(), error.message());
    else
        Log::Info("SaveData saved to: {}", file.string());
    return error;
}

/// Its failure loses nothing: `List` finds an unlisted town by itself.
void WriteList(const SaveFilesData& list) { WriteFile(SaveFilesRecordFileName, SaveFormat::Write(list)); }

std::set<std::string> TownsInFolder() {
    std::set<std::string> names;
    std::error_code error, unreadable;
    for (fs::directory_iterator entry(Files::DataFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().stem();
        if (entry->path().extension() == Extension && !CheckName(name) && entry->is_regular_file(unreadable))
            names.insert(std::move(name));
    }
    return names;
}

Refusal RefusalOf(const std::error_code& error) {
    if (error == std::errc::file_too_large) return Refusal::Damaged;
    if (error == std::errc::not_enough_memory) return Refusal::OutOfMemory;
    const bool missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
                         error == std::errc::too_many_symbolic_link_levels;
    return missing ? Refusal::Missing : Refusal::Unreadable;
}

/// What `read` makes of the text: none when it is damaged, or too much for the memory that is left.
template <class File>
std::optional<SaveFormat::Readable<File>> Parse(std::optional<SaveFormat::Readable<File>> (*read)(std::string_view),
                                                std::string_view text, Refusal& refusal) {
    refusal = Refusal::Damaged;
    try {
        return read(text);
    } catch (const std::bad_alloc&) {
        refusal = Refusal::OutOfMemory;
        return std::nullopt;
    }
}

// Blanks at an end would not show in the list, and a name of nothing else would be an empty row.
std::error_code CheckNewName(const std::string& name) {
    if (const std::error_code refusal = CheckName(name)) return refusal;
    return name == Utf8::Trimmed(name) ? std::error_code() : make_error_code(std::errc::invalid_argument);
}

}  // namespace

std::error_code CheckName(const std::string& name) {
    if (name.size() + Extension.size() > NAME_MAX) return make_error_code(std::errc::filename_too_long);
    const bool reserved = name.empty() || name == "." || name == ".." || name == SaveFilesRecordFileName;
    if (reserved || StartsWithDrive(name) || !IsPlainText(name)) return make_error_code(std::errc::invalid_argument);
    return {};
}

bool Exists(const std::string& name) {
    std::error_code error;
    return !CheckName(name) && fs::is_regular_file(FileOf(name), error);
}

std::error_code Save(const std::string& name, const SaveDataSerializable& town) {
    if (const std::error_code refusal = CheckNewName(name)) return refusal;
    Files::RemoveDrafts(Files::DataFolder());
    if (const std::error_code error = WriteFile(name, SaveFormat::Write(town))) return error;
    WriteList(List());
    return {};
}

std::optional<SaveFormat::Readable<SaveDataSerializable>> Load(const std::string& name, Refusal& refusal) {
    std::error_code error = CheckName(name) ? make_error_code(std::errc::no_such_file_or_directory) : std::error_code();
    std::optional<std::string> text;
    if (!error) text = Files::Read(FileOf(name), LargestTown(), error);
    if (!text) {
        refusal = RefusalOf(error);
        Log::Warning("{} cannot be read: {}", FileOf(name).string(), error.message());
        return std::nullopt;
    }
    return Parse(SaveFormat::ReadTown, *text, refusal);
}

std::optional<SaveFormat::Readable<SaveDataSerializable>> Load(const std::string& name) {
    Refusal ignored{};
    return Load(name, ignored);
}

std::error_code Delete(const std::string& name) {
    std::error_code error = CheckName(name);
    if (error) return error;
    SaveFilesData list = List();
    if (Exists(name)) fs::remove(FileOf(name), error);
    if (error || list.filesNamesList.empty()) return error;
    list.RemoveFileData(name);
    WriteList(list);
    return {};
}

SaveFilesData List() {
    std::error_code unread;
    const std::string text = Files::Read(FileOf(SaveFilesRecordFileName), LargestList, unread).value_or("");
    Refusal ignored{};
    const SaveFilesData listed =
        Parse(SaveFormat::ReadList, text, ignored).value_or(SaveFormat::Readable<SaveFilesData>()).file;
    const std::set<std::string> inFolder = TownsInFolder();
    // `SaveFilesData::AddFileData` would search the list for each name.
    SaveFilesData list;
    std::unordered_set<std::string_view> names;
    const auto add = [&](const std::string& name) {
        if (names.insert(name).second) list.filesNamesList.push_back(name);
    };
    // A name without its town would open nothing; it is dropped from the list when the list is next written.
    for (const std::string& name : listed.filesNamesList)
        if (inFolder.contains(name)) add(name);
    std::ranges::for_each(inFolder, add);
    return list;
}

}  // namespace hamletry::SaveFiles
