#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace hamletry::Files {

/// Where the player's towns and preferences live: `$XDG_DATA_HOME/hamletry`. It is made by the first write.
const std::filesystem::path& DataFolder();
/// Uses another folder from now on, with the preferences that it holds.
void SetDataFolder(std::filesystem::path folder);
/// Where the files that ship with the program lie: beside it, or in `share/hamletry` once it is installed.
std::filesystem::path ShippedFolder();

/// The whole file when it is a regular file, or a link to one, of at most `largest` bytes. Otherwise none, and `error`
/// says why: `no_such_file_or_directory` when there is no regular file of that name (a folder, a FIFO or a device is
/// never opened), `file_too_large` past `largest`, `not_enough_memory` when the content does not fit in memory, or
/// what the system reported, such as `permission_denied`.
std::optional<std::string> Read(const std::filesystem::path& file, std::uintmax_t largest, std::error_code& error);
/// The same, of any size and without the reason.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes the file whole or not at all, making its folder if need be. A result that tests true is the reason why it
/// failed; the old content is then untouched. Programs that write into one folder at the same time, even from PID
/// namespaces of their own, never touch each other's drafts.
[[nodiscard]] std::error_code Write(const std::filesystem::path& file, std::string_view content);
/// Removes the drafts that `Write` left in the folder when its program was killed: only those whose lock is free and
/// that have not been written for a minute, whatever program their name gives.
void RemoveDrafts(const std::filesystem::path& folder);

}  // namespace hamletry::Files
