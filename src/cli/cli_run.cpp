// SPDX-License-Identifier: MIT
#include "cli/cli_run.h"

#include "main_window/report_commands.h"

namespace rowstaking {

// The title is ignored; each message becomes one line on the error stream, with nothing added
// before it.
void CliUserInterface::ShowMessage(const std::string& text, const std::string&)
{
    m_err << text << '\n';
}

// Never asks. A --from or --to text replaces the offered one, and the range is always marked
// accepted, so the command goes on without a dialog.
void CliUserInterface::AskStationRange(const std::string& fromText, const std::string& toText, StationRange& range)
{
    range.FromStation = m_options.From.value_or(fromText);
    range.ToStation = m_options.To.value_or(toText);
    range.RangeAccepted = 1;
}

namespace {

// Only the three detail texts and the raw file name are set; every other RunState field keeps its
// default.
RunState StateFromOptions(const CliOptions& options)
{
    RunState state;
    state.Details.ProjectName = options.ProjectName;
    state.Details.ControlNumber = options.ControlNumber;
    state.Details.OperatorName = options.OperatorName;
    state.Details.RawFileName = options.RawFile;
    return state;
}

} // namespace

// Any result other than Completed maps to status 1, and the report path is printed only on
// success.
int RunTextReport(const CliOptions& options, RunState& state, UserInterface& ui, std::ostream& out,
                  const LocaleFacts& locale)
{
    if (CreateReportCommand(state, options.Choice, ui, locale) != CommandResult::Completed)
        return 1;
    out << state.Details.ReportFileName << '\n';
    return 0;
}

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, const LocaleFacts& locale,
           const PdfReportRunner& pdfRunner)
{
    CliOptions options;
    std::string error;
    switch (ParseCliArguments(arguments, options, error)) {
    case CliRequest::Help:
        out << CliUsage();
        return 0;
    case CliRequest::Version:
        out << "rowstaking-cli 1.0.0\n";
        return 0;
    case CliRequest::UsageError:
        err << "rowstaking-cli: " << error << "\nTry 'rowstaking-cli --help'.\n";
        return 2;
    case CliRequest::Run:
        break;
    }
    // Asking for a PDF when no runner was supplied stops with status 1 before any state or
    // interface is built.
    if (options.PdfFile && !pdfRunner) {
        err << "rowstaking-cli: PDF output is not available in this build\n";
        return 1;
    }
    RunState state = StateFromOptions(options);
    CliUserInterface ui(options, err);
    // Both paths get the same state and CLI interface. out is flushed afterwards so the printed
    // path reaches the stream before the status is returned.
    const int status =
        options.PdfFile ? pdfRunner(options, state, ui, out) : RunTextReport(options, state, ui, out, locale);
    out.flush();
    return status;
}

} // namespace rowstaking
