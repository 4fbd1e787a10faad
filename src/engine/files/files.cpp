#include "engine/files/files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <random>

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

/// Whether a file of the folder is a draft of ours: `.draft-PID-TAG`, after the program that writes it and a random tag
/// of hex digits, or `.draft-PID` from earlier versions of the game.
bool IsDraft(std::string_view name) {
    if (!name.starts_with(DraftPrefix)) return false;
    const char* const end = name.data() + name.size();
    pid_t writer = 0;
    const auto read = std::from_chars(name.data() + DraftPrefix.size(), end, writer);
    if (read.ec != std::errc() || writer <= 0) return false;
    const std::string_view tag(read.ptr, end);
    const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return tag.empty() || (tag.size() > 1 && tag[0] == '-' && std::ranges::all_of(tag.substr(1), isHexDigit));
}

/// How long a draft that nobody holds locked is left alone after its last write: where the file system has no locks,
/// its writer may still be at work. No save takes more than a moment.
constexpr std::chrono::seconds Unwritten{60};

/// Whether the opened file still bears that name.
bool IsNamed(int descriptor, const fs::path& name) {
    struct stat opened = {};
    struct stat named = {};
    return fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && lstat(name.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Locked by nobody and not written for a while: a writer holds its lock from the moment it names its draft until the
/// draft is renamed, and where it could not lock it, it writes without a pause. What the draft's name says of its
/// writer proves nothing, since a game that runs in a PID namespace of its own is process 1 there, which always looks
/// alive.
bool IsAbandoned(int descriptor, const fs::path& draft) {
    struct stat opened = {};
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || fstat(descriptor, &opened) != 0) return false;
    const auto written = std::chrono::system_clock::time_point(std::chrono::seconds(opened.st_mtim.tv_sec));
    return std::chrono::system_clock::now() - written >= Unwritten && IsNamed(descriptor, draft);
}

/// A new, empty draft in the folder, locked. Its name is taken by creating it, so no other program, in this PID
/// namespace or another, can have it as well.
int MakeDraft(const fs::path& folder, fs::path& draft, std::error_code& error) {
    std::random_device randomness;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::uint64_t tag = (std::uint64_t{randomness()} << 32) | randomness();
        draft = folder / fmt::format("{}{}-{:016x}", DraftPrefix, getpid(), tag);
        const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) {
            error = LastError();
            return -1;
        }
        // Where the file system has no locks, the draft is still written: nobody takes a draft that is being written.
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) continue;
        // Another program's clean-up may have taken the draft between its making and its lock.
        if (IsNamed(descriptor, draft)) return descriptor;
        close(descriptor);
    }
    error = make_error_code(std::errc::file_exists);
    return -1;
}

/// Reads to the end, refusing more than `largest` bytes; `expected` is what the file held a moment ago.
std::error_code ReadAll(int descriptor, std::uintmax_t expected, std::uintmax_t largest, std::string& content) {
    // One more than expected, so that a file that has grown meanwhile is noticed.
    content.resize(static_cast<std::size_t>(std::min(expected, largest)) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > largest) return make_error_code(std::errc::file_too_large);
            content.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(2 * filled, largest + 1)));
        }
        const ssize_t got = read(descriptor, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return LastError();
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > largest) return make_error_code(std::errc::file_too_large);
    content.resize(filled);
    return {};
}

std::error_code ReadRegularFile(const fs::path& file, std::uintmax_t largest, std::string& content) {
    struct stat named = {};
    if (stat(file.c_str(), &named) != 0) return LastError();
    // Looked at before it is opened: opening a FIFO would wait for a writer, and a device may do anything.
    if (!S_ISREG(named.st_mode)) return make_error_code(std::errc::no_such_file_or_directory);
    if (static_cast<std::uintmax_t>(named.st_size) > largest) return make_error_code(std::errc::file_too_large);
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return LastError();
    struct stat opened = {};
    std::error_code error;
    if (fstat(descriptor, &opened) != 0)
        error = LastError();
    else if (!S_ISREG(opened.st_mode))
        error = make_error_code(std::errc::no_such_file_or_directory);
    else
        error = ReadAll(descriptor, static_cast<std::uintmax_t>(opened.st_size), largest, content);
    close(descriptor);
    return error;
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

std::optional<std::string> Read(const fs::path& file, std::uintmax_t largest, std::error_code& error) {
    std::string content;
    try {
        error = ReadRegularFile(file, largest, content);
    } catch (const std::bad_alloc&) {
        error = make_error_code(std::errc::not_enough_memory);
    } catch (const std::length_error&) {
        error = make_error_code(std::errc::not_enough_memory);
    }
    if (error) return std::nullopt;
    return content;
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code ignored;
    return Read(file, std::numeric_limits<std::uintmax_t>::max() - 1, ignored);
}

std::error_code Write(const fs::path& file, std::string_view content) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;
    // Not named after the target, whose name may be as long as a name can be.
    fs::path draft;
    const int descriptor = MakeDraft(folder, draft, error);
    if (descriptor < 0) return error;
    error = WriteAndFlush(descriptor, content);
    // The draft is still ours, being locked, so a rename that succeeds has put this content in place.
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
        if (!IsDraft(entry->path().filename().native())) continue;
        const int descriptor = open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        if (IsAbandoned(descriptor, entry->path())) unlink(entry->path().c_str());
        close(descriptor);
    }
}

}  // namespace hamletry::Files
