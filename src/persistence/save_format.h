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

/// None for a text that is no JSON object of lists. An entry that lacks a field or has one of another type is left out
/// and logged. A file of the game holds all its lists and no others: a missing list is read as empty and counts as
/// one entry left out, and the entries of a list of no known name count as left out in its stead.
std::optional<Readable<SaveDataSerializable>> ReadTown(std::string_view text);
std::optional<Readable<SaveFilesData>> ReadList(std::string_view text);

}  // namespace hamletry::SaveFormat
