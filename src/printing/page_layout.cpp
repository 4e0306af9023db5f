// SPDX-License-Identifier: MIT
#include "printing/page_layout.h"

#include "common/text_rules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rowstaking {

std::string PrintFontOrFallback(const std::string& printFontName)
{
    // An empty name gives kFallbackPrintFont; any other name passes through unchanged, whether or
    // not the printer has that font.
    return printFontName.empty() ? std::string(kFallbackPrintFont) : printFontName;
}

namespace {

/// Adds one to a string of decimal digits.
void IncrementDigits(std::string& digits)
{
    // Walks from the last digit: each '9' becomes '0' and carries, and the first digit below '9'
    // takes the increment and ends the walk, so "129" gives "130".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached only when every digit was '9': "999" has become "000" and gains a leading '1',
    // giving "1000".
    digits.insert(digits.begin(), '1');
}

/// |value| x 10^decimals rounded half away from zero, as a string of digits, taken from the
/// value's 15 significant digits so that a number prints as it was written (1.005 gives 1.01).
std::string ScaledRoundedDigits(double magnitude, int decimals)
{
    // Zero returns "0" at once; PatternNumberText strips it and pads it to the wanted number of
    // decimals.
    if (magnitude == 0)
        return "0";
    char buffer[40];
    // %.14e leaves 14 digits after the point, so the loop below collects exactly 15 significant
    // digits and skips the point.
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude); // d.dddddddddddddde+XX
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    // The exponent after 'e' is signed, for example "+02" or "-03".
    const int exponent = std::atoi(p + 1);
    // magnitude = digits x 10^(exponent - 14); keep digits x 10^shift rounded.
    const int shift = exponent - 14 + decimals;
    // Only values whose exponent is at least 14 - decimals reach this branch; they have no digits
    // below the wanted precision, so zeros scale them up.
    if (shift >= 0)
        return digits + std::string(static_cast<std::size_t>(shift), '0');
    // Example with 1.005 and 2 decimals: digits "100500000000000", exponent 0, shift -12, kept 3;
    // digits[3] is '5', so "100" becomes "101", which prints as "1.01".
    const int kept = static_cast<int>(digits.size()) + shift;
    // kept < 0 means the first significant digit lies two or more places below the last wanted
    // decimal, so the value rounds to zero; with kept == 0 that digit alone decides between "0"
    // and "1" (0.005 with 2 decimals gives "1").
    if (kept < 0)
        return "0";
    const bool roundUp = digits[static_cast<std::size_t>(kept)] >= '5';
    std::string result = kept == 0 ? std::string("0") : digits.substr(0, static_cast<std::size_t>(kept));
    if (roundUp)
        IncrementDigits(result);
    return result;
}

} // namespace

