// SPDX-License-Identifier: MIT
// End-to-end cases: each folder under tests/cases holds a raw data file, the command line and
// the expected report, run through the CLI in-process with the date pinned to October 16 2001.
//
//   command          line 1: the raw data file, relative to the case folder; further lines:
//                    one argument each, exactly as typed (blanks kept)
//   expected/        every file the run must produce, at its path relative to the case folder
//   expected_stderr  the messages (optional; default none)
//   expected_status  the exit status (optional; default 0)
//
// ROWSTAKING_UPDATE_CASES=1 rewrites the expected files from what the run produces.
#include "cli/cli_run.h"

#include "common/recording_ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

using namespace rowstaking;
using rowstaking::testing::ReadWholeFile;
using rowstaking::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

const fs::path kCases = ROWSTAKING_CASES_DIR;

bool IsCaseControlFile(const fs::path& relative)
{
    const std::string first = relative.begin()->string();
    return first == "command" || first == "expected" || first.starts_with("expected_");
}

std::set<fs::path> FilesUnder(const fs::path& root)
{
    std::set<fs::path> files;
    if (fs::exists(root))
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), root));
    return files;
}

std::vector<std::string> CaseNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCases))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CliCase : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(CliCase, ProducesTheExpectedReport)
{
    const fs::path caseDir = kCases / GetParam();
    const bool update = std::getenv("ROWSTAKING_UPDATE_CASES") != nullptr;

    std::istringstream command(ReadWholeFile(caseDir / "command"));
    std::string rawFile;
    ASSERT_TRUE(std::getline(command, rawFile)) << "the command file names the raw data file";
    std::vector<std::string> arguments;
    for (std::string line; std::getline(command, line);)
        arguments.push_back(line);

    TempFolder work;
    std::set<fs::path> inputs;
    for (const auto& file : FilesUnder(caseDir))
        if (!IsCaseControlFile(file)) {
            fs::create_directories((work.path() / file).parent_path());
            fs::copy_file(caseDir / file, work.path() / file);
            inputs.insert(file);
        }
    arguments.push_back((work.path() / rawFile).string());

    std::ostringstream out, err;
    const int status = RunCli(arguments, out, err, FixedLocale({2001, 10, 16}));

    std::set<fs::path> produced;
    for (const auto& file : FilesUnder(work.path()))
        if (!inputs.contains(file))
            produced.insert(file);

    if (update) {
        fs::remove_all(caseDir / "expected");
        for (const auto& file : produced) {
            fs::create_directories((caseDir / "expected" / file).parent_path());
            fs::copy_file(work.path() / file, caseDir / "expected" / file);
        }
        std::ofstream(caseDir / "expected_stderr", std::ios::binary) << err.str();
        std::ofstream(caseDir / "expected_status") << status << '\n';
        GTEST_SKIP() << "expected files rewritten";
    }

    const fs::path statusFile = caseDir / "expected_status";
    const int expectedStatus = fs::exists(statusFile) ? std::stoi(ReadWholeFile(statusFile)) : 0;
    EXPECT_EQ(status, expectedStatus);
    const fs::path stderrFile = caseDir / "expected_stderr";
    EXPECT_EQ(err.str(), fs::exists(stderrFile) ? ReadWholeFile(stderrFile) : std::string());

    const std::set<fs::path> expected = FilesUnder(caseDir / "expected");
    EXPECT_EQ(produced, expected) << "the run writes exactly the expected files, where expected";
    for (const auto& file : expected) {
        if (produced.contains(file)) {
            EXPECT_EQ(ReadWholeFile(work.path() / file), ReadWholeFile(caseDir / "expected" / file)) << file;
        }
    }
    if (status == 0 && expected.size() == 1) {
        EXPECT_EQ(out.str(), (work.path() / *expected.begin()).string() + "\n") << "stdout names the report";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliCase, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });
