#pragma once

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

/// The whole file; none when it is missing, is no regular file or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes the file whole or not at all, making its folder if need be. A result that tests true is the reason why it
/// failed; the old content is then untouched.
[[nodiscard]] std::error_code Write(const std::filesystem::path& file, std::string_view content);
/// Removes the drafts that `Write` left in the folder when its program was killed, and none that a running program is
/// writing.
void RemoveDrafts(const std::filesystem::path& folder);

}  // namespace hamletry::Files
