// SPDX-License-Identifier: MIT
#pragma once

#include "cli/cli_options.h"
#include "common/locale_facts.h"
#include "common/user_interface.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace rowstaking {

/// The CLI's side of the report commands: messages go to stderr verbatim, one a line; the
/// station range dialog is answered with --from/--to or the offered texts; nothing is shown
/// or started.
class CliUserInterface : public UserInterface {
public:
    CliUserInterface(const CliOptions& options, std::ostream& err) : m_options(options), m_err(err) {}

    void ShowMessage(const std::string& text, const std::string& title = {}) override;
    void SetBusy(bool) override {}
    void AskStationRange(const std::string& fromText, const std::string& toText, StationRange& range) override;
    void ChoosePrinter(PrintingState& printing) override { printing.PrintConfirmed = 0; }
    void OpenReport(const std::string&) override {}

private:
    const CliOptions& m_options;
    std::ostream& m_err;
};

/// Runs the report the options ask for the way the main window's Create Report button does; on
/// success prints the report's path on `out`. Returns the exit status: 0 written whole, 1 stopped.
int RunTextReport(const CliOptions& options, RunState& state, UserInterface& ui, std::ostream& out,
                  const LocaleFacts& locale);

/// The PDF path, provided by the front end (it needs Qt's painter): same contract as the text
/// path but writes options.PdfFile.
using PdfReportRunner = std::function<int(const CliOptions&, RunState&, UserInterface&, std::ostream& out)>;

/// The whole command line: parse, then --help, --version, the text report or the PDF.
/// Returns the exit status (2 for a usage error).
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, const LocaleFacts& locale,
           const PdfReportRunner& pdfRunner = {});

} // namespace rowstaking
