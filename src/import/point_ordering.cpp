// SPDX-License-Identifier: MIT
// Placeholder: the plain step-by-step routines. To be replaced by the fast form.
#include "import/point_ordering.h"

#include "common/program_error.h"
#include "common/text_rules.h"

#include <algorithm>

namespace rowstaking {

static int SuffixDigit(const StakePoint& p)
{
    const auto c = LastCharacter(p.StationSuffix);
    if (c.size() != 1 || c[0] < '0' || c[0] > '9')
        throw ProgramError("Type mismatch: the station suffix '" + p.StationSuffix + "' of point '" + p.PointNumber +
                           "' does not end in a digit");
    return c[0] - '0';
}

static bool After(const StakePoint& x, const StakePoint& p)
{
    const int dx = SuffixDigit(x), dp = SuffixDigit(p);
    return dx > dp || (dx == dp && x.StationValue > p.StationValue);
}

static bool Before(const StakePoint& x, const StakePoint& p)
{
    const int dx = SuffixDigit(x), dp = SuffixDigit(p);
    return dx < dp || (dx == dp && x.StationValue < p.StationValue);
}

void SortByStation(std::vector<StakePoint>& a, std::int16_t first, std::int16_t last)
{
    if (first >= last)
        return;
    const StakePoint pivot = a[first];
    int i = first, j = last, s = 0;
    for (;;) {
        while (After(a[j], pivot) && --j > i) {
        }
        if (j <= i) {
            a[i] = pivot;
            s = i;
            break;
        }
        a[i] = a[j];
        ++i;
        while (Before(a[i], pivot) && ++i < j) {
        }
        if (i >= j) {
            a[j] = pivot;
            s = j;
            break;
        }
        a[j] = a[i];
    }
    if (s + 1 > 32767 && s + 1 <= last)
        throw ProgramError("Overflow");
    SortByStation(a, first, static_cast<std::int16_t>(s - 1));
    if (s < 32767)
        SortByStation(a, static_cast<std::int16_t>(s + 1), last);
}

void SortByOffset(std::vector<StakePoint>& points, std::int32_t first, std::int32_t last)
{
    if (first >= last)
        return;
    if (last > 32766)
        throw ProgramError("Overflow: the run to order by offset ends at index " + std::to_string(last));
    std::stable_sort(points.begin() + first, points.begin() + last + 1,
                     [](const StakePoint& x, const StakePoint& y) { return x.Offset < y.Offset; });
}

} // namespace rowstaking
