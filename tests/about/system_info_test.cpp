// SPDX-License-Identifier: MIT
#include "about/system_info.h"

#include "common/program_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace rowstaking;

namespace {

// The tool key holds the program path in its value "PATH", the folder key holds a folder in its
// value "MSINFO", as the cases below store them.
const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// A value type other than kRegSz and kRegDword, used to check that such values are not turned into
// text.
constexpr std::uint32_t kRegBinary = 3;

struct StoredValue {
    std::uint32_t type;
    std::string bytes;
};

std::string Text(const std::string& text)
{
    // Text values are stored with their terminating NUL, so the fakes hold that extra byte.
    return text + std::string(1, '\0');
}

/// A registry under the local machine root that a standard user may read but not change: it
/// behaves like the Windows calls (error numbers, the size in and out, kRegistryMoreData for
/// a value that does not fit) and records what was opened and closed.
class FakeRegistry final : public Registry {
public:
    // Key name to its values; only keys present here can be opened.
    std::map<std::string, std::map<std::string, StoredValue>> keys;
    std::vector<std::uint32_t> accessAsked;
    // A multiset, so a key opened twice must be closed twice before openKeys is empty again.
    std::multiset<RegistryKey> openKeys;
    int closeCalls = 0;

    long OpenKey(RegistryKey root, const std::string& keyName, std::uint32_t access, RegistryKey& opened) override
    {
        accessAsked.push_back(access);
        // Any right beyond kKeyRead is refused, as for a standard user on the local machine keys.
        if ((access & ~kKeyRead) != 0) {
            return kRegistryAccessDenied;
        }
        const auto found = keys.find(keyName);
        if (root != kHKeyLocalMachine || found == keys.end()) {
            return kRegistryFileNotFound;
        }
        // A handle is 100 plus the key's position in the map, distinct for each key while the map
        // is unchanged; m_names lets QueryValue find the key again.
        opened = 100 + static_cast<RegistryKey>(std::distance(keys.begin(), found));
        m_names[opened] = keyName;
        openKeys.insert(opened);
        return kRegistrySuccess;
    }

    long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& size) override
    {
        // Querying an unopened handle fails the test; m_names.at then throws for it as well.
        EXPECT_EQ(openKeys.count(key), 1u) << "query on a key that is not open";
        const auto& values = keys.at(m_names.at(key));
        const auto found = values.find(valueName);
        if (found == values.end()) {
            return kRegistryFileNotFound;
        }
        const std::string& bytes = found->second.bytes;
        // size comes in as the buffer's capacity; a longer value reports its real length and
        // kRegistryMoreData without copying anything or setting type.
        if (bytes.size() > size) {
            size = static_cast<std::uint32_t>(bytes.size());
            return kRegistryMoreData;
        }
        std::memcpy(data, bytes.data(), bytes.size());
        type = found->second.type;
        // On success size goes out as the number of bytes copied, any terminating NUL included.
        size = static_cast<std::uint32_t>(bytes.size());
        return kRegistrySuccess;
    }

    long CloseKey(RegistryKey key) override
    {
        ++closeCalls;
        const auto found = openKeys.find(key);
        // Closing a handle that is not open fails the test, which also catches a key closed twice.
        EXPECT_NE(found, openKeys.end()) << "closing a key that is not open";
        if (found != openKeys.end()) {
            openKeys.erase(found);
        }
        return kRegistrySuccess;
    }

private:
    std::map<RegistryKey, std::string> m_names;
};

