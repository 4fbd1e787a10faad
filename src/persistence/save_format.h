#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/records.h"

/// The text of the two kinds of file.
namespace hamletry::SaveFormat {

std::string Write(const SaveDataSerializable& town);
std::string Write(const SaveFilesData& list);

/// What a file gave: the entries of its lists that could be read whole, and how many could not.
template <class File>
struct Readable {
    File file;
    std::size_t leftOut = 0;
};

/// None for a text that is no JSON object of lists. A missing list is empty, and an entry that lacks a field or has
/// one of another type is left out and logged.
std::optional<Readable<SaveDataSerializable>> ReadTown(std::string_view text);
std::optional<Readable<SaveFilesData>> ReadList(std::string_view text);

}  // namespace hamletry::SaveFormat
