/*
 * Checks reading and writing of files, and the preferences kept on top of them, against real files
 * in a temporary data folder. Many tests write a preferences file by hand, call Reload so that
 * earlier values are forgotten, and read single keys with a default that shows whether the key was
 * accepted. Some of them set limits on file size, processor time or memory around one call.
 */
#include "engine/files/files.h"

#include <csignal>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/files/preferences.h"
#include "player/temporary_folder.h"
#include "support/little_memory.h"
#include "support/little_time.h"

namespace hamletry {
namespace {

class DataFolder : public testing::Test {
protected:
    DataFolder() { Files::SetDataFolder(folder); }

    TemporaryFolder home;
    // Neither level exists yet, so the first write has to create both.
    const std::filesystem::path folder = home.path / "not" / "yet";
};

/// While it lives, no file can grow past 1,000 bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, which lets the destructor raise the soft one again.
        const rlimit small{1000, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // code instead.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

TEST_F(DataFolder, AFailedWriteSaysWhyAndLeavesTheOldFileAlone) {
    // The name is padded to 250 characters and is 255 with its ending, the longest that common
    // file systems take. A helper file named by adding to it could not be created.
    const auto file = folder / fmt::format("{:n<250}.json", "long");
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string old("old\0town", 8);
    ASSERT_FALSE(Files::Write(file, old));
    // The temporary lives until the end of the whole expression, so the limit covers this write
    // and is lifted before the next line.
    const std::error_code error = (FullDisk(), Files::Write(file, std::string(5000, 'x')));
    EXPECT_EQ(error, std::errc::file_too_large);
    // A regular file stands where a folder would be needed, so this must fail.
    EXPECT_TRUE(Files::Write(file / "below", "x"));
    EXPECT_EQ(Files::Read(file), old);
    // The old file is the only entry: the failed write left nothing half done beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_FALSE(Files::Read(folder));
    EXPECT_FALSE(Files::Read(folder / "missing"));
}

TEST_F(DataFolder, OnlyARegularFileWithinTheGivenSizeIsRead) {
    namespace fs = std::filesystem;
    fs::create_directories(folder / "folder");
    // Opening a pipe that has no writer would normally block, and /dev/zero never ends, so both
    // must be turned down before any reading.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);
    fs::create_symlink("/dev/zero", folder / "device");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    ASSERT_FALSE(Files::Write(folder / "town", "0123456789"));
    fs::create_symlink(folder / "town", folder / "link");
    ASSERT_FALSE(Files::Write(folder / "huge", ""));
    // Grows the file to 3 GiB without writing the data, which takes next to no disk space where
    // sparse files are supported.
    fs::resize_file(folder / "huge", std::uintmax_t{3} << 30);
    // Whatever is not a regular file is reported as missing, while a regular file over the limit
    // gets its own reason: town holds 10 bytes, one more than the 9 allowed.
    const std::tuple<const char*, std::uintmax_t, std::errc> cases[] = {
        {"missing", 100, std::errc::no_such_file_or_directory},
        {"folder", 100, std::errc::no_such_file_or_directory},
        {"pipe", 100, std::errc::no_such_file_or_directory},
        {"device", 100, std::errc::no_such_file_or_directory},
        {"dangling", 100, std::errc::no_such_file_or_directory},
        {"town", 9, std::errc::file_too_large},
        {"huge", std::uintmax_t{1} << 30, std::errc::file_too_large},
    };
    for (const auto& [name, largest, reason] : cases) {
        std::error_code error;
        EXPECT_EQ(Files::Read(folder / name, largest, error), std::nullopt) << name;
        EXPECT_EQ(error, reason) << name;
    }
    std::error_code error;
    // A link to a regular file is followed, and a size equal to the limit is still accepted.
    EXPECT_EQ(Files::Read(folder / "link", 10, error), "0123456789");
    EXPECT_FALSE(error);
}

TEST_F(DataFolder, PreferencesSurviveARestart) {
    Preferences::SetInt("whole", -3);
    Preferences::SetFloat("part", 0.1f);
    Preferences::SetString("", "Город \"1\"");
    Preferences::Save();
    // Set after saving, so Reload must drop it and bring back -3.
    Preferences::SetInt("whole", 4);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("whole"), -3);
    EXPECT_EQ(Preferences::GetFloat("part"), 0.1f);
    EXPECT_EQ(Preferences::GetString(""), "Город \"1\"");
}

TEST_F(DataFolder, DamagedPreferencesReadAsDefaults) {
    // Empty, cut short, not an object, not UTF-8, values of the wrong kind, numbers out of range,
    // and brackets nested 200,000 deep, which would exhaust the stack of a simple recursive
    // reader.
    const std::string cases[] = {
        "",
        R"({"i": 1, "f": 2, "s": "cut sho)",
        "[1, 2]",
        "\xff\xfe",
        R"({"i": "one", "f": null, "s": 3})",
        R"({"i": 99999999999, "f": 1e300, "s": {}})",
        R"({"i": )" + std::string(200000, '[') + std::string(200000, ']') + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 50));
        ASSERT_FALSE(Files::Write(folder / "preferences", text));
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("i", 7), 7);
        EXPECT_EQ(Preferences::GetFloat("f", 7), 7);
        EXPECT_EQ(Preferences::GetString("s", "seven"), "seven");
        // A damaged file must not block later saves: the new value has to survive a reload.
        Preferences::SetInt("i", 1);
        Preferences::Save();
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("i"), 1);
    }
}