TEST(GetKeyValue, TurnsTheStoredBytesIntoText)
{
    // Only the last NUL is removed; number bytes are read last byte first, "\x78\x56\x34\x12"
    // giving "&h12345678", and a zero high byte is left out, "\x01\x00\x00\x00" giving "&h000001".
    struct Case {
        const char* name;
        StoredValue stored;
        std::string expected;
    } cases[] = {
        {"text with its terminating NUL", {kRegSz, Text("C:\\Tools\\msinfo32.exe")}, "C:\\Tools\\msinfo32.exe"},
        {"text without a NUL keeps its last character", {kRegSz, "C:\\Tools"}, "C:\\Tools"},
        {"only one NUL is cut", {kRegSz, std::string("ab\0\0", 4)}, std::string("ab\0", 3)},
        {"number, last byte first", {kRegDword, std::string("\x78\x56\x34\x12", 4)}, "&h12345678"},
        {"number whose high byte is zero loses that byte", {kRegDword, std::string("\x01\x00\x00\x00", 4)}, "&h000001"},
        {"number with low zero bytes", {kRegDword, std::string("\x00\x00\xAB\xFF", 4)}, "&hFFAB0000"},
        {"other type leaves the text as it came in", {kRegBinary, "\x01\x02"}, "as it came in"},
    };
    for (const auto& c : cases) {
        FakeRegistry registry;
        registry.keys[kToolKey]["PATH"] = c.stored;
        // Seeded with text so the other-type case can show that GetKeyValue leaves it untouched
        // while still returning true.
        std::string value = "as it came in";
        EXPECT_TRUE(GetKeyValue(registry, kHKeyLocalMachine, kToolKey, "PATH", value)) << c.name;
        EXPECT_EQ(value, c.expected) << c.name;
        // Every case must end with the key closed exactly once.
        EXPECT_TRUE(registry.openKeys.empty()) << c.name;
        EXPECT_EQ(registry.closeCalls, 1) << c.name;
    }
}

TEST(GetKeyValue, ReadsUpToTheBufferSizeAndNoFurther)
{
    struct Case {
        std::size_t length;
        bool found;
    } cases[] = {{kKeyValueBufferSize, true}, {kKeyValueBufferSize + 1, false}, {5000, false}};
    for (const auto& c : cases) {
        FakeRegistry registry;
        registry.keys[kToolKey]["PATH"] = {kRegSz, std::string(c.length, 'x')};
        std::string value = "stale";
        EXPECT_EQ(GetKeyValue(registry, kHKeyLocalMachine, kToolKey, "PATH", value), c.found) << c.length;
        EXPECT_EQ(value, c.found ? std::string(c.length, 'x') : std::string()) << c.length;
        EXPECT_TRUE(registry.openKeys.empty()) << c.length;
    }
}

TEST(GetKeyValue, MissingKeyOrValueClearsTheText)
{
    struct Case {
        const char* name;
        const char* keyName;
        const char* valueName;
        int closes;
    } cases[] = {
        {"key missing", "SOFTWARE\\Nothing", "PATH", 0},
        {"value missing", kToolKey.c_str(), "NOPE", 1},
    };
    for (const auto& c : cases) {
        FakeRegistry registry;
        registry.keys[kToolKey]["PATH"] = {kRegSz, Text("C:\\x.exe")};
        std::string value = "stale";
        EXPECT_FALSE(GetKeyValue(registry, kHKeyLocalMachine, c.keyName, c.valueName, value)) << c.name;
        EXPECT_EQ(value, "") << c.name;
        EXPECT_EQ(registry.closeCalls, c.closes) << c.name;
        EXPECT_TRUE(registry.openKeys.empty()) << c.name;
    }
}

TEST(GetKeyValue, AsksOnlyForTheRightToRead)
{
    // The fake refuses any right beyond reading, like the local machine keys for a standard user.
    FakeRegistry registry;
    registry.keys[kToolKey]["PATH"] = {kRegSz, Text("C:\\x.exe")};
    std::string value;
    EXPECT_TRUE(GetKeyValue(registry, kHKeyLocalMachine, kToolKey, "PATH", value));
    // Exactly one open is expected, asking for kKeyRead and nothing more.
    EXPECT_EQ(registry.accessAsked, std::vector<std::uint32_t>{kKeyRead});
}

TEST(GetKeyValue, ZeroByteValueFailsAndStillClosesTheKey)
{
    FakeRegistry registry;
    registry.keys[kToolKey]["PATH"] = {kRegSz, ""};
    std::string value;
    // An empty stored value makes GetKeyValue throw ProgramError, yet the key is closed before the
    // exception leaves it.
    EXPECT_THROW(GetKeyValue(registry, kHKeyLocalMachine, kToolKey, "PATH", value), ProgramError);
    EXPECT_TRUE(registry.openKeys.empty());
    EXPECT_EQ(registry.closeCalls, 1);
}

class FakeFiles final : public FileFinder {
public:
    std::set<std::string> existing;
    // mutable so the const OrdinaryFileExists can record every path it is asked about.
    mutable std::vector<std::string> asked;
    bool OrdinaryFileExists(const std::string& path) const override
    {
        asked.push_back(path);
        return existing.count(path) != 0;
    }
};

