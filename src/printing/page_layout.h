// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"
#include "common/run_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rowstaking {

/// The font every printed text falls back to when the chosen print font cannot be used.
inline constexpr const char* kFallbackPrintFont = "Courier New";

/// The printer's font settings at the moment a text is printed.
struct TextStyle {
    std::string FontName;
    double Size = 10; ///< points
    bool Bold = false;

    bool operator==(const TextStyle&) const = default;
};

/// One text of a sheet: the top-left corner of its first character sits at (Column, Line) of
/// the character grid, counted from the top-left of the printable area. Positions are not
/// clamped: a column may be negative or beyond the grid.
struct PlacedText {
    std::int32_t Column = 0;
    std::int32_t Line = 0;
    std::string Text; ///< blanks at both ends already removed
    TextStyle Style;

    bool operator==(const PlacedText&) const = default;
};

/// One printed sheet as data: the character cell and the texts in the order they are printed.
/// Text is always drawn transparently, so the order only matters where texts overlap.
struct Sheet {
    std::int32_t CellWidthTwips = 120;  ///< 1/12 inch
    std::int32_t CellHeightTwips = 240; ///< 1/6 inch
    std::vector<PlacedText> Texts;
    /// The font settings the routines leave behind; they carry over from one routine to the next.
    TextStyle Pen;
};

/// Width and height of a printer's printable area, in twips.
struct PrintableArea {
    double WidthTwips = 0;
    double HeightTwips = 0;
};

/// The print font as a printer gets it: an empty name cannot be set, so "Courier New" is used.
std::string PrintFontOrFallback(const std::string& printFontName);

/// A number in the fixed pattern of the sheets ("##.00" with 2 decimals, "##.0000" with 4):
/// the integer part without leading zeros (nothing when it is 0), the user's decimal separator,
/// then exactly `decimals` digits, rounded half away from zero from the value's 15 significant
/// digits. A leading minus for negative values; no thousands separators. 0.5 gives ".50",
/// 250.5 "250.50", -3.25 "-3.25". A negative value that rounds to zero prints without a sign.
std::string PatternNumberText(double value, int decimals, const std::string& decimalSeparator);

/// Switches the sheet to the character grid (120 by 240 twips) and stores the printable area
/// measured in that unit, cut to whole cells, in PageColumns and PageLines; when the printer
/// cannot tell its area, 102 by 63. WriteHeader replaces both before any text is placed.
void SetCharacterScale(PrintingState& printing, Sheet& sheet, const std::optional<PrintableArea>& area);

/// Places `text` with blanks at both ends removed at column `x`, line `y` in the pen's font.
void PutText(Sheet& sheet, std::int32_t x, std::int32_t y, const std::string& text);

/// The header block: fixes the grid at 102 by 63, then the title (18 points, bold) and the
/// report details, state line, date and sheet number (10 points, bold).
void WriteHeader(PrintingState& printing, const ReportDetails& details, const LocaleFacts& locale, Sheet& sheet);

/// The table heading on line PageLines - 53, bold, in the size the header left.
void WriteTables(const PrintingState& printing, Sheet& sheet);

/// WriteHeader, then WriteTables.
void ImpPrintRDSForm(PrintingState& printing, const ReportDetails& details, const LocaleFacts& locale, Sheet& sheet);

/// Row `row` of ReportPoints on line PageLines - LineCountdown. The station, the offset and the
/// coordinates are right-aligned: each starts at a fixed right edge minus its length as built,
/// blanks included, so a station that ends in a blank prints one column short of the edge.
/// A row past the end of ReportPoints reads as an empty record.
void WriteToTheReport(const PrintingState& printing, const PointArrays& points, std::int32_t row,
                      std::int16_t LineCountdown, const std::string& decimalSeparator, Sheet& sheet);

} // namespace rowstaking
