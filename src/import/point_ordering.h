// SPDX-License-Identifier: MIT
#pragma once

#include "import/stake_point.h"

#include <cstdint>
#include <vector>

namespace rowstaking {

/// Orders SelectedPoints[first..last] by suffix digit (the last character of StationSuffix,
/// read as a number) and, within one digit, by StationValue, exactly as the legacy partition
/// sort with the first point as pivot leaves them; level points end in that sort's order
/// (a..f come out b, c, d, e, f, a). Returns at once when first >= last.
/// Throws ProgramError for a compared point whose suffix does not end in a digit ("Type
/// mismatch ...") and for a 16-bit index step past 32,767 ("Overflow ..."); the points are then
/// left as they were.
void SortByStation(std::vector<StakePoint>& SelectedPoints, std::int16_t first, std::int16_t last);

/// Stable ascending order by Offset of points[first..last]. Throws ProgramError ("Overflow ...")
/// where the legacy 16-bit counters would step past 32,767.
void SortByOffset(std::vector<StakePoint>& points, std::int32_t first, std::int32_t last);

} // namespace rowstaking
