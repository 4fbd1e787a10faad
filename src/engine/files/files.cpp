#include "engine/files/files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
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

constexpr std::string_view DraftPrefix = ".draft-";

/// The program that writes a draft is named in it; none when the name is no draft's.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(DraftPrefix)) return std::nullopt;
    const char* const end = name.data() + name.size();
    pid_t writer = 0;
    const auto read = std::from_chars(name.data() + DraftPrefix.size(), end, writer);
    if (read.ec != std::errc() || read.ptr != end || writer <= 0) return std::nullopt;
    return writer;
}

bool IsRunning(pid_t program) { return kill(program, 0) == 0 || errno == EPERM; }

/// Still the file of that name, and locked by nobody else: another program may number its processes otherwise.
bool IsAbandoned(int descriptor, const fs::path& draft) {
    struct stat opened = {};
    struct stat named = {};
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 && fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
           lstat(draft.c_str(), &named) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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
    const fs::path draft = folder / fmt::format("{}{}", DraftPrefix, getpid());
    unlink(draft.c_str());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return LastError();
    // Until the draft has its name, so that `RemoveDrafts` in another program leaves it alone.
    flock(descriptor, LOCK_EX);
    error = WriteAndFlush(descriptor, content);
    if (!error) fs::rename(draft, file, error);
    if (error) unlink(draft.c_str());
    // Flushed already, so a failure to close loses nothing.
    close(descriptor);
    if (!error) FlushFolder(folder);
    return error;
}

void RemoveDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().native());
        if (!writer || IsRunning(*writer)) continue;
        const int descriptor = open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        if (IsAbandoned(descriptor, entry->path())) unlink(entry->path().c_str());
        close(descriptor);
    }
}

}  // namespace hamletry::Files
