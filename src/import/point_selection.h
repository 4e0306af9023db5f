// SPDX-License-Identifier: MIT
#pragma once

#include "common/run_state.h"
#include "common/user_interface.h"

#include <cstdint>

namespace rowstaking {

/// 1 when a master box or at least one element box is ticked (value 1), else 0.
std::int16_t CheckElementSelection(const SelectionChoice& choice);

/// True when a point kind passes the selection method (both compared without regard to case;
/// the kind untrimmed). An unknown method passes nothing.
bool PassesMethod(const std::string& pointKind, const std::string& selectionMethod);

/// True when the element matches the descriptor of a ticked element box.
bool PassesElementFilter(const std::string& element, const SelectionChoice& choice);

/// The selection phases of the import: the method filter over AllPoints (up to the first "-1"
/// point number), the element filter, the ordering by suffix digit and station and the offset
/// ordering of each run of equal StationValue. Returns 0 when SelectedPoints is ready, 1 after
/// the empty-selection message. Throws ProgramError for an overflow or an ordering failure.
std::int16_t SelectAndOrderPoints(PointArrays& points, const SelectionChoice& choice, UserInterface& ui);

} // namespace rowstaking