TEST_F(DataFolder, EachPreferenceReadsAsItsKindAllows) {
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const std::string sound = R"({"i": -3, "u": 4, "f": 0.5, "s": "text", "b": true, "n": null})";
    const std::string odd = R"({"big": 3000000000, "least": -2147483648, "whole": 2.0, "e": 1e3})";
    const std::string twice = R"({"i": 1, "i": 2, "f": 1, "f": {}, "s": [], "s": "last"})";
    const std::string nested = R"({"o": {"i": 5, "f": [1]}, "a": [{"s": "in"}], "i": {"i": 5}, "f": )" + deep + "}";
    // Each row holds a text, a key and what the three getters must return; 7, 7 and "seven" are
    // the defaults. Of a repeated key the last value counts, even if it is of the wrong kind. Keys
    // inside nested objects are not found.
    const std::tuple<const std::string*, const char*, int, float, const char*> cases[] = {
        {&sound, "i", -3, -3, "seven"},  {&sound, "u", 4, 4, "seven"},
        {&sound, "f", 7, 0.5f, "seven"}, {&sound, "s", 7, 7, "text"},
        {&sound, "b", 7, 7, "seven"},    {&sound, "n", 7, 7, "seven"},
        {&odd, "big", 7, 3e9f, "seven"}, {&odd, "least", -2147483648, -2147483648.0f, "seven"},
        {&odd, "whole", 7, 2, "seven"},  {&odd, "e", 7, 1000, "seven"},
        {&twice, "i", 2, 2, "seven"},    {&twice, "f", 7, 7, "seven"},
        {&twice, "s", 7, 7, "last"},     {&nested, "i", 7, 7, "seven"},
        {&nested, "f", 7, 7, "seven"},   {&nested, "s", 7, 7, "seven"},
    };
    for (const auto& [text, key, whole, part, words] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", key, text->substr(0, 60)));
        ASSERT_FALSE(Files::Write(folder / "preferences", *text));
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt(key, 7), whole);
        EXPECT_EQ(Preferences::GetFloat(key, 7), part);
        EXPECT_EQ(Preferences::GetString(key, "seven"), words);
    }
    ASSERT_FALSE(Files::Write(folder / "preferences", sound));
    Preferences::Reload();
    Preferences::SetString("s", "more");
    Preferences::Save();
    // Saving keeps entries that no getter understood, such as the null, and writes the keys in
    // order with an indent of two.
    EXPECT_EQ(Files::Read(folder / "preferences"), R"({
  "b": true,
  "f": 0.5,
  "i": -3,
  "n": null,
  "s": "more",
  "u": 4
})");
}

TEST_F(DataFolder, APreferencesFileOfAnyShapeIsReadWithoutHoldingThePlayerUp) {
    // Each as large as a preferences file may be. Read naively, the first two take many seconds.
    std::string keys = "{";
    // Doubled braces are fmt's escape for single ones, so each entry is a key with an empty
    // object.
    for (int i = 0; i < 88'301; ++i) keys += fmt::format(R"("k{}":{{}},)", i);
    std::string list = "[{}";
    for (int i = 1; i < 349'503; ++i) list += ",{}";
    // The wanted key comes after all others in the first text and before the deep nesting in the
    // third. The second is a list, which has no keys, so it gives the default.
    const std::pair<std::string, int> cases[] = {
        {keys + R"("i":1})", 1},
        {list + "]", 7},
        {R"({"i":1,"d":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}", 1},
    };
    for (const auto& [text, whole] : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        // Keeps the texts within 1 MiB; a larger one might be refused for its size and would then
        // test nothing about speed.
        ASSERT_LE(text.size(), std::size_t{1} << 20);
        ASSERT_FALSE(Files::Write(folder / "preferences", text));
        Preferences::Reload();
        EXPECT_WITHIN_PROCESSOR_SECONDS(2, Preferences::GetInt("i", 7) == whole);
    }
}

TEST_F(DataFolder, APreferencesFileTooLargeForAnyReadsAsDefaultsWithoutFillingTheMemory) {
    ASSERT_FALSE(Files::Write(folder / "preferences", R"({"i": 1})"));
    // The file still begins with a sound object, so a result of 7 shows that it was refused for
    // its size.
    std::filesystem::resize_file(folder / "preferences", std::uintmax_t{3} << 30);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("i", 7), 7);
    // Reloads again so that the measured call cannot be answered from the check above. The cap of
    // 512 MiB is far below the file's 3 GiB.
    Preferences::Reload();
    EXPECT_WITH_LITTLE_MEMORY(std::size_t{512} << 20, Preferences::GetInt("i", 7) == 7);
}

}  // namespace
}  // namespace hamletry
