// SPDX-License-Identifier: MIT
#include "main_window/report_commands.h"

#include "common/program_error.h"

#include "common/recording_ui.h"

#include <gtest/gtest.h>

using namespace rowstaking;
using rowstaking::testing::ReadWholeFile;
using rowstaking::testing::RecordingUi;
using rowstaking::testing::TempFolder;

namespace {

// For example, At(1100, "1") gives PointNumber "1100/1", StationText "1100", StationValue 1100 and
// StationSuffix "1". The station is truncated to an int for both texts.
StakePoint At(double station, std::string suffix, std::string number = {})
{
    StakePoint p;
    p.PointNumber = number.empty() ? std::to_string(static_cast<int>(station)) + "/" + suffix : std::move(number);
    p.StationText = std::to_string(static_cast<int>(station));
    p.StationValue = station;
    p.StationSuffix = std::move(suffix);
    return p;
}

/// Points of suffix group 1 at 1000, 1100, 1200 and of group 2 at 1050, 1150, in report order.
PointArrays WorkedExample()
{
    // Five points in report order, so the last index is 4.
    PointArrays points;
    points.SelectedPoints = {At(1000, "1"), At(1100, "1"), At(1200, "1"), At(1050, "2"), At(1150, "2")};
    points.LastPointIndex = 4;
    return points;
}

// Joins the first n point numbers with single blanks, giving "" when n is 0. ReportPoints must
// hold at least n entries.
std::string Rows(const PointArrays& points, std::int16_t n)
{
    std::string rows;
    for (std::int16_t i = 0; i < n; ++i)
        rows += (rows.empty() ? "" : " ") + points.ReportPoints[static_cast<std::size_t>(i)].PointNumber;
    return rows;
}

// Ticks both master boxes and every element box.
SelectionChoice AllBoxes()
{
    SelectionChoice choice;
    choice.MasterBoxes = {1, 1};
    choice.ElementBoxes.fill(1);
    return choice;
}

} // namespace

TEST(FillReportRows, WorkedExample)
{
    PointArrays points = WorkedExample();
    std::int16_t n = 0;
    // From 1100 in group '1' to 1100 in group '2'. Group 1 keeps stations of 1100 and up (1100,
    // 1200), and group 2 keeps stations up to 1100 (1050), so 3 rows. PointIndex 5 shows that all
    // five points were visited.
    FillReportRows(points, {"1100 1", "1100 2", 1}, n, ".");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Rows(points, n), "1100/1 1200/1 1050/2");
    EXPECT_EQ(points.PointIndex, 5);
    const StakePoint& row = points.ReportPoints[0];
    EXPECT_EQ(row.StationText, "1100 1") << "the row's station carries a blank and the suffix";
    EXPECT_EQ(row.StationSuffix, "");
}

// A point passes when its suffix character lies between the From and To characters. In the From
// group its station must be at least the From number, in the To group at most the To number, and
// groups strictly between are taken whole. For example, "1200 0" to "0 3" takes groups 1 and 2
// whole.
TEST(FillReportRows, RangeTexts)
{
    const struct {
        const char* name;
        const char* from;
        const char* to;
        const char* rows;
    } cases[] = {
        {"offered defaults take every point", "1000 1", "1150 2", "1000/1 1100/1 1200/1 1050/2 1150/2"},
        {"From character after To character", "100 2", "200 1", ""},
        {"one group, both limits", "1050 1", "1100 1", "1100/1"},
        {"group strictly between is taken whole", "1200 0", "0 3", "1000/1 1100/1 1200/1 1050/2 1150/2"},
        {"trailing blanks do not matter", "1100 1   ", "1100 2  ", "1100/1 1200/1 1050/2"},
        {"limits are inclusive", "1200 1", "1050 2", "1200/1 1050/2"},
        {"no point passes the character test, no number read", "abc 7", "xyz 8", ""},
        {"letters differ from digits by code", "1000 A", "1000 a", ""},
    };
    // Each case starts from a fresh copy, because FillReportRows changes the points it is given.
    for (const auto& c : cases) {
        PointArrays points = WorkedExample();
        std::int16_t n = 0;
        FillReportRows(points, {c.from, c.to, 1}, n, ".");
        EXPECT_EQ(Rows(points, n), c.rows) << c.name;
    }
}

// failsAt is the PointIndex at which the ProgramError leaves the loop. Where a number is read
// depends on which point first passes the character test.
TEST(FillReportRows, NumbersThatCannotBeRead)
{
    const struct {
        const char* name;
        const char* from;
        const char* to;
        std::int32_t failsAt;
    } cases[] = {
        {"From without a blank", "1100.1", "1150 2", 0}, // its last character 1 is the From character
        {"From in plus notation", "11+00 1", "1150 2", 0},
        {"From with a leading blank", " 1100 1", "1150 2", 0},
        {"To without a blank, read for the first point that passes", "1000 1", "1150.2", 0},
        {"From empty", "", "1150 2", 0},
        {"only group 2 passes", "1000 2", "x2", 3},
    };
    for (const auto& c : cases) {
        PointArrays points = WorkedExample();
        std::int16_t n = 0;
        EXPECT_THROW(FillReportRows(points, {c.from, c.to, 1}, n, "."), ProgramError) << c.name;
        // n stays 0, so rows gathered before the error are not counted.
        EXPECT_EQ(points.PointIndex, c.failsAt) << c.name;
        EXPECT_EQ(n, 0) << c.name;
    }
}

namespace {

// Writes the raw file S123.TXT into a temporary folder and records it as the run's raw file; the
// report is expected beside it as S123.row.
struct CommandFixture {
    TempFolder folder;
    RunState state;
    RecordingUi ui;
    FixedLocale locale{{2001, 10, 16}};

