// SPDX-License-Identifier: MIT
#include "printing/pdf_report.h"

#include "printing/print_job.h"
#include "printing/printer_selection.h"
#include "printing/qt_printer_device.h"

#include <QFontDatabase>

#include <vector>

namespace rowstaking {

namespace {

/// Passes everything to the front end's interface but answers the printer question itself.
class PdfPrinterChoice : public UserInterface {
public:
    // Only a reference to the front end's interface is kept, so `ui` must outlive this object; in
    // PrintReportToPdf both live for the same call.
    PdfPrinterChoice(UserInterface& ui, std::string pdfPath) : m_ui(ui), m_pdfPath(std::move(pdfPath)) {}

    void ShowMessage(const std::string& text, const std::string& title) override { m_ui.ShowMessage(text, title); }
    void SetBusy(bool busy) override { m_ui.SetBusy(busy); }
    void AskStationRange(const std::string& fromText, const std::string& toText, StationRange& range) override
    {
        m_ui.AskStationRange(fromText, toText, range);
    }
    // No dialog is shown: the job is always confirmed, the printer name becomes the PDF path, and
    // the font is picked from the installed families.
    void ChoosePrinter(PrintingState& printing) override
    {
        std::vector<std::string> families;
        for (const QString& family : QFontDatabase::families())
            families.push_back(family.toStdString());
        printing.PrinterName = m_pdfPath;
        printing.PrintFontName = ChosenPrintFont(families);
        // Because this is always 1, a PDF job never ends as Cancelled.
        printing.PrintConfirmed = 1;
    }
    void OpenReport(const std::string& path) override { m_ui.OpenReport(path); }

private:
    UserInterface& m_ui;
    std::string m_pdfPath;
};

} // namespace

CommandResult PrintReportToPdf(RunState& state, const SelectionChoice& choice, UserInterface& ui,
                               const LocaleFacts& locale, const std::string& pdfPath)
{
    // Both wrappers exist only for this call and stand in for the front end's interface and the
    // real printer in PrintReportCommand.
    PdfPrinterChoice pdfUi(ui, pdfPath);
    PdfPrinterDevice pdf(QString::fromStdString(pdfPath));
    return PrintReportCommand(state, choice, pdfUi, locale, pdf);
}

} // namespace rowstaking
