// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"
#include "common/run_state.h"
#include "common/user_interface.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rowstaking {

/// Fills `point` from one data line of a raw data file: point number, kind and alignment
/// untrimmed; the station field trimmed and split at its first blank into StationText and
/// StationSuffix; offset, X and Y read as numbers; the element is the rest of the line after
/// the seventh comma, trimmed. Throws ProgramError saying what is wrong on which line.
void ReadDataLine(std::string_view line, int lineNumber, StakePoint& point, UserInterface& ui,
                  const std::string& decimalSeparator);

/// The import. Reads Details.RawFileName into Points.AllPoints (with the "-1" end marker after
/// the last data line) and sets Details.ActiveAlignment; then keeps the points of the chosen
/// method and element types in SelectedPoints, in report order.
///
/// Returns 0 when SelectedPoints is ready (entries 0 to LastPointIndex, PointIndex 0, normal
/// pointer back), 1 when the command is to stop: a blank line ended the file (no message),
/// nothing was selected (its message), or a failure was reported as
/// "Program Error : <description> occured in CreateReport". On 1 the busy pointer is still
/// on. The raw data file is closed on every way out.
std::int16_t CreateReport(ReportDetails& details, PointArrays& points, const SelectionChoice& choice,
                          UserInterface& ui, const LocaleFacts& locale);

} // namespace rowstaking
