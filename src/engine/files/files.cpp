#include "engine/files/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/files/preferences.h"

namespace hamletry::Files {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path& ChosenDataFolder() {
    static fs::path folder = [] {
        const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
        return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / "hamletry";
    }();
    return folder;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndFlush(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

std::error_code WriteNewFile(const fs::path& file, std::string_view content) {
    unlink(file.c_str());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return LastError();
    const std::error_code error = WriteAndFlush(descriptor, content);
    return close(descriptor) != 0 && !error ? LastError() : error;
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

const fs::path& DataFolder() { return ChosenDataFolder(); }

void SetDataFolder(fs::path folder) {
    ChosenDataFolder() = std::move(folder);
    Preferences::Reload();
}

fs::path ShippedFolder() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = beside.parent_path() / "share" / "hamletry";
    return fs::exists(installed / "fonts") ? installed : beside;
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

std::error_code Write(const fs::path& file, std::string_view content) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;
    // Not named after the target, whose name may be as long as a name can be.
    const fs::path draft = folder / fmt::format(".draft-{}", getpid());
    error = WriteNewFile(draft, content);
    if (!error) fs::rename(draft, file, error);
    if (error)
        unlink(draft.c_str());
    else
        FlushFolder(folder);
    return error;
}

}  // namespace hamletry::Files