std::string PatternNumberText(double value, int decimals, const std::string& decimalSeparator)
{
    // Rounding works on the magnitude only; the sign is added back further down.
    std::string digits = ScaledRoundedDigits(std::fabs(value), decimals);
    const auto firstNonZero = digits.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    // An all-zero string becomes empty and marks a zero result, which later drops the minus sign.
    digits.erase(0, zero ? digits.size() : firstNonZero);
    // Padding supplies the leading decimal zeros of small values: 0.05 with 2 decimals gives "5",
    // padded to "05", printed ".05" with an empty integer part.
    if (digits.size() < static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    // -0.001 with 2 decimals rounds to no digits and prints ".00" without a sign.
    std::string text = value < 0 && !zero ? "-" : "";
    text += digits.substr(0, integerLength);
    text += decimalSeparator;
    text += digits.substr(integerLength);
    return text;
}

void SetCharacterScale(PrintingState& printing, Sheet& sheet, const std::optional<PrintableArea>& area)
{
    // The cell is set to 120 by 240 twips whatever the area, so the grid never depends on the
    // printer.
    sheet.CellWidthTwips = 120;
    sheet.CellHeightTwips = 240;
    // Only a known area with both sides positive is measured; floor drops partial cells, so 12300
    // twips wide gives 102 columns.
    if (area && area->WidthTwips > 0 && area->HeightTwips > 0) {
        printing.PageColumns = static_cast<std::int32_t>(std::floor(area->WidthTwips / sheet.CellWidthTwips));
        printing.PageLines = static_cast<std::int32_t>(std::floor(area->HeightTwips / sheet.CellHeightTwips));
    } else {
        printing.PageColumns = 102;
        printing.PageLines = 63;
    }
}

void PutText(Sheet& sheet, std::int32_t x, std::int32_t y, const std::string& text)
{
    // TrimBlanks runs here for every placed text, and the stored style is a copy of the pen at
    // this moment, so later pen changes leave earlier texts alone.
    sheet.Texts.push_back({x, y, std::string(TrimBlanks(text)), sheet.Pen});
}

void WriteHeader(PrintingState& printing, const ReportDetails& details, const LocaleFacts& locale, Sheet& sheet)
{
    // The font is set only here; WriteTables and the rows inherit the pen the header leaves.
    sheet.Pen.FontName = PrintFontOrFallback(printing.PrintFontName);
    // The grid is the same on every printer and paper: 102 columns of 1/12 inch, 63 lines of 1/6 inch.
    printing.PageColumns = 102;
    printing.PageLines = 63;
    const std::int32_t columns = printing.PageColumns;
    const std::int32_t lines = printing.PageLines;

    sheet.Pen.Size = 18;
    sheet.Pen.Bold = true;
    PutText(sheet, columns - 70, lines - 61, "ROW STAKING REPORT");

    // Only the size changes: Bold stays true from the title, so the detail lines print bold too.
    sheet.Pen.Size = 10;
    PutText(sheet, columns - 92, lines - 59, "Project Name: " + details.ProjectName);
    PutText(sheet, columns - 92, lines - 58, "Control Number: " + details.ControlNumber);
    PutText(sheet, columns - 92, lines - 57, "Operator Name: " + details.OperatorName);
    PutText(sheet, columns - 92, lines - 56, "Active Alignment: " + details.ActiveAlignment);
    PutText(sheet, columns - 30, lines - 59, "STATE OF KORVALIA");
    PutText(sheet, columns - 30, lines - 58, "Date: " + ReportDateText(locale));
    // CurrentSheet and SheetCount must already be set for the sheet being drawn.
    PutText(sheet, columns - 30, lines - 57,
            "Sheet No. " + std::to_string(printing.CurrentSheet) + " of " + std::to_string(printing.SheetCount));
}

void WriteTables(const PrintingState& printing, Sheet& sheet)
{
    // Bold is set again, while font and size stay as the header left them.
    sheet.Pen.Bold = true;
    const std::int32_t columns = printing.PageColumns;
    const std::int32_t line = printing.PageLines - 53;
    PutText(sheet, columns - 101, line, "PT.#");
    PutText(sheet, columns - 90, line, "STATION");
    PutText(sheet, columns - 70, line, "OFFSET");
    PutText(sheet, columns - 61, line, "X_CORD");
    PutText(sheet, columns - 45, line, "Y_CORD");
    PutText(sheet, columns - 25, line, "ELEMENT");
}

void ImpPrintRDSForm(PrintingState& printing, const ReportDetails& details, const LocaleFacts& locale, Sheet& sheet)
{
    WriteHeader(printing, details, locale, sheet);
    WriteTables(printing, sheet);
}

void WriteToTheReport(const PrintingState& printing, const PointArrays& points, std::int32_t row,
                      std::int16_t LineCountdown, const std::string& decimalSeparator, Sheet& sheet)
{
    // A static empty record gives the reference something to bind to for a negative row or a row
    // past the end.
    static const StakePoint emptyRecord;
    const bool present = row >= 0 && static_cast<std::size_t>(row) < points.ReportPoints.size();
    const StakePoint& p = present ? points.ReportPoints[static_cast<std::size_t>(row)] : emptyRecord;

    const std::int32_t columns = printing.PageColumns;
    const std::int32_t line = printing.PageLines - LineCountdown;
    // A right-aligned field starts at its right edge minus its length as built, before PutText trims it.
    const auto rightAligned = [&](std::int32_t edge, const std::string& text) {
        // CharacterCount sees the text before PutText trims it: "1234.5 1 " has 9 characters, so
        // it starts at 102 - 81 - 9 = 12 and its 8 printed characters end one column short.
        PutText(sheet, columns - edge - static_cast<std::int32_t>(CharacterCount(text)), line, text);
    };
    // The point number and the element are left-aligned, at columns 2 and 77.
    PutText(sheet, columns - 100, line, p.PointNumber);
    rightAligned(81, p.StationText);
    // The offset uses 2 decimals and the coordinates 4: an offset of -3.25 is 5 characters and
    // starts at 102 - 65 - 5 = 32.
    rightAligned(65, PatternNumberText(p.Offset, 2, decimalSeparator));
    rightAligned(50, PatternNumberText(p.XCoord, 4, decimalSeparator));
    rightAligned(35, PatternNumberText(p.YCoord, 4, decimalSeparator));
    PutText(sheet, columns - 25, line, p.Element);
}

} // namespace rowstaking
