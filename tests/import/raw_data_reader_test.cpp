// SPDX-License-Identifier: MIT
#include "import/raw_data_reader.h"
#include "import/station_notation.h"

#include "common/recording_ui.h"

#include <gtest/gtest.h>

using namespace rowstaking;
using rowstaking::testing::OpenFileCount;
using rowstaking::testing::RecordingUi;
using rowstaking::testing::TempFolder;

namespace {

// Tests the raw data reader: StaToD turning a station with '+' into a number, ReadDataLine
// splitting one comma line into a StakePoint, and CreateReport reading whole files. Import ticks
// both masters and every element box so the element filter lets each point through, writes the
// text to S123.TXT in a temporary folder and runs CreateReport. A failed import is expected to
// give result 1 and exactly one message that starts with "Program Error : " and ends with kEnd,
// with the busy pointer still set and the file closed again.
const std::string kEnd = " occured in CreateReport";

struct Import {
    RecordingUi ui;
    ReportDetails details;
    PointArrays points;
    SelectionChoice choice;
    std::int16_t result = -1;

    Import() { choice.MasterBoxes = {1, 1}, choice.ElementBoxes.fill(1); }

    std::int16_t run(const std::string& content)
    {
        TempFolder folder;
        details.RawFileName = folder.write("S123.TXT", content);
        result = CreateReport(details, points, choice, ui, FixedLocale());
        return result;
    }
};

} // namespace

// The first '+' is deleted and the rest read as a number: "12+34.56" becomes 1234.56, "-1+00"
// becomes -100 and "12+" becomes 12.
TEST(StaToD, DeletesTheFirstPlus)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"12+34.56", 1234.56}, {"12+5", 125}, {"+50", 50}, {"12+", 12}, {"-1+00", -100}};
    for (const auto& c : cases) {
        RecordingUi ui;
        EXPECT_DOUBLE_EQ(StaToD(c.text, ui, "."), c.expected) << c.text;
        EXPECT_TRUE(ui.messages.empty()) << c.text;
    }
}

// A station without '+' fails here, and so does "1+2+3", which is still "12+3" once its first '+'
// is gone; each failure gives 0 and one message, with a leading blank, that names the station.
TEST(StaToD, FailureShowsItsMessageOnceAndGivesZero)
{
    for (const char* text : {"1234.56", "12+3a", "+", "1+2+3"}) {
        RecordingUi ui;
        EXPECT_EQ(StaToD(text, ui, "."), 0) << text;
        ASSERT_EQ(ui.messages.size(), 1u) << text;
        EXPECT_TRUE(ui.messages[0].starts_with(" Program Error : ")) << ui.messages[0];
        EXPECT_TRUE(ui.messages[0].ends_with(" occured in StaToD")) << ui.messages[0];
        EXPECT_NE(ui.messages[0].find(text), std::string::npos) << "the message names the station: " << ui.messages[0];
    }
}

// Point number and kind keep their blanks; the station field is trimmed and split at its first
// blank, the suffix keeping the further blank before its digit; the element is everything after
// the seventh comma, trimmed, commas included.
TEST(ReadDataLine, FieldRules)
{
    RecordingUi ui;
    StakePoint p;
    ReadDataLine(" 7 , incremt ,CL 1,  12+34.56  1  , -33.5 ,512345.25,98765.125,  New ROW, north side  ", 3, p, ui,
                 ".");
    EXPECT_EQ(p.PointNumber, " 7 ");
    EXPECT_EQ(p.PointKind, " incremt ");
    EXPECT_EQ(p.Alignment, "CL 1");
    EXPECT_EQ(p.StationText, "12+34.56");
    EXPECT_EQ(p.StationSuffix, " 1") << "two blanks before the suffix keep one in it";
    EXPECT_DOUBLE_EQ(p.StationValue, 1234.56);
    EXPECT_DOUBLE_EQ(p.Offset, -33.5);
    EXPECT_DOUBLE_EQ(p.XCoord, 512345.25);
    EXPECT_DOUBLE_EQ(p.YCoord, 98765.125);
    EXPECT_EQ(p.Element, "New ROW, north side") << "commas inside the element belong to it";

    StakePoint plain;
    // Unlike StaToD, the reader takes a station without '+' as a plain number.
    ReadDataLine("8,endpont,CL1,1234.56 1,0,1,2,", 4, plain, ui, ".");
    EXPECT_DOUBLE_EQ(plain.StationValue, 1234.56) << "a station without '+' is read as a number";
    EXPECT_EQ(plain.Element, "") << "a line that ends after its seventh comma has an empty element";
    EXPECT_TRUE(ui.messages.empty());
}

