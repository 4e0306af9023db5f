// SPDX-License-Identifier: MIT
#include "printing/print_job.h"

#include <exception>

namespace rowstaking {

void PageCount(PrintingState& printing, const PointArrays& points)
{
    // PointIndex, not LastPointIndex, decides the single-sheet case, so fewer than 47 scanned
    // points give one sheet even when none fell in the range.
    if (points.PointIndex < kRowsPerSheet) {
        printing.SheetCount = 1;
    } else {
        // Example: 94 rows give rest 0 and 2 sheets, 95 rows give rest 1 and 3 sheets, and 0 rows
        // give 0 sheets.
        const std::int32_t rows = points.LastPointIndex + 1;
        const std::int32_t rest = rows % kRowsPerSheet;
        printing.SheetCount = (rows - rest) / kRowsPerSheet + (rest > 0 ? 1 : 0);
    }
    printing.CurrentSheet = 1;
}

void SelectFontsAndPrint(PrintingState& printing, const PointArrays& points, const std::string& decimalSeparator,
                         Sheet& sheet, std::int16_t& LineCountdown)
{
    // SheetFirstRow[i] holds the first row of sheet i + 1; it grows so that index CurrentSheet
    // exists for the next sheet's start.
    auto& firstRows = printing.SheetFirstRow;
    const auto sheetIndex = static_cast<std::size_t>(printing.CurrentSheet);
    if (firstRows.size() <= sheetIndex)
        firstRows.resize(sheetIndex + 1);
    // Sheet 1 always starts at row 0, and later sheets start where the previous call stopped, so
    // sheets must be placed in order.
    if (printing.CurrentSheet == 1)
        firstRows[0] = 0;
    std::int32_t row = firstRows[sheetIndex - 1];
    while (row <= points.LastPointIndex && printing.PageLines - LineCountdown < 60) {
        sheet.Pen.FontName = PrintFontOrFallback(printing.PrintFontName);
        // Only font and size are set; Bold stays true from the header, so rows print bold.
        sheet.Pen.Size = 8.25;
        WriteToTheReport(printing, points, row, LineCountdown, decimalSeparator, sheet);
        ++row;
        --LineCountdown;
    }
    // The row after the last one placed becomes the next sheet's first row.
    firstRows[sheetIndex] = row;
}

namespace {

enum class Step { Done, Stop, EndProgram };

/// Runs one step of the job and sorts out its failure: a printer error shows its message and
/// ends the program, an unsupported property is passed over, anything else shows the message
/// and stops the job. A stopped job drops what it has begun on the printer.
template <typename Action> Step RunStep(UserInterface& ui, PrinterDevice& printer, Action&& action)
{
    // number stays 0 for any non-printer exception, so only PrinterError leads to EndProgram.
    int number = 0;
    std::string description;
    try {
        action();
        return Step::Done;
    } catch (const PrinterFailure& failure) {
        // An unsupported property counts as success: no message and no abort.
        if (failure.Number() == PrinterFailure::PropertyNotSupported)
            return Step::Done;
        number = failure.Number();
        description = failure.what();
    } catch (const std::exception& failure) {
        description = failure.what();
    }
    ui.ShowMessage(" Program Error: " + description + " sendtoprint(LumPrint)");
    // The abort also runs when the failure came before BeginDocument, for example in
    // ChoosePrinter.
    printer.AbortDocument();
    return number == PrinterFailure::PrinterError ? Step::EndProgram : Step::Stop;
}

PrintOutcome OutcomeOf(Step step)
{
    return step == Step::EndProgram ? PrintOutcome::EndProgram : PrintOutcome::Stopped;
}

} // namespace

PrintOutcome sendtoprint(RunState& state, UserInterface& ui, const LocaleFacts& locale, PrinterDevice& printer)
{
    PrintingState& printing = state.Printing;
    // Sheets are counted before the dialog; with SheetCount 0 the loop is skipped, BeginDocument
    // never runs, yet EndDocument and the closing message still follow.
    PageCount(printing, state.Points);

    Step step = RunStep(ui, printer, [&] { ui.ChoosePrinter(printing); });
    if (step != Step::Done)
        return OutcomeOf(step);
    if (printing.PrintConfirmed != 1)
        return PrintOutcome::Cancelled;

    const std::string separator = locale.DecimalSeparator();
    for (std::int32_t sheetNumber = 1; sheetNumber <= printing.SheetCount; ++sheetNumber) {
        printing.CurrentSheet = sheetNumber;
        // The document opens inside the loop, on the first sheet only, so a job without sheets
        // opens none.
        if (sheetNumber == 1 && (step = RunStep(ui, printer, [&] { printer.BeginDocument(); })) != Step::Done)
            return OutcomeOf(step);

        // Each page gets a fresh Sheet, so its pen starts from the default style until the header
        // sets it.
        Sheet sheet;
        SetCharacterScale(printing, sheet, printer.PrintableAreaTwips());
        ImpPrintRDSForm(printing, state.Details, locale, sheet);
        std::int16_t LineCountdown = 50;
        SelectFontsAndPrint(printing, state.Points, separator, sheet, LineCountdown);
        if ((step = RunStep(ui, printer, [&] { printer.DrawSheet(sheet); })) != Step::Done)
            return OutcomeOf(step);

        // Pages are ejected only between sheets; the end of the document ejects the last one.
        if (sheetNumber != printing.SheetCount &&
            (step = RunStep(ui, printer, [&] { printer.NewPage(); })) != Step::Done)
            return OutcomeOf(step);
    }
    if ((step = RunStep(ui, printer, [&] { printer.EndDocument(); })) != Step::Done)
        return OutcomeOf(step);
    // The closing message appears only after EndDocument has succeeded.
    ui.ShowMessage(" SENDING ROW STAKING REPORT TO THE PRINTER '" + printing.PrinterName + "'", "Printing");
    return PrintOutcome::Printed;
}

CommandResult PrintReportCommand(RunState& state, const SelectionChoice& choice, UserInterface& ui,
                                 const LocaleFacts& locale, PrinterDevice& printer)
{
    try {
        // Only exceptions from the preparation are caught here; sendtoprint handles and reports
        // its own failures.
        if (!PrepareReport(state, choice, ui, locale))
            return CommandResult::Stopped;
    } catch (const std::exception& failure) {
        // Busy is turned off before the message, since the preparation ended abnormally.
        ui.SetBusy(false);
        ui.ShowMessage(std::string(" Program Error : ") + failure.what() + " occured in cmdPrintReport_Click");
        return CommandResult::Stopped;
    }
    switch (sendtoprint(state, ui, locale, printer)) {
    case PrintOutcome::Printed:
        return CommandResult::Completed;
    case PrintOutcome::EndProgram:
        return CommandResult::EndProgram;
    // A cancel and a stopped job both map to Stopped, so the caller cannot tell them apart.
    case PrintOutcome::Cancelled:
    case PrintOutcome::Stopped:
        break;
    }
    return CommandResult::Stopped;
}

} // namespace rowstaking
