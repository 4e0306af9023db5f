// SPDX-License-Identifier: MIT
#include "about/system_info_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace rowstaking;

namespace {

class DiskFileFinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own folder named after it, and remove_all clears what an earlier
        // aborted run left there.
        m_folder =
            std::filesystem::temp_directory_path() /
            ("rowstaking_finder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        // A folder with a file-like name and a file whose name differs only by a leading dot, so
        // the test shows neither counts as the file.
        std::filesystem::create_directories(m_folder / "MSINFO32.DIR");
        std::ofstream(m_folder / "MSINFO32.EXE") << "x";
        std::ofstream(m_folder / ".MSINFO32.EXE") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string In(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_F(DiskFileFinderTest, FindsOnlyAnOrdinaryFileOfExactlyThatName)
{
    // Wildcard names must be taken literally, and a path through a missing folder or an empty path
    // must give false rather than fail.
    struct Case {
        std::string path;
        bool found;
    } cases[] = {
        {In("MSINFO32.EXE"), true},
        {In("MSINFO32.DIR"), false},
        {In(".MSINFO32.EXE"), false},
        {In("MSINFO*.EXE"), false},
        {In("MSINFO??.EXE"), false},
        {In("MISSING.EXE"), false},
        {In("no such folder/MSINFO32.EXE"), false},
        {"", false},
    };
    const DiskFileFinder finder;
    for (const auto& c : cases) {
        EXPECT_EQ(finder.OrdinaryFileExists(c.path), c.found) << c.path;
    }
}

#ifndef _WIN32
TEST(SystemRegistry, FindsNothingWithoutAWindowsRegistry)
{
    const auto registry = MakeSystemRegistry();
    RegistryKey key = 0;
    // Without a Windows registry, opening any key fails, so the result is anything but
    // kRegistrySuccess.
    EXPECT_NE(registry->OpenKey(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", kKeyRead, key),
              kRegistrySuccess);
}
#endif

} // namespace
