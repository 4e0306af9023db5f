// SPDX-License-Identifier: MIT
#include "printing/page_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rowstaking {
namespace {

struct PatternCase {
    const char* name;
    double value;
    int decimals;
    const char* separator;
    const char* expected;
};

TEST(PatternNumberText, IntegerPartWithoutZerosAndFixedDecimals)
{
    const PatternCase cases[] = {
        {"below one has no integer digit", 0.5, 2, ".", ".50"},
        {"ordinary offset", 250.5, 2, ".", "250.50"},
        {"zero offset", 0, 2, ".", ".00"},
        {"zero coordinate", 0, 4, ".", ".0000"},
        {"negative keeps its sign", -3.25, 2, ".", "-3.25"},
        {"negative below one", -0.5, 2, ".", "-.50"},
        {"negative that rounds to zero has no sign", -0.001, 2, ".", ".00"},
        {"coordinate", 512776.12345, 4, ".", "512776.1235"},
        {"rounds half away from zero as written", 1.005, 2, ".", "1.01"},
        {"negative half rounds away from zero", -2.675, 2, ".", "-2.68"},
        {"carry into the integer part", 9.999, 2, ".", "10.00"},
        {"carry from below one", 0.996, 2, ".", "1.00"},
        {"no thousands separator", 1234567.5, 2, ".", "1234567.50"},
        {"user's decimal comma", 250.5, 2, ",", "250,50"},
        {"tiny value", 1e-9, 4, ".", ".0000"},
        {"large value keeps every integer digit", 1e17, 2, ".", "100000000000000000.00"},
    };
    // The case name is streamed into each failure, so one loop can cover every row of the table.
    for (const auto& c : cases)
        EXPECT_EQ(PatternNumberText(c.value, c.decimals, c.separator), c.expected) << c.name;
}

// Shared inputs for the layout tests: sheet 2 of 3, a named print font, an empty control number,
// an operator name padded with blanks, and a fixed locale whose date the header prints.
struct LayoutFixture {
    PrintingState printing;
    ReportDetails details;
    FixedLocale locale{{2001, 6, 7}};
    Sheet sheet;

