// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"
#include "common/run_state.h"
#include "common/user_interface.h"

#include <cstdint>
#include <string>

namespace rowstaking {

/// The text the station range dialog offers for a point: the general decimal text of its
/// StationValue, a blank, and its StationSuffix ("1234.5 1").
std::string OfferedStationText(const StakePoint& point, const std::string& decimalSeparator);

/// The range scan. Walks SelectedPoints from PointIndex to LastPointIndex and copies each point
/// inside the station range into ReportPoints (n counts the rows). The suffix character acts as
/// a key ahead of the station: the From number limits points whose suffix character equals the
/// From character, the To number those whose character equals the To character. The numbers
/// are the untrimmed texts up to and including their first blank, read only for points that
/// pass the character test. Throws ProgramError on a conversion failure, leaving PointIndex at
/// the failing point and the rows filled so far.
void FillReportRows(PointArrays& points, const StationRange& range, std::int16_t& n,
                    const std::string& decimalSeparator);

/// The preparation both report commands share: the element check, the import, the station range
/// dialog and the range scan. Returns true with the rows in ReportPoints 0 to LastPointIndex;
/// false when the command is to end quietly (after the element-check message, an import that
/// stopped, or Cancel in the dialog). Throws ProgramError for a failure of its own steps.
bool PrepareReport(RunState& state, const SelectionChoice& choice, UserInterface& ui, const LocaleFacts& locale);

enum class CommandResult {
    Completed, ///< the report was written (or printed) whole
    Stopped,   ///< the command ended early: a message was shown, or the import or dialog ended it
    EndProgram, ///< a printer error was shown and the program is to end at once (GUI closes, CLI exits 1)
};

/// Create Report: the preparation, StoreReport, then the viewer on ReportFileName.
CommandResult CreateReportCommand(RunState& state, const SelectionChoice& choice, UserInterface& ui,
                                  const LocaleFacts& locale);

} // namespace rowstaking
