// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"
#include "common/program_error.h"
#include "common/run_state.h"
#include "common/user_interface.h"
#include "main_window/report_commands.h"
#include "printing/page_layout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rowstaking {

/// A failure reported by the printer. Its number tells the print job how to go on: a printer
/// error ends the program, an unsupported property is passed over, anything else stops the job.
class PrinterFailure : public ProgramError {
public:
    static constexpr int PrinterError = 482;
    static constexpr int PropertyNotSupported = 483;

    PrinterFailure(int number, const std::string& description) : ProgramError(description), m_number(number) {}
    int Number() const { return m_number; }

private:
    int m_number;
};

/// The printer a job prints on: the program's current printer in the GUI, a PDF file in the
/// CLI, a recorder in tests. Every operation may throw PrinterFailure.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    /// Opens a document on the printer; called once, before the first sheet of a job.
    virtual void BeginDocument() = 0;
    /// The printable area, when the printer can tell it.
    virtual std::optional<PrintableArea> PrintableAreaTwips() const { return std::nullopt; }
    /// Prints a sheet on the current page.
    virtual void DrawSheet(const Sheet& sheet) = 0;
    /// Ejects the current page; the next sheet goes on a fresh one.
    virtual void NewPage() = 0;
    /// Hands the document to the printer. Without a begun document there is nothing to hand over.
    virtual void EndDocument() = 0;
    /// Drops a begun document after a failure, so that no partial report reaches the printer.
    /// Must not throw.
    virtual void AbortDocument() = 0;
};

/// How a print job ended.
enum class PrintOutcome {
    Printed,    ///< every sheet printed, the document ended and the closing message shown
    Cancelled,  ///< Cancel in the printer selection dialog: nothing printed, nothing shown
    Stopped,    ///< a failure stopped the job; its message was shown
    EndProgram, ///< a printer error: its message was shown and the program is to end now
};

/// Rows printed on a sheet: lines 13 to 59 of the 63-line grid.
inline constexpr std::int32_t kRowsPerSheet = 47;

/// Sets SheetCount and CurrentSheet = 1. When fewer than 47 points were examined by the range
/// scan (PointIndex) there is one sheet, even without rows; otherwise as many sheets as hold
/// LastPointIndex + 1 rows at 47 a sheet, which is none when no point fell in the range.
void PageCount(PrintingState& printing, const PointArrays& points);

/// Places the rows of sheet CurrentSheet, from SheetFirstRow[CurrentSheet - 1] while rows are
/// left and PageLines - LineCountdown is below 60, each in PrintFontName at 8.25 points, and
/// stores the row after the last in SheetFirstRow[CurrentSheet].
void SelectFontsAndPrint(PrintingState& printing, const PointArrays& points, const std::string& decimalSeparator,
                         Sheet& sheet, std::int16_t& LineCountdown);

/// The whole print job: PageCount, the printer selection dialog (ui.ChoosePrinter), then every
/// sheet with its header, heading and rows, one page ejection between sheets, the end of the
/// document, and the message " SENDING ROW STAKING REPORT TO THE PRINTER '<PrinterName>'"
/// titled "Printing". Failures are reported here with " Program Error: <description>
/// sendtoprint(LumPrint)" and do not reach the caller.
PrintOutcome sendtoprint(RunState& state, UserInterface& ui, const LocaleFacts& locale, PrinterDevice& printer);

/// Print Report: the preparation both report commands share, then sendtoprint on `printer`.
/// A failure of the preparation shows " Program Error : <description> occured in
/// cmdPrintReport_Click". Returns EndProgram after a printer error.
CommandResult PrintReportCommand(RunState& state, const SelectionChoice& choice, UserInterface& ui,
                                 const LocaleFacts& locale, PrinterDevice& printer);

} // namespace rowstaking
