// SPDX-License-Identifier: MIT
#include "cli/cli_run.h"

#include "import/element_types.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace rowstaking;

// Each case must make RunCli return 2, write nothing to standard output and put a message on
// standard error that contains the given text. The check is a substring search, so the wording
// around the quoted part can change freely.
TEST(CliOptions, UsageErrorsExitWithTwo)
{
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* mentions;
    } cases[] = {
        {"no raw file", {"--all-proposed"}, "no raw data file"},
        {"two raw files", {"a.txt", "b.txt"}, "more than one"},
        {"unknown option", {"--colour", "a.txt"}, "unknown option --colour"},
        {"missing value", {"a.txt", "--from"}, "--from needs a value"},
        {"unknown element", {"--element", "New Row Line", "a.txt"}, "unknown element type 'New Row Line'"},
        {"value on a flag", {"--all-existing=yes", "a.txt"}, "takes no value"},
        {"empty pdf name", {"--pdf", "", "a.txt"}, "--pdf needs a file name"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        // FixedLocale() is used with its default date, since the run stops at the arguments.
        EXPECT_EQ(RunCli(c.arguments, out, err, FixedLocale()), 2) << c.name;
        EXPECT_NE(err.str().find(c.mentions), std::string::npos) << c.name << ": " << err.str();
        EXPECT_EQ(out.str(), "") << c.name;
    }
}

// Both requests exit with 0 and write to standard output. The help text is checked only for its
// usage line and for one element type name, quoted as it must be typed.
TEST(CliOptions, HelpAndVersion)
{
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"--help"}, out, err, FixedLocale()), 0);
    EXPECT_NE(out.str().find("Usage: rowstaking-cli [OPTIONS] RAWFILE"), std::string::npos);
    EXPECT_NE(out.str().find("\"New Minimum ROW Line\""), std::string::npos) << "lists the element types";
    std::ostringstream version;
    EXPECT_EQ(RunCli({"--version"}, version, err, FixedLocale()), 0);
    // The version line is compared whole, including its newline.
    EXPECT_EQ(version.str(), "rowstaking-cli 1.0.0\n");
}

// ParseCliArguments only fills CliOptions and returns what was asked for; when it fails, its
// message is in error, streamed here so a failure shows it.
TEST(CliOptions, ParsesDetailsBoxesAndRange)
{
    CliOptions options;
    std::string error;
    // Three forms are mixed here: a value as the next argument, an option=value pair, and "--",
    // after which an argument that starts with dashes is taken as the raw file name.
    ASSERT_EQ(ParseCliArguments({"--project", " Route 9 ", "--method=end points", "--element", "existing EASE",
                                 "--all-proposed", "--from", " 100 1 ", "--", "  --odd name.txt  "},
                                options, error),
              CliRequest::Run)
        << error;
    EXPECT_EQ(options.ProjectName, " Route 9 ") << "details are stored exactly as given";
    EXPECT_EQ(options.Choice.SelectionMethod, "end points");
    EXPECT_EQ(options.From, " 100 1 ");
    EXPECT_FALSE(options.To.has_value());
    // Only the raw file name loses its outer blanks; the project name and the start station are
    // kept with theirs.
    EXPECT_EQ(options.RawFile, "--odd name.txt") << "blanks around the file name are removed";
    // The first master box stays at 0; --all-proposed sets the second.
    EXPECT_EQ(options.Choice.MasterBoxes, (std::array<int, 2>{0, 1}));
    for (std::size_t row = 0; row < kElementTypes.size(); ++row) {
        // A row is ticked if --all-proposed covers it, being in the proposed group, or if it is
        // the chkEE row that the --element text selects, written here in different letter case.
        const bool expected = kElementTypes[row].group == ElementGroup::Proposed || kElementTypes[row].control == "chkEE";
        EXPECT_EQ(options.Choice.ElementBoxes[row], expected ? 1 : 0) << kElementTypes[row].control;
    }
}