TEST(CreateReport, EveryFailureKindReportsWhatAndWhereAndClosesTheFile)
{
    const struct {
        const char* name;
        const char* secondLine;
        const char* mentions;
    } cases[] = {
        {"too few commas", "2,incremt,CL1,10+00 1,0,1,2", "line 2"},
        {"station without suffix", "2,incremt,CL1,10+00,0,1,2,New ROW", "station field on line 2"},
        {"station of blanks only", "2,incremt,CL1,   ,0,1,2,New ROW", "line 2"},
        {"empty station", "2,incremt,CL1,,0,1,2,New ROW", "line 2"},
        {"station suffix only blanks", "2,incremt,CL1,1000    ,0,1,2,New ROW", "line 2"},
        {"station not a number", "2,incremt,CL1,10A 1,0,1,2,New ROW", "'10A'"},
        {"offset not a number", "2,incremt,CL1,10+00 1,abc,1,2,New ROW", "Type mismatch in the offset field on line 2: 'abc'"},
        {"empty offset", "2,incremt,CL1,10+00 1,,1,2,New ROW", "offset field on line 2"},
        {"X nan", "2,incremt,CL1,10+00 1,0,nan,2,New ROW", "X field on line 2"},
        {"Y hex", "2,incremt,CL1,10+00 1,0,1,0x1F,New ROW", "Y field on line 2"},
        {"Y too large", "2,incremt,CL1,10+00 1,0,1,1e999,New ROW", "Overflow in the Y field on line 2"},
        {"offset trailing junk", "2,incremt,CL1,10+00 1,5ft,1,2,New ROW", "'5ft'"},
    };
    // Counted once before the loop, so a file left open by any case shows up as a changed count.
    const int filesBefore = OpenFileCount();
    for (const auto& c : cases) {
        Import import;
        EXPECT_EQ(import.run(std::string("1,incremt,CL1,9+00 1,0,1,2,New ROW\r\n") + c.secondLine + "\r\n"), 1)
            << c.name;
        ASSERT_EQ(import.ui.messages.size(), 1u) << c.name;
        const std::string& message = import.ui.messages[0];
        EXPECT_TRUE(message.starts_with("Program Error : ")) << message;
        EXPECT_TRUE(message.ends_with(kEnd)) << message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << c.name << ": " << message;
        // After a failure busy stays set; only a successful import clears it, as the blank line
        // cases show.
        EXPECT_TRUE(import.ui.busy) << "the command restores the pointer, not the import";
        EXPECT_EQ(OpenFileCount(), filesBefore) << c.name << ": the raw data file is closed";
    }
}

TEST(CreateReport, FilesThatCannotBeOpened)
{
    TempFolder folder;
    const struct {
        const char* name;
        std::string path;
        const char* mentions;
    } cases[] = {
        {"nothing chosen", "", "No raw data file"},
        {"missing", (folder.path() / "missing.txt").string(), "File not found"},
        {"a folder", folder.path().string(), "is a folder"},
    };
    for (const auto& c : cases) {
        Import import;
        import.details.RawFileName = c.path;
        EXPECT_EQ(CreateReport(import.details, import.points, import.choice, import.ui, FixedLocale()), 1) << c.name;
        ASSERT_EQ(import.ui.messages.size(), 1u) << c.name;
        EXPECT_NE(import.ui.messages[0].find(c.mentions), std::string::npos) << import.ui.messages[0];
        EXPECT_TRUE(import.ui.messages[0].starts_with("Program Error : ")) << import.ui.messages[0];
        EXPECT_TRUE(import.ui.messages[0].ends_with(kEnd)) << import.ui.messages[0];
    }
}

