// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"
#include "common/run_state.h"
#include "common/user_interface.h"

#include <string>

namespace rowstaking {

/// The report file's path: beside the raw data file, named after it up to and including the
/// first "." of the file name, then "row" (S123.TXT gives S123.row). A name without a "."
/// gets ".row" appended. Dots in folder names play no part.
std::string ReportFileNameFor(const std::string& rawFileName);

/// The whole text of the report, every line ended by CR LF: the ten header lines, then one line
/// for each of ReportPoints 0 to LastPointIndex.
std::string ReportText(const ReportDetails& details, const PointArrays& points, const LocaleFacts& locale);

/// Writes the text report to Details.ReportFileName (derived first from RawFileName), every
/// line ended by CR LF. On a failure shows "Program Error : <description> occured in
/// StoreReport" and returns false; the lines written before it stay in the file. The busy
/// pointer is on while it writes and off again on every way out.
bool StoreReport(ReportDetails& details, const PointArrays& points, UserInterface& ui, const LocaleFacts& locale);

} // namespace rowstaking
