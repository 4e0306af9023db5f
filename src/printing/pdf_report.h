// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"
#include "common/run_state.h"
#include "common/user_interface.h"
#include "main_window/report_commands.h"

#include <string>

namespace rowstaking {

/// Print Report into a PDF file: the same preparation, print job and sheet painter as on a
/// printer, on US Letter paper. The printer question is answered here (Print, printer name =
/// `pdfPath`, the print font chosen from the installed fonts); every other question and message
/// goes to `ui`. Needs a QGuiApplication. A report without sheets writes no file. Returns
/// EndProgram when the file cannot be written.
CommandResult PrintReportToPdf(RunState& state, const SelectionChoice& choice, UserInterface& ui,
                               const LocaleFacts& locale, const std::string& pdfPath);

} // namespace rowstaking
