// SPDX-License-Identifier: MIT
#pragma once

#include "common/run_state.h"

#include <optional>
#include <string>
#include <vector>

namespace rowstaking {

/// What `rowstaking-cli` was asked to do, parsed from its arguments.
struct CliOptions {
    std::string ProjectName;
    std::string ControlNumber;
    std::string OperatorName;
    SelectionChoice Choice;             ///< method and ticked boxes, as the main window would read them
    std::optional<std::string> From;    ///< From Station text as typed; default: the offered text
    std::optional<std::string> To;      ///< To Station text as typed; default: the offered text
    std::optional<std::string> PdfFile; ///< lay the printed report out into this PDF instead
    std::string RawFile;                ///< blanks removed at both ends, like the file Browse picks
};

enum class CliRequest { Run, Help, Version, UsageError };

/// Parses the arguments after the program name. On UsageError `error` says what is wrong.
CliRequest ParseCliArguments(const std::vector<std::string>& arguments, CliOptions& options, std::string& error);

/// The --help text.
std::string CliUsage();

} // namespace rowstaking
