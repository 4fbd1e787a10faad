#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "persistence/records.h"
#include "persistence/save_format.h"

/// The towns in the data folder, and the list of their names. A result that tests true is the reason of a failure.
namespace hamletry::SaveFiles {

constexpr std::string_view SaveFilesRecordFileName = "hamletry_save_files_record";

/// `filename_too_long` or `invalid_argument` unless the name is a plain file name that a town may have.
std::error_code CheckName(const std::string& name);
bool Exists(const std::string& name);

/// Writes the town whole or not at all, and then the list. Refuses a name that begins or ends with a blank character
/// (`Utf8::IsBlank`), as one made of nothing else does; older towns of such names may still be read and deleted.
[[nodiscard]] std::error_code Save(const std::string& name, const SaveDataSerializable& town);
/// Why a town cannot be opened.
enum class Refusal {
    Damaged,      ///< Its file is no town's text, or larger than any town that the grid can hold.
    Missing,      ///< There is no regular file of its name: none at all, a folder, a FIFO, a device, a broken link.
    Unreadable,   ///< The system refuses to read it, as for want of permission.
    OutOfMemory,  ///< It does not fit in memory.
};

/// None when the town cannot be opened, and `refusal` then says why. The file is never changed, and a file larger than
/// any town of the editor's grid is refused before it is read: before a town scene has made that grid, any file past
/// a mebibyte.
std::optional<SaveFormat::Readable<SaveDataSerializable>> Load(const std::string& name, Refusal& refusal);
std::optional<SaveFormat::Readable<SaveDataSerializable>> Load(const std::string& name);
std::error_code Delete(const std::string& name);

/// The listed names whose file is a regular file, followed by the towns of the folder that a damaged, missing or
/// outdated list would hide. A list larger than any that the game writes is damaged.
SaveFilesData List();

}  // namespace hamletry::SaveFiles
