// SPDX-License-Identifier: MIT
// rowstaking-cli: the report commands without a window, for batch use and PDF output.
#include "cli/cli_run.h"
#include "common/file_paths.h"
#include "common/qt_locale_facts.h"
#include "printing/pdf_report.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// stderr carries the program's own messages, one a line; Qt's chatter (a missing runtime
// folder and the like) stays out unless it is serious.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "rowstaking-cli: " << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::ios::sync_with_stdio(false);
    const rowstaking::QtLocaleFacts locale;

    // The text report needs no GUI at all; only the PDF path starts Qt's painting, on the
    // offscreen platform so that no display is needed.
    std::unique_ptr<QGuiApplication> app;
    const auto pdfReport = [&](const rowstaking::CliOptions& options, rowstaking::RunState& state,
                               rowstaking::UserInterface& ui, std::ostream& out) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietQtMessages);
        app = std::make_unique<QGuiApplication>(argc, argv);
        const auto result = rowstaking::PrintReportToPdf(state, options.Choice, ui, locale, *options.PdfFile);
        if (result != rowstaking::CommandResult::Completed)
            return 1;
        // A report without sheets writes no file.
        std::error_code ec;
        if (std::filesystem::exists(rowstaking::PathFromUtf8(*options.PdfFile), ec))
            out << *options.PdfFile << '\n';
        return 0;
    };
    return rowstaking::RunCli(arguments, std::cout, std::cerr, locale, pdfReport);
}
