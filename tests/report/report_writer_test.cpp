// SPDX-License-Identifier: MIT
#include "report/report_writer.h"

#include "common/recording_ui.h"

#include <gtest/gtest.h>

using namespace rowstaking;
using rowstaking::testing::ReadWholeFile;
using rowstaking::testing::RecordingUi;
using rowstaking::testing::TempFolder;

namespace {

// Builds a StakePoint from the six fields that one report row prints.
StakePoint Row(std::string number, std::string station, double offset, double x, double y, std::string element)
{
    StakePoint p;
    p.PointNumber = std::move(number);
    p.StationText = std::move(station);
    p.Offset = offset;
    p.XCoord = x;
    p.YCoord = y;
    p.Element = std::move(element);
    return p;
}

// Splits the report on CR LF. The text must end with CR LF, so the last line is complete and no
// empty entry is added after it. Blank lines inside the report come out as empty strings.
std::vector<std::string> ReportLines(const ReportDetails& details, const PointArrays& points,
                                     const LocaleFacts& locale)
{
    const std::string text = ReportText(details, points, locale);
    EXPECT_TRUE(text.ends_with("\r\n"));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

PointArrays Rows(std::vector<StakePoint> rows)
{
    PointArrays points;
    // LastPointIndex is one less than the row count, so an empty list gives -1.
    points.LastPointIndex = static_cast<std::int32_t>(rows.size()) - 1;
    points.ReportPoints = std::move(rows);
    return points;
}

} // namespace

TEST(ReportFileNameFor, BesideTheRawFileCutAtTheFileNamesFirstDot)
{
    const struct {
        const char* raw;
        const char* report;
    } cases[] = {
        {"S123.TXT", "S123.row"},
        {"/home/survey/S123.TXT", "/home/survey/S123.row"},
        {"/home/j.smith/jobs/S123.TXT", "/home/j.smith/jobs/S123.row"},
        {"./data/S123.csv", "./data/S123.row"},
        {"DATA.V2/PTS.TXT", "DATA.V2/PTS.row"},
        {"/jobs/pts.v1.txt", "/jobs/pts.row"},
        {"/jobs/RAWFILE", "/jobs/RAWFILE.row"},
        {"/jobs.2026/RAWFILE", "/jobs.2026/RAWFILE.row"},
        {"RAWFILE", "RAWFILE.row"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportFileNameFor(c.raw), c.report) << c.raw;
}

TEST(ReportLines, HeaderHeadingAndRowLayout)
{
    ReportDetails details{"I-95", "C-77", "Pat", "x.txt", "ML-1", ""};
    const auto lines = ReportLines(details,
                                   Rows({Row("7", "10+50.00 1", -33.5, 512345.25, 98765.125, "New ROW"),
                                         Row("12345678901", "1+00 2", 0, -0.0, 1e-3, "New Minimum ROW Line")}),
                                   FixedLocale({2001, 10, 16}));
    // Forty-six spaces separate each left-hand header field from its right-hand text. The operator
    // line keeps them even with no text after them.
    const std::string b46(46, ' ');
    const std::vector<std::string> expected = {
        std::string(42, ' ') + "ROW STAKING REPORT",
        "",
        "Project Name: I-95" + b46 + "STATE OF KORVALIA",
        "Control Number: C-77" + b46 + "Date: October 16 2001",
        "Operator Name: Pat" + b46,
        "Active Alignment: ML-1",
        "",
        "",
        "PointNumber        STATION           OFFSET        X_COORD          Y_COORD        ELEMENT",
        "",
        "7     10+50.00 1            -33.5      512345.25        98765.125        New ROW",
        "12345678901         1+00 2                0              0            0.001   New Minimum ROW Line",
    };
    EXPECT_EQ(lines, expected);
    // The title line is 42 spaces plus 18 characters, 60 in all. The heading line is 90 characters
    // and the short row for point 7 is 80.
    EXPECT_EQ(lines[0].size(), 60u);
    EXPECT_EQ(lines[8].size(), 90u);
    EXPECT_EQ(lines[10].size(), 80u);
    // An 11-character point number puts every field under its heading.
    for (const char* heading : {"STATION", "OFFSET", "X_COORD", "Y_COORD"}) {
        const std::size_t rightEdge = lines[8].find(heading) + std::string(heading).size();
        EXPECT_NE(lines[11][rightEdge - 1], ' ') << heading;
        EXPECT_EQ(lines[11][rightEdge], ' ') << heading;
    }
}

// Empty details still keep the labels and the 46-space padding. The locale separator "," prints
// -2.25 as -2,25.
TEST(ReportLines, EmptyDetailsAndLocaleSeparator)
{
    const auto lines = ReportLines(ReportDetails{}, Rows({Row("1", "1+00 1", -2.25, 3, 4, "x")}),
                                   FixedLocale({2026, 1, 5}, ","));
    EXPECT_EQ(lines[2], "Project Name: " + std::string(46, ' ') + "STATE OF KORVALIA");
    EXPECT_EQ(lines[4], "Operator Name: " + std::string(46, ' '));
    EXPECT_EQ(lines[5], "Active Alignment: ");
    EXPECT_NE(lines[3].find("Date: January 5 2026"), std::string::npos);
    EXPECT_NE(lines[10].find("-2,25"), std::string::npos) << lines[10];
}

// A 5000-byte file already holds the report name, and it must be replaced, not appended to.
TEST(StoreReport, WritesCrLfLinesAndReplacesAnOldReport)
{
    TempFolder folder;
    ReportDetails details;
    details.RawFileName = folder.write("S123.TXT", "raw");
    folder.write("S123.row", std::string(5000, 'x'));
    RecordingUi ui;
    ASSERT_TRUE(StoreReport(details, Rows({}), ui, FixedLocale()));
    EXPECT_EQ(details.ReportFileName, (folder.path() / "S123.row").string());
    const std::string text = ReadWholeFile(details.ReportFileName);
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    // With no rows the file holds exactly ten CR LF-terminated header lines.
    EXPECT_EQ(lines, 10u) << "no rows: exactly the ten header lines";
    EXPECT_TRUE(text.ends_with("ELEMENT\r\n\r\n"));
    // The first line feed comes right after a carriage return.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "every line ends CR LF";
    EXPECT_TRUE(ui.messages.empty());
    // The busy state is cleared again after a successful write.
    EXPECT_FALSE(ui.busy);
}

TEST(StoreReport, FailureIsReportedAndTheNameKept)
{
    TempFolder folder;
    const struct {
        const char* name;
        std::string raw;
    } cases[] = {
        {"folder does not exist", (folder.path() / "missing" / "S1.TXT").string()},
        {"report name taken by a folder", (folder.path() / "S2.TXT").string()},
    };
    // A folder named S2.row takes the report's place, so creating the file fails.
    std::filesystem::create_directory(folder.path() / "S2.row");
    for (const auto& c : cases) {
        ReportDetails details;
        details.RawFileName = c.raw;
        RecordingUi ui;
        EXPECT_FALSE(StoreReport(details, Rows({}), ui, FixedLocale())) << c.name;
        ASSERT_EQ(ui.messages.size(), 1u) << c.name;
        EXPECT_TRUE(ui.messages[0].starts_with("Program Error : Cannot create the report file '")) << ui.messages[0];
        EXPECT_TRUE(ui.messages[0].ends_with(" occured in StoreReport")) << ui.messages[0];
        // The derived report name is stored even when the write fails.
        EXPECT_EQ(details.ReportFileName, ReportFileNameFor(c.raw)) << c.name;
        EXPECT_FALSE(ui.busy) << c.name;
    }
}
