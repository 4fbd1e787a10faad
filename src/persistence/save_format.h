#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/records.h"

/// The text of the two kinds of file.
namespace hamletry::SaveFormat {

std::string Write(const SaveDataSerializable& town);
std::string Write(const SaveFilesData& list);

/// None for a damaged text. A missing list is empty, and a record that lacks a field is left out and logged.
std::optional<SaveDataSerializable> ReadTown(std::string_view text);
std::optional<SaveFilesData> ReadList(std::string_view text);

}  // namespace hamletry::SaveFormat
