/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace hamletry {

/// A fresh folder that is removed again with everything in it.
class TemporaryFolder {
public:
    const std::filesystem::path path = Make();

    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Takes the failure that remove_all would otherwise throw; an exception leaving a
        // destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

private:
    static std::filesystem::path Make() {
        std::string name = std::filesystem::temp_directory_path() / "hamletry-XXXXXX";
        // mkdtemp writes the real name over the X's in place.
        if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder could be made.");
        return name;
    }
};

}  // namespace hamletry
