// SPDX-License-Identifier: MIT
#pragma once

// The two ordering routines written out step by step, exactly as the legacy import ran them:
// a recursive partition sort that moves whole records and converts the suffix digit at every
// comparison, and a two-way pass sort with 16-bit counters. Slow and deeply recursive on input
// that is already in order; kept only to check the fast routines against and to time them.

#include "import/stake_point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace rowstaking::reference {

/// Orders points[first..last] by suffix digit and StationValue with the legacy partition steps.
/// Recurses once per point on ordered or all-level input: call it through RunWithLargeStack.
void SortByStationSteps(std::vector<StakePoint>& points, std::int16_t first, std::int16_t last);

/// Orders points[first..last] by Offset with the legacy two-way pass sort and its 16-bit counters.
void SortByOffsetSteps(std::vector<StakePoint>& points, std::int32_t first, std::int32_t last);

/// Runs work on a thread with a stack large enough for the reference's deepest recursion
/// (32,768 levels, with room for sanitizer frames) and rethrows whatever it threw.
void RunWithLargeStack(const std::function<void()>& work);

} // namespace rowstaking::reference