// A blank line, or one of blanks only, ends the import with no message. One line break at the end
// still gives 0, but a blank line before the end gives 1 with busy left set. In the middle it
// stops the reader before the bad station on the next line, so ActiveAlignment stays "A".
TEST(CreateReport, BlankLineEndsTheImportWithoutAMessage)
{
    const struct {
        const char* name;
        const char* content;
        std::int16_t result;
        const char* alignment;
    } cases[] = {
        {"one line break at the end", "1,incremt,A,10+00 1,0,1,2,New ROW\r\n2,incremt,B,11+00 1,0,1,2,New ROW\r\n", 0,
         "B"},
        {"two line breaks at the end", "1,incremt,A,10+00 1,0,1,2,New ROW\r\n2,incremt,B,11+00 1,0,1,2,New ROW\r\n\r\n",
         1, "B"},
        {"blank line in the middle", "1,incremt,A,10+00 1,0,1,2,New ROW\r\n\r\n2,incremt,B,bad,0,1,2,New ROW\r\n", 1,
         "A"},
        {"line of blanks in the middle", "1,incremt,A,10+00 1,0,1,2,New ROW\r\n    \r\n2,incremt,B,bad\r\n", 1, "A"},
        {"LF line ends", "1,incremt,A,10+00 1,0,1,2,New ROW\n2,incremt,B,11+00 1,0,1,2,New ROW\n", 0, "B"},
    };
    for (const auto& c : cases) {
        Import import;
        EXPECT_EQ(import.run(c.content), c.result) << c.name;
        EXPECT_TRUE(import.ui.messages.empty()) << c.name << ": " << ::testing::PrintToString(import.ui.messages);
        EXPECT_EQ(import.details.ActiveAlignment, c.alignment) << c.name;
        EXPECT_EQ(import.ui.busy, c.result == 1) << c.name;
    }
}

// After the three data points comes an end marker numbered "-1" with an empty station;
// ActiveAlignment comes from the last data line, and indices 0 and 2 bound the three selected
// points zero-based.
TEST(CreateReport, EndMarkerAndActiveAlignment)
{
    Import import;
    ASSERT_EQ(import.run("1,incremt,ML,10+00 1,0,1,2,New ROW\r\n"
                         "2,incremt,ML,11+00 1,0,1,2,New ROW\r\n"
                         "3,incremt,SIDE,1+00 2,0,1,2,New ROW\r\n"),
              0);
    ASSERT_EQ(import.points.AllPoints.size(), 4u);
    EXPECT_EQ(import.points.AllPoints[3].PointNumber, "-1");
    EXPECT_EQ(import.points.AllPoints[3].StationText, "");
    EXPECT_EQ(import.details.ActiveAlignment, "SIDE") << "the last data line's alignment, though ML comes first";
    EXPECT_EQ(import.points.PointIndex, 0);
    EXPECT_EQ(import.points.LastPointIndex, 2);
    EXPECT_FALSE(import.ui.busy);
}

// The StaToD message is shown but the import goes on with the value 0, which puts point 1 before
// point 2 at 1100.
TEST(CreateReport, BadPlusStationDoesNotStopTheImport)
{
    Import import;
    ASSERT_EQ(import.run("1,incremt,ML,10+0x 1,0,1,2,New ROW\r\n2,incremt,ML,11+00 1,0,1,2,New ROW\r\n"), 0);
    ASSERT_EQ(import.ui.messages.size(), 1u);
    EXPECT_TRUE(import.ui.messages[0].ends_with(" occured in StaToD"));
    EXPECT_EQ(import.points.SelectedPoints[0].StationValue, 0) << "the bad station counts as 0 and sorts first";
    EXPECT_EQ(import.points.SelectedPoints[0].PointNumber, "1");
}

// An empty file leaves nothing to select, so the element-type message and result 1 follow.
TEST(CreateReport, EmptyFileSelectsNothing)
{
    Import import;
    EXPECT_EQ(import.run(""), 1);
    ASSERT_EQ(import.ui.messages.size(), 1u);
    EXPECT_EQ(import.ui.messages[0], " Selected element type does not exist, Please select other element type");
}

// ReportPoints is filled by hand between runs to show the next import clears it, while the
// selection holds only the second file's point.
TEST(CreateReport, EachImportStartsAfresh)
{
    Import import;
    ASSERT_EQ(import.run("1,incremt,ML,10+00 1,0,1,2,New ROW\r\n2,incremt,ML,11+00 1,0,1,2,New ROW\r\n"), 0);
    import.points.ReportPoints.resize(5);
    ASSERT_EQ(import.run("9,incremt,ML,10+00 1,0,1,2,New ROW\r\n"), 0);
    EXPECT_EQ(import.points.SelectedPoints.size(), 1u);
    EXPECT_TRUE(import.points.ReportPoints.empty()) << "rows of an earlier report are gone once an import starts";
}