    explicit CommandFixture(const std::string& raw)
    {
        state.Details.RawFileName = folder.write("S123.TXT", raw);
        state.Details.ProjectName = "P";
    }
    std::filesystem::path report() const { return folder.path() / "S123.row"; }
};

// Three CRLF-ended points in plus notation. 10+00 1 and 12+50 1 become the offered range "1000 1"
// to "1250 1".
const std::string kRaw = "1,incremt,ML,10+00 1,-5,100,200,New ROW\r\n"
                         "2,incremt,ML,11+00 1,5,110,210,New ROW\r\n"
                         "3,incremt,ML,12+50 1,0,120,220,New ROW\r\n";

} // namespace

TEST(CreateReportCommand, DefaultRangeWritesEveryPointAndOpensTheViewer)
{
    CommandFixture f(kRaw);
    // The default range is offered once and accepted. The command completes without a message,
    // opens exactly the report, and leaves busy off.
    EXPECT_EQ(CreateReportCommand(f.state, AllBoxes(), f.ui, f.locale), CommandResult::Completed);
    ASSERT_EQ(f.ui.offeredRanges.size(), 1u);
    EXPECT_EQ(f.ui.offeredRanges[0], std::make_pair(std::string("1000 1"), std::string("1250 1")));
    EXPECT_TRUE(f.ui.messages.empty()) << ::testing::PrintToString(f.ui.messages);
    EXPECT_EQ(f.ui.opened, std::vector<std::string>{f.report().string()});
    EXPECT_EQ(f.state.Points.LastPointIndex, 2);
    const std::string text = ReadWholeFile(f.report());
    EXPECT_NE(text.find("3        12+50 1"), std::string::npos) << text;
    EXPECT_FALSE(f.ui.busy);
}

TEST(CreateReportCommand, NothingTickedOpensNothing)
{
    CommandFixture f("");
    // The raw file points nowhere, yet only the selection message appears and busy never changes,
    // so nothing is imported when no box is ticked.
    f.state.Details.RawFileName = (f.folder.path() / "does-not-exist.txt").string();
    EXPECT_EQ(CreateReportCommand(f.state, SelectionChoice{}, f.ui, f.locale), CommandResult::Stopped);
    EXPECT_EQ(f.ui.messages, std::vector<std::string>{" Select from proposed or existing ROW"});
    EXPECT_EQ(f.ui.busyChanges, 0) << "no import, no pointer change";
}

TEST(CreateReportCommand, CancelInTheRangeDialogEndsQuietly)
{
    CommandFixture f(kRaw);
    // A reset answer stands for Cancel in the range dialog: the command stops with no message, no
    // report and nothing opened.
    f.ui.rangeAnswer.reset();
    EXPECT_EQ(CreateReportCommand(f.state, AllBoxes(), f.ui, f.locale), CommandResult::Stopped);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(f.report()));
    EXPECT_TRUE(f.ui.opened.empty());
}

TEST(CreateReportCommand, ImportThatStopsRestoresThePointer)
{
    // The extra blank line at the end makes the import stop. Busy is restored and the range dialog
    // is never offered.
    CommandFixture f(kRaw + "\r\n");
    EXPECT_EQ(CreateReportCommand(f.state, AllBoxes(), f.ui, f.locale), CommandResult::Stopped);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_FALSE(f.ui.busy);
    EXPECT_TRUE(f.ui.offeredRanges.empty());
}

TEST(CreateReportCommand, UnreadableFromTextStopsWithTheCommandsMessage)
{
    CommandFixture f(kRaw);
    // The raw file accepts plus notation, but the From text in the range dialog does not, so
    // reading it throws.
    f.ui.rangeAnswer = RecordingUi::RangeAnswer{"11+00 1", std::nullopt};
    EXPECT_EQ(CreateReportCommand(f.state, AllBoxes(), f.ui, f.locale), CommandResult::Stopped);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    // The message is matched exactly as spelled, including "occured" with no blank before it.
    EXPECT_TRUE(f.ui.messages[0].starts_with(" Program Error : Type mismatch in the From station '11+00 1'"))
        << f.ui.messages[0];
    EXPECT_TRUE(f.ui.messages[0].ends_with("occured in cmdCreateReport_click")) << f.ui.messages[0];
    EXPECT_EQ(f.ui.messages[0].find(" occured"), std::string::npos) << "no blank before 'occured' here";
    EXPECT_FALSE(std::filesystem::exists(f.report()));
    EXPECT_TRUE(f.ui.opened.empty());
    EXPECT_FALSE(f.ui.busy) << "the pointer is restored after a failure";
    // LastPointIndex keeps the 2 set by the import even though the report step failed.
    EXPECT_EQ(f.state.Points.LastPointIndex, 2) << "keeps the import's value";
}

TEST(CreateReportCommand, RangeThatSelectsNothingWritesTheHeaderOnly)
{
    CommandFixture f(kRaw);
    f.ui.rangeAnswer = RecordingUi::RangeAnswer{"100 2", "200 1"};
    EXPECT_EQ(CreateReportCommand(f.state, AllBoxes(), f.ui, f.locale), CommandResult::Completed);
    // No point passes, so LastPointIndex is -1. PointIndex 3 shows that all three points were
    // still visited.
    EXPECT_EQ(f.state.Points.LastPointIndex, -1);
    EXPECT_EQ(f.state.Points.PointIndex, 3);
    // The report still gets its header, ending with the ELEMENT line and a blank line, and is
    // still opened.
    EXPECT_TRUE(ReadWholeFile(f.report()).ends_with("ELEMENT\r\n\r\n"));
    EXPECT_EQ(f.ui.opened.size(), 1u);
}
