// SPDX-License-Identifier: MIT
#include "printing/print_job.h"

#include "printing_fakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace rowstaking {
namespace {

using testing::PrintingUi;
using testing::RecordingPrinter;

// A report row numbered by its index, with a fixed station, offset and element; the other fields
// stay at their defaults.
StakePoint Row(int index)
{
    StakePoint p;
    p.PointNumber = std::to_string(index);
    p.StationText = "10+00.00 1";
    p.Offset = 40;
    p.Element = "New ROW";
    return p;
}

// Runs sendtoprint against a recording printer and a scripted UI, whose default printer answer
// accepts the dialog.
struct JobFixture {
    RunState state;
    PrintingUi ui;
    RecordingPrinter printer;
    FixedLocale locale;

    /// `rows` report rows, after a range scan that examined `scanned` points.
    void Rows(int rows, int scanned)
    {
        state.Points.ReportPoints.clear();
        for (int i = 0; i < rows; ++i)
            state.Points.ReportPoints.push_back(Row(i));
        state.Points.LastPointIndex = rows - 1;
        state.Points.PointIndex = scanned;
    }
    PrintOutcome Run() { return sendtoprint(state, ui, locale, printer); }
};

/// The point numbers a sheet carries with their lines.
std::vector<std::pair<std::int32_t, std::string>> PointNumbers(const Sheet& sheet)
{
    std::vector<std::pair<std::int32_t, std::string>> numbers;
    for (const auto& text : sheet.Texts)
        if (text.Line > 10 && text.Column == 2)
            numbers.emplace_back(text.Line, text.Text);
    return numbers;
}

std::string SheetNumberText(const Sheet& sheet)
{
    // rfind(..., 0) == 0 tests only whether the text starts with "Sheet No. ". The first such text
    // found is returned, or an empty string when there is none.
    for (const auto& text : sheet.Texts)
        if (text.Text.rfind("Sheet No. ", 0) == 0)
            return text.Text;
    return {};
}

// The closing message after a successful print names the recording printer.
const char* const kClosing = " SENDING ROW STAKING REPORT TO THE PRINTER 'Office Laser'";

TEST(PrintJob, SheetsHold47RowsWithOnePageBreakBetweenSheets)
{
    const struct {
        const char* name;
        int rows;
        int scanned;
        std::vector<int> rowsPerSheet;
    } cases[] = {
        {"47 rows fill one sheet", 47, 47, {47}},
        {"48 rows spill one onto a second sheet", 48, 60, {47, 1}},
        {"95 rows need three sheets", 95, 95, {47, 47, 1}},
        {"fewer than 47 scanned and none in range: one sheet with the headings only", 0, 46, {0}},
        {"47 or more scanned and none in range: no sheet at all", 0, 47, {}},
        {"few rows after a long scan", 5, 300, {5}},
        {"more sheets than the sheet table's 251 entries all print", 251 * 47 + 1, 251 * 47 + 1,
         std::vector<int>(251, 47)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobFixture f;
        f.Rows(c.rows, c.scanned);
        std::vector<int> expectedRows = c.rowsPerSheet;
        // 251 * 47 + 1 rows need 252 sheets, the last holding one row. The initializer lists only
        // the 251 full ones, so the last is added here.
        if (c.rows == 251 * 47 + 1)
            expectedRows.push_back(1);
        const auto sheets = static_cast<int>(expectedRows.size());

        EXPECT_EQ(f.Run(), PrintOutcome::Printed);
        EXPECT_EQ(f.state.Printing.SheetCount, sheets);

        // For three sheets the expected calls are begin, draw, page, draw, page, draw, end. With
        // no sheet only "end" is expected, and the job still counts as printed.
        std::vector<std::string> expectedCalls;
        for (int k = 1; k <= sheets; ++k) {
            if (k == 1)
                expectedCalls.push_back("begin");
            expectedCalls.push_back("draw");
            if (k != sheets)
                expectedCalls.push_back("page");
        }
        expectedCalls.push_back("end");
        EXPECT_EQ(f.printer.calls, expectedCalls);

        // SheetFirstRow[k] must equal the number of rows printed through sheet k. For 95 rows that
        // gives 47, 94 and 95. Index 0 is not checked.
        int firstRow = 0;
        for (int k = 1; k <= sheets; ++k) {
            const Sheet& sheet = f.printer.sheets[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(SheetNumberText(sheet), "Sheet No. " + std::to_string(k) + " of " + std::to_string(sheets));
            const auto numbers = PointNumbers(sheet);
            ASSERT_EQ(static_cast<int>(numbers.size()), expectedRows[static_cast<std::size_t>(k - 1)]) << "sheet " << k;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                EXPECT_EQ(numbers[i].first, 13 + static_cast<int>(i));
                EXPECT_EQ(numbers[i].second, std::to_string(firstRow + static_cast<int>(i)));
            }
            firstRow += static_cast<int>(numbers.size());
            EXPECT_EQ(f.state.Printing.SheetFirstRow[static_cast<std::size_t>(k)], firstRow);
        }
        EXPECT_EQ(firstRow, c.rows);
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{kClosing});
        EXPECT_EQ(f.ui.titles, std::vector<std::string>{"Printing"});
    }
}

TEST(PrintJob, RowsPrintInTheChosenFontAt8Point25BoldOrInCourierNewWithoutOne)
{
    for (const std::string font : {"Lucida Console", ""}) {
        JobFixture f;
        f.ui.printerAnswer->font = font;
        f.Rows(2, 2);
        f.Run();
        ASSERT_EQ(f.printer.sheets.size(), 1u);
        const PlacedText& row = f.printer.sheets[0].Texts.back();
        EXPECT_EQ(row.Line, 14);
        EXPECT_EQ(row.Style, (TextStyle{font.empty() ? "Courier New" : font, 8.25, true}));
    }
}

// A cancelled printer dialog opens once and calls nothing on the printer. It shows no message and
// clears PrintConfirmed to 0, while the printer and font names from the last choice stay.
TEST(PrintJob, CancelPrintsNothingShowsNothingAndKeepsTheLastChoice)
{
    JobFixture f;
    f.Rows(48, 48);
    f.state.Printing.PrinterName = "Plotter";
    f.state.Printing.PrintFontName = "Courier New";
    f.state.Printing.PrintConfirmed = 1;
    f.ui.printerAnswer.reset();

    EXPECT_EQ(f.Run(), PrintOutcome::Cancelled);
    EXPECT_EQ(f.ui.printerDialogs, 1);
    EXPECT_TRUE(f.printer.calls.empty());
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.state.Printing.PrintConfirmed, 0);
    EXPECT_EQ(f.state.Printing.PrinterName, "Plotter");
    EXPECT_EQ(f.state.Printing.PrintFontName, "Courier New");
}