    LayoutFixture()
    {
        printing.PrintFontName = "Lucida Console";
        printing.CurrentSheet = 2;
        printing.SheetCount = 3;
        details.ProjectName = "US 30 Widening";
        details.ControlNumber = "";
        details.OperatorName = " J. Smith ";
        details.ActiveAlignment = "ML-1";
    }
};

TEST(PageLayout, HeaderAndHeadingAtTheirCellsInTheirFonts)
{
    LayoutFixture f;
    f.printing.PageColumns = 80; // whatever the printer measured is replaced
    f.printing.PageLines = 40;
    ImpPrintRDSForm(f.printing, f.details, f.locale, f.sheet);

    EXPECT_EQ(f.printing.PageColumns, 102);
    EXPECT_EQ(f.printing.PageLines, 63);
    const TextStyle title{"Lucida Console", 18, true};
    const TextStyle header{"Lucida Console", 10, true};
    const std::vector<PlacedText> expected = {
        {32, 2, "ROW STAKING REPORT", title},
        {10, 4, "Project Name: US 30 Widening", header},
        {10, 5, "Control Number:", header}, // an empty detail still prints its label, trimmed
        {10, 6, "Operator Name:  J. Smith", header},
        {10, 7, "Active Alignment: ML-1", header},
        {72, 4, "STATE OF KORVALIA", header},
        {72, 5, "Date: June 7 2001", header},
        {72, 6, "Sheet No. 2 of 3", header},
        {1, 10, "PT.#", header},
        {12, 10, "STATION", header},
        {32, 10, "OFFSET", header},
        {41, 10, "X_CORD", header},
        {57, 10, "Y_CORD", header},
        {77, 10, "ELEMENT", header},
    };
    // Vector equality is order-sensitive, so the texts must also be placed in exactly this
    // sequence.
    EXPECT_EQ(f.sheet.Texts, expected);
}

// An empty PrintFontName makes every placed text, title included, use Courier New.
TEST(PageLayout, EmptyPrintFontFallsBackToCourierNew)
{
    LayoutFixture f;
    f.printing.PrintFontName.clear();
    ImpPrintRDSForm(f.printing, f.details, f.locale, f.sheet);
    for (const auto& text : f.sheet.Texts)
        EXPECT_EQ(text.Style.FontName, "Courier New") << text.Text;
}

// One stake point with the expected start column and printed text of each of its six fields, in
// output order.
struct RowCase {
    const char* name;
    StakePoint point;
    std::vector<std::pair<std::int32_t, std::string>> columnsAndTexts;
};

// Numeric and station fields are right-aligned by their untrimmed length and then printed trimmed.
// The station ends before column 21, the offset before 37, X before 52 and Y before 67. For
// example, "10+00.00 " has 9 characters, so it starts at 21 - 9 = 12 and prints as "10+00.00". A
// 26-character station starts at -5. The point number is trimmed at column 2, and the element is
// left-aligned at 77 with no cut-off.
TEST(PageLayout, RowFieldsRightAlignedByTheirLengthBeforeTrimming)
{
    const RowCase cases[] = {
        {"ordinary row",
         {"1001", "endpont", "ML-1", "10+00.00 1", 1000, "", -40, 512776, 99332, "New ROW"},
         {{2, "1001"}, {11, "10+00.00 1"}, {31, "-40.00"}, {41, "512776.0000"}, {57, "99332.0000"}, {77, "New ROW"}}},
        {"empty suffix leaves the joining blank: the station ends one column short",
         {"7", "", "", "10+00.00 ", 1000, "", 0.5, 0, 0, "Existing ROW"},
         {{2, "7"}, {12, "10+00.00"}, {34, ".50"}, {47, ".0000"}, {62, ".0000"}, {77, "Existing ROW"}}},
        {"long station starts left of the printable area, long element runs past the grid",
         {" 12 ", "", "", "123456789012345678901234 9", 0, "", 250.5, 1, -1, std::string(40, 'E')},
         {{2, "12"},
          {-5, "123456789012345678901234 9"},
          {31, "250.50"},
          {46, "1.0000"},
          {60, "-1.0000"},
          {77, std::string(40, 'E')}}},
    };
    for (const auto& c : cases) {
        PrintingState printing;
        printing.PageColumns = 102;
        printing.PageLines = 63;
        PointArrays points;
        // Index 0 is a default point, so the case's point is the one at index 1, the index passed
        // to WriteToTheReport below.
        points.ReportPoints = {StakePoint{}, c.point};
        Sheet sheet;
        // Row texts take the sheet's current Pen style, which the loop checks field by field.
        sheet.Pen = {"Courier New", 8.25, true};
        WriteToTheReport(printing, points, 1, 48, ".", sheet);

        ASSERT_EQ(sheet.Texts.size(), c.columnsAndTexts.size()) << c.name;
        for (std::size_t i = 0; i < sheet.Texts.size(); ++i) {
            EXPECT_EQ(sheet.Texts[i].Column, c.columnsAndTexts[i].first) << c.name << " field " << i;
            EXPECT_EQ(sheet.Texts[i].Text, c.columnsAndTexts[i].second) << c.name << " field " << i;
            EXPECT_EQ(sheet.Texts[i].Line, 15) << c.name;
            EXPECT_EQ(sheet.Texts[i].Style, (TextStyle{"Courier New", 8.25, true})) << c.name;
        }
    }
}

// With a printable area, cells become 120 by 240 twips, and the grid counts only whole cells. So
// 11639 / 120 gives 96 columns and 15359 / 240 gives 63 lines, with the extra 119 and 239 twips
// dropped. Without an area, the fixed 102 by 63 letter grid is used.
TEST(PageLayout, CharacterScaleMeasuresWholeCellsOrFallsBackToTheLetterGrid)
{
    PrintingState printing;
    Sheet sheet;
    sheet.CellWidthTwips = 1;
    SetCharacterScale(printing, sheet, PrintableArea{11520 + 119, 15120 + 239});
    EXPECT_EQ(sheet.CellWidthTwips, 120);
    EXPECT_EQ(sheet.CellHeightTwips, 240);
    EXPECT_EQ(printing.PageColumns, 96);
    EXPECT_EQ(printing.PageLines, 63);

    SetCharacterScale(printing, sheet, std::nullopt);
    EXPECT_EQ(printing.PageColumns, 102);
    EXPECT_EQ(printing.PageLines, 63);
}

} // namespace
} // namespace rowstaking
