#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace hamletry {

/// Writes into the file itself, so that it may be a link, a pipe or `/dev/stdout`. Throws when it cannot.
inline void WriteOutput(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
        throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace hamletry