class FakeLauncher final : public ProgramLauncher {
public:
    bool canStart = true;
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override
    {
        // Every attempt is recorded, failed ones too, so a test sees which programs were tried.
        started.emplace_back(program, arguments);
        // An empty program name fails even when canStart is true.
        return canStart && !program.empty();
    }
};

// The tool key's path is tried first and, once registered, is the only program tried even if it
// will not start; the folder is used only when the tool value is missing or too long for the
// buffer, and only if the file is there. An empty tool value ends the search, a value of another
// type starts an empty program name, and every failure shows the same single message.
TEST(StartSysInfo, StartsTheRegisteredToolOrSaysItIsUnavailable)
{
    const std::string toolPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    const std::string folderTool = "C:\\Shared Tools\\MSINFO32.EXE";
    const StoredValue toolValue{kRegSz, Text(toolPath)};
    const StoredValue folderValue{kRegSz, Text("C:\\Shared Tools")};

    struct Case {
        const char* name;
        std::vector<std::pair<std::string, StoredValue>> values; // key -> its MSINFO value
        bool folderHasTool;
        bool canStart;
        std::vector<std::string> expectedStarts;
        bool expectMessage;
    } cases[] = {
        {"tool path registered, folder key missing", {{kToolKey, toolValue}}, false, true, {toolPath}, false},
        {"tool path wins over the folder",
         {{kToolKey, toolValue}, {kFolderKey, folderValue}},
         true,
         true,
         {toolPath},
         false},
        {"only the folder, without MSINFO32.EXE", {{kFolderKey, folderValue}}, false, true, {}, true},
        {"only the folder, with MSINFO32.EXE", {{kFolderKey, folderValue}}, true, true, {folderTool}, false},
        {"neither registered", {}, false, true, {}, true},
        {"tool that will not start does not fall back to the folder",
         {{kToolKey, toolValue}, {kFolderKey, folderValue}},
         true,
         false,
         {toolPath},
         true},
        {"folder tool that will not start", {{kFolderKey, folderValue}}, true, false, {folderTool}, true},
        {"overlong tool path counts as missing",
         {{kToolKey, {kRegSz, std::string(kKeyValueBufferSize + 1, 'x')}}, {kFolderKey, folderValue}},
         true,
         true,
         {folderTool},
         false},
        {"empty tool value stops the search",
         {{kToolKey, {kRegSz, ""}}, {kFolderKey, folderValue}},
         true,
         true,
         {},
         true},
        {"tool value of another type starts nothing", {{kToolKey, {kRegBinary, "\x01"}}}, false, true, {""}, true},
    };
    for (const auto& c : cases) {
        FakeRegistry registry;
        for (const auto& [key, value] : c.values) {
            // The tool key's value is named "PATH", the folder key's "MSINFO".
            registry.keys[key][key == kToolKey ? "PATH" : "MSINFO"] = value;
        }
        FakeFiles files;
        if (c.folderHasTool) {
            files.existing.insert(folderTool);
        }
        FakeLauncher launcher;
        launcher.canStart = c.canStart;
        std::vector<std::string> messages;
        // StartSysInfo gets the registry, file finder, launcher and a message callback together;
        // messages collects what it would show.
        StartSysInfo({registry, files, launcher, [&](const std::string& text) { messages.push_back(text); }});

        std::vector<std::string> programs;
        for (const auto& [program, arguments] : launcher.started) {
            programs.push_back(program);
            // The tool is always started without arguments.
            EXPECT_TRUE(arguments.empty()) << c.name;
        }
        EXPECT_EQ(programs, c.expectedStarts) << c.name;
        EXPECT_EQ(messages, c.expectMessage ? std::vector<std::string>{"System Information Is Unavailable At This Time"}
                                            : std::vector<std::string>{})
            << c.name;
        // Whichever way a case goes, every key opened is closed again.
        EXPECT_TRUE(registry.openKeys.empty()) << c.name;
    }
}

TEST(StartSysInfo, LooksForTheToolUnderTheRegisteredFolder)
{
    FakeRegistry registry;
    registry.keys[kFolderKey]["MSINFO"] = {kRegSz, Text("D:\\Shared")};
    FakeFiles files;
    FakeLauncher launcher;
    StartSysInfo({registry, files, launcher, [](const std::string&) {}});
    // The tool's file name is joined to the registered folder with a backslash, and only that one
    // path is checked.
    EXPECT_EQ(files.asked, std::vector<std::string>{"D:\\Shared\\MSINFO32.EXE"});
}

} // namespace
