// SPDX-License-Identifier: MIT
#pragma once

#include "common/recording_ui.h"
#include "printing/print_job.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rowstaking::testing {

/// RecordingUi that answers the printer selection dialog: Print with the given printer and font,
/// or Cancel when `printerAnswer` is empty.
class PrintingUi : public RecordingUi {
public:
    struct PrinterAnswer {
        std::string printer, font;
    };
    std::optional<PrinterAnswer> printerAnswer = PrinterAnswer{"Office Laser", "Lucida Console"};
    int printerDialogs = 0;

    void ChoosePrinter(PrintingState& printing) override
    {
        ++printerDialogs;
        if (!printerAnswer) {
            printing.PrintConfirmed = 0;
            return;
        }
        printing.PrinterName = printerAnswer->printer;
        printing.PrintFontName = printerAnswer->font;
        printing.PrintConfirmed = 1;
    }
};

/// A printer that records the calls of a job ("begin", "draw", "page", "end", "abort") and the
/// sheets drawn; `failures` makes a call throw instead.
class RecordingPrinter : public PrinterDevice {
public:
    std::vector<std::string> calls;
    std::vector<Sheet> sheets;
    std::map<std::string, std::function<void()>> failures;

    void BeginDocument() override { record("begin"); }
    void DrawSheet(const Sheet& sheet) override
    {
        record("draw");
        sheets.push_back(sheet);
    }
    void NewPage() override { record("page"); }
    void EndDocument() override { record("end"); }
    void AbortDocument() override { calls.push_back("abort"); }

private:
    void record(const std::string& call)
    {
        calls.push_back(call);
        if (auto failure = failures.find(call); failure != failures.end())
            failure->second();
    }
};

} // namespace rowstaking::testing