// These cases use 48 rows, so a clean run is begin, draw, page, draw, end. A printer error at
// begin, page or end aborts the job and ends the program with the error message. An unsupported
// property is passed over and printing carries on. Any other exception aborts the job and stops
// without the closing message.
TEST(PrintJob, PrinterFailures)
{
    const auto printerError = [] { throw PrinterFailure(PrinterFailure::PrinterError, "Printer error: jammed"); };
    const auto unsupported = [] { throw PrinterFailure(PrinterFailure::PropertyNotSupported, "no duplex"); };
    const auto otherFailure = [] { throw std::runtime_error("Out of memory"); };
    const std::string error = " Program Error: Printer error: jammed sendtoprint(LumPrint)";
    const struct {
        const char* name;
        const char* failingCall;
        std::function<void()> failure;
        PrintOutcome outcome;
        std::vector<std::string> calls;
        std::vector<std::string> messages;
    } cases[] = {
        {"printer cannot begin: program ends",
         "begin",
         printerError,
         PrintOutcome::EndProgram,
         {"begin", "abort"},
         {error}},
        {"page cannot be ejected: program ends",
         "page",
         printerError,
         PrintOutcome::EndProgram,
         {"begin", "draw", "page", "abort"},
         {error}},
        {"printer refuses the document at its end: program ends",
         "end",
         printerError,
         PrintOutcome::EndProgram,
         {"begin", "draw", "page", "draw", "end", "abort"},
         {error}},
        {"unsupported property is passed over",
         "page",
         unsupported,
         PrintOutcome::Printed,
         {"begin", "draw", "page", "draw", "end"},
         {kClosing}},
        {"any other failure stops the job without the closing message",
         "draw",
         otherFailure,
         PrintOutcome::Stopped,
         {"begin", "draw", "abort"},
         {" Program Error: Out of memory sendtoprint(LumPrint)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobFixture f;
        f.Rows(48, 48);
        // The fake throws from the named call, chosen by key in its failures map.
        f.printer.failures[c.failingCall] = c.failure;
        EXPECT_EQ(f.Run(), c.outcome);
        EXPECT_EQ(f.printer.calls, c.calls);
        EXPECT_EQ(f.ui.messages, c.messages);
    }
}

/// True when `text` is `pattern`, where each "..." of the pattern stands for any text.
bool MatchesPattern(const std::string& pattern, const std::string& text)
{
    // The pattern is split at each "...". The first piece must be a prefix, middle pieces are
    // found in order, and the last must be a suffix that starts no earlier than the previous match
    // ended. For example, "a...b...c" against "axxbyyc" matches "a" at 0, then "b" at 3, then "c"
    // at the end, since 7 >= 4 + 1. A pattern with no "..." must equal the text exactly.
    std::size_t from = 0;
    std::size_t at = 0;
    bool first = true;
    while (true) {
        const std::size_t gap = pattern.find("...", from);
        const std::string piece = pattern.substr(from, gap == std::string::npos ? std::string::npos : gap - from);
        if (gap == std::string::npos) {
            return first ? text == piece
                         : text.size() >= at + piece.size() &&
                               text.compare(text.size() - piece.size(), piece.size(), piece) == 0;
        }
        // Only the first piece is anchored at position 0; later pieces may start anywhere from
        // `at` onward.
        const std::size_t found =
            first ? (text.compare(0, piece.size(), piece) == 0 ? 0 : std::string::npos) : text.find(piece, at);
        if (found == std::string::npos)
            return false;
        at = found + piece.size();
        // Skips the three dots so the next piece starts just after this gap.
        from = gap + 3;
        first = false;
    }
}

// Selects both master boxes and every element box.
SelectionChoice AllBoxes()
{
    SelectionChoice choice;
    choice.MasterBoxes = {1, 1};
    choice.ElementBoxes.fill(1);
    return choice;
}

TEST(PrintReportCommand, FromRawFileToPrinter)
{
    testing::TempFolder folder;
    const std::string raw = "1001,endpont,ML-1,10+00.00 1,-40.000,512776.0000,99332.0000,New ROW\r\n"
                            "1002,incremt,ML-1,10+50.00 1,40.5,512824.0000,99268.0000,Existing ROW\r\n";
    struct {
        const char* name;
        std::optional<testing::RecordingUi::RangeAnswer> range;
        std::function<void()> endFailure;
        CommandResult result;
        std::vector<std::string> messages;
        std::size_t sheets;
    } cases[] = {
        {"offered range prints every row",
         testing::RecordingUi::RangeAnswer{},
         nullptr,
         CommandResult::Completed,
         {kClosing},
         1},
        {"range text without a blank fails before printing",
         testing::RecordingUi::RangeAnswer{std::string("1000.1"), std::nullopt},
         nullptr,
         CommandResult::Stopped,
         {" Program Error : Type mismatch...1000.1... occured in cmdPrintReport_Click"},
         0},
        {"cancelled range dialog ends quietly", std::nullopt, nullptr, CommandResult::Stopped, {}, 0},
        {"printer error ends the program",
         testing::RecordingUi::RangeAnswer{},
         [] { throw PrinterFailure(PrinterFailure::PrinterError, "offline"); },
         CommandResult::EndProgram,
         {" Program Error: offline sendtoprint(LumPrint)"},
         1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobFixture f;
        f.state.Details.RawFileName = folder.write("s.txt", raw);
        f.ui.rangeAnswer = c.range;
        if (c.endFailure)
            f.printer.failures["end"] = c.endFailure;
        EXPECT_EQ(PrintReportCommand(f.state, AllBoxes(), f.ui, f.locale, f.printer), c.result);
        ASSERT_EQ(f.ui.messages.size(), c.messages.size());
        // Messages are matched as patterns so that only the parts this test fixes are compared.
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(MatchesPattern(c.messages[i], f.ui.messages[i])) << f.ui.messages[i];
        ASSERT_EQ(f.printer.sheets.size(), c.sheets);
        if (c.sheets == 1) {
            EXPECT_EQ(PointNumbers(f.printer.sheets[0]),
                      (std::vector<std::pair<std::int32_t, std::string>>{{13, "1001"}, {14, "1002"}}));
        }
        // The busy indicator must be off after every outcome, failures included.
        EXPECT_FALSE(f.ui.busy);
    }
}

} // namespace
} // namespace rowstaking
