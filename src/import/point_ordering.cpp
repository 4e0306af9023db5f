// SPDX-License-Identifier: MIT
#include "import/point_ordering.h"

#include "common/program_error.h"
#include "common/text_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

// How the station ordering stays exact and fast
// ---------------------------------------------
// Reports have always come out in the order of one particular partition sort (first point as
// pivot, the scans and copies of SortByStation below); points level with each other keep the
// order those steps happen to give, and operators compare reports line by line with older ones.
// So the steps are replayed exactly, on positions rather than records, and only the scans are
// made faster:
//
// - Every point gets its key once: the suffix digit and StationValue, folded into one integer
//   rank (equal keys, equal rank). A suffix that does not end in a digit gets no rank; it stops
//   any scan that reaches it, and the failure is raised right there, which is exactly the moment
//   the steps would first have compared that point.
// - Between the two scan fronts i and j the array still holds what it held when the partition
//   began, so a scan is a search for "the last position in (i, j] not after the pivot" or "the
//   first position in [i, j) not before it". A short linear probe answers the usual case; a
//   min/max tree over the ranks answers a long scan in O(log n). Raw files arrive in station
//   order, where the steps scan the whole remaining range on every split; with the tree such a
//   range costs O(n log n) instead of O(n^2).
// - When the upward scan stops at a point level with the pivot, the steps copy that point to j,
//   the downward scan stops on it at once, it is copied back onto itself and the upward scan goes
//   on from the next position. Those copies change nothing that is read again (whatever stands at
//   j is overwritten by the pivot or by the next point after it), so the upward scan here runs on
//   to the first point that is after the pivot. Without that, a run of level points would cost
//   one pass over the range per point even with the tree.
// - The tree follows every copy that changes the key at a position (copies of level points do
//   not), and the records themselves are moved once, when the final order is known.
// - The recursion becomes an explicit stack, left part before right part, so a failure is the
//   same one the recursive steps would have met first, and 32,768 points in order cannot exhaust
//   the thread's stack.

namespace rowstaking {

namespace {

constexpr std::int32_t kLastIndex = std::numeric_limits<std::int16_t>::max();

[[noreturn]] void ThrowSuffixMismatch(const StakePoint& point)
{
    throw ProgramError("Type mismatch: the station suffix '" + point.StationSuffix + "' of point '" +
                       point.PointNumber + "' does not end in a digit");
}

[[noreturn]] void ThrowOutsideArray(const char* routine, std::int32_t first, std::int32_t last, std::size_t size)
{
    throw ProgramError(std::string("Subscript out of range: ") + routine + " was asked to order entries " +
                       std::to_string(first) + " to " + std::to_string(last) + " of " + std::to_string(size));
}

// The suffix digit 0..9, or -1 when the last character of StationSuffix is not a decimal digit.
int SuffixDigitOrNone(const StakePoint& point)
{
    const std::string_view last = LastCharacter(point.StationSuffix);
    if (last.size() == 1 && last[0] >= '0' && last[0] <= '9')
        return last[0] - '0';
    return -1;
}

struct PointKey {
    int digit; // -1: no digit
    double value;
};

bool KeyAfter(const PointKey& x, const PointKey& pivot)
{
    return x.digit > pivot.digit || (x.digit == pivot.digit && x.value > pivot.value);
}

bool KeyBefore(const PointKey& x, const PointKey& pivot)
{
    return x.digit < pivot.digit || (x.digit == pivot.digit && x.value < pivot.value);
}

// Moves the records of points[first..first+m-1] so that position p receives the record that was
// at relative position at[p]. Each cycle of the permutation costs one extra move; `at` is used up.
template <class Index>
void ApplyOrder(std::vector<StakePoint>& points, std::int32_t first, Index* at, std::int32_t m)
{
    for (std::int32_t start = 0; start < m; ++start) {
        if (at[start] == start)
            continue;
        StakePoint carried = std::move(points[first + start]);
        std::int32_t current = start;
        for (;;) {
            const std::int32_t source = at[current];
            at[current] = static_cast<Index>(current);
            if (source == start) {
                points[first + current] = std::move(carried);
                break;
            }
            points[first + current] = std::move(points[first + source]);
            current = source;
        }
    }
}

// Scans by rank: a leaf per position holds the rank of the point standing there (lo and hi
// alike), or lo = -1 / hi = max for a point without a suffix digit, so that such a point stops
// both kinds of scan. Inner nodes hold the minimum lo and the maximum hi below them.
class RankScanner {
public:
    RankScanner(std::vector<int> ranks, std::int32_t m) : m_ranks(std::move(ranks))
    {
        while (m_leaves < m)
            m_leaves *= 2;
        m_nodes.assign(2 * static_cast<std::size_t>(m_leaves), Node{kNone, kNoneHigh});
        for (std::int32_t p = 0; p < m; ++p)
            m_nodes[m_leaves + p] = LeafOf(p);
        for (std::int32_t v = m_leaves - 1; v >= 1; --v)
            m_nodes[v] = Join(m_nodes[2 * v], m_nodes[2 * v + 1]);
    }

    bool HasDigit(std::int32_t point) const { return m_ranks[point] >= 0; }

    void SetPivot(std::int32_t point) { m_pivotRank = m_ranks[point]; }

    // The position in (low, high] where the downward scan from high stops: the last one whose
    // point is not after the pivot (or has no digit); low when every point there is after it.
    std::int32_t ScanDown(std::int32_t low, std::int32_t high) const
    {
        std::int32_t p = high;
        for (int probe = 0; probe < kProbe && p > low; ++probe, --p)
            if (m_nodes[m_leaves + p].lo <= m_pivotRank)
                return p;
        if (p <= low)
            return low;
        const std::int32_t found = LastAtMost(low + 1, p);
        return found < 0 ? low : found;
    }

    // The first position in [low, high) whose point is after the pivot (or has no digit); high
    // when there is none. Level points are passed over (see the note at the top).
    std::int32_t ScanUp(std::int32_t low, std::int32_t high) const
    {
        std::int32_t p = low;
        for (int probe = 0; probe < kProbe && p < high; ++probe, ++p)
            if (m_nodes[m_leaves + p].hi > m_pivotRank)
                return p;
        if (p >= high)
            return high;
        const std::int32_t found = FirstAbove(p, high - 1);
        return found < 0 ? high : found;
    }

    // Position `position` now holds point `point`.
    void Place(std::int32_t position, std::int32_t point)
    {
        std::size_t v = static_cast<std::size_t>(m_leaves + position);
        const Node leaf = NodeOf(point);
        if (m_nodes[v] == leaf)
            return;
        m_nodes[v] = leaf;
        for (v /= 2; v >= 1; v /= 2) {
            const Node joined = Join(m_nodes[2 * v], m_nodes[2 * v + 1]);
            if (m_nodes[v] == joined)
                break;
            m_nodes[v] = joined;
        }
    }

private:
    struct Node {
        int lo;
        int hi;
        bool operator==(const Node&) const = default;
    };
    static constexpr int kNone = std::numeric_limits<int>::max();
    static constexpr int kNoneHigh = std::numeric_limits<int>::min();
    static constexpr int kProbe = 8;

    static Node Join(const Node& a, const Node& b) { return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)}; }

    Node NodeOf(std::int32_t point) const
    {
        const int rank = m_ranks[point];
        return rank >= 0 ? Node{rank, rank} : Node{-1, kNone};
    }
    Node LeafOf(std::int32_t position) const { return NodeOf(position); }

    // Last position in [a, b] whose lo is at most the pivot's rank, or -1.
    std::int32_t LastAtMost(std::int32_t a, std::int32_t b) const
    {
        std::int32_t l = a + m_leaves, r = b + m_leaves + 1;
        std::array<std::int32_t, 40> leftNodes;
        int leftCount = 0;
        while (l < r) {
            if (l & 1)
                leftNodes[leftCount++] = l++;
            if (r & 1) {
                --r;
                if (m_nodes[r].lo <= m_pivotRank)
                    return DescendToLast(r);
            }
            l /= 2;
            r /= 2;
        }
        while (leftCount > 0) {
            const std::int32_t v = leftNodes[--leftCount];
            if (m_nodes[v].lo <= m_pivotRank)
                return DescendToLast(v);
        }
        return -1;
    }

    // First position in [a, b] whose hi is above the pivot's rank, or -1.
    std::int32_t FirstAbove(std::int32_t a, std::int32_t b) const
    {
        std::int32_t l = a + m_leaves, r = b + m_leaves + 1;
        std::array<std::int32_t, 40> rightNodes;
        int rightCount = 0;
        while (l < r) {
            if (l & 1) {
                if (m_nodes[l].hi > m_pivotRank)
                    return DescendToFirst(l);
                ++l;
            }
            if (r & 1)
                rightNodes[rightCount++] = --r;
            l /= 2;
            r /= 2;
        }
        while (rightCount > 0) {
            const std::int32_t v = rightNodes[--rightCount];
            if (m_nodes[v].hi > m_pivotRank)
                return DescendToFirst(v);
        }
        return -1;
    }

    std::int32_t DescendToLast(std::int32_t v) const
    {
        while (v < m_leaves) {
            v = 2 * v + 1;
            if (m_nodes[v].lo > m_pivotRank)
                --v;
        }
        return v - m_leaves;
    }

    std::int32_t DescendToFirst(std::int32_t v) const
    {
        while (v < m_leaves) {
            v = 2 * v;
            if (m_nodes[v].hi <= m_pivotRank)
                ++v;
        }
        return v - m_leaves;
    }

    std::vector<int> m_ranks; // by point (relative index), -1: no suffix digit
    std::vector<Node> m_nodes;
    std::int32_t m_leaves = 1;
    int m_pivotRank = 0;
};

// Scans by direct comparison of the keys, one point after the other. Ranks need a total order
// of the keys; a StationValue that is not a number (which the raw data reader never produces)
// is level with every point of its digit and has none, so such input takes this path.
class KeyScanner {
public:
    KeyScanner(std::vector<PointKey> keys, const std::vector<std::int32_t>& at) : m_keys(std::move(keys)), m_at(at) {}

    bool HasDigit(std::int32_t point) const { return m_keys[point].digit >= 0; }
    void SetPivot(std::int32_t point) { m_pivot = m_keys[point]; }

    std::int32_t ScanDown(std::int32_t low, std::int32_t high) const
    {
        std::int32_t p = high;
        while (p > low && HasDigit(m_at[p]) && KeyAfter(m_keys[m_at[p]], m_pivot))
            --p;
        return p;
    }

    std::int32_t ScanUp(std::int32_t low, std::int32_t high) const
    {
        std::int32_t p = low;
        while (p < high && HasDigit(m_at[p]) && !KeyAfter(m_keys[m_at[p]], m_pivot))
            ++p;
        return p;
    }

    void Place(std::int32_t, std::int32_t) {}

private:
    std::vector<PointKey> m_keys;
    const std::vector<std::int32_t>& m_at;
    PointKey m_pivot{};
};

// Replays the partition steps of SortByStation over relative positions 0..m-1; at[p] is the
// point (relative index) standing at position p. Throws where the steps fail.
template <class Scanner>
void ReplayPartitions(Scanner& scanner, std::vector<std::int32_t>& at, const std::vector<StakePoint>& points,
                      std::int32_t base)
{
    const std::int32_t m = static_cast<std::int32_t>(at.size());
    const auto place = [&](std::int32_t position, std::int32_t point) {
        at[position] = point;
        scanner.Place(position, point);
    };
    const auto mismatch = [&](std::int32_t point) { ThrowSuffixMismatch(points[base + point]); };

    // Ranges still to order, the next one on top. A left part is always finished before its right
    // part is started, as in the recursive form; a right part that would begin past index 32,767
    // is the index step that overflows.
    struct Range {
        std::int32_t first;
        std::int32_t last;
    };
    constexpr Range kOverflow{-1, -1};
    std::vector<Range> pending{{0, m - 1}};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        if (range.first == kOverflow.first && range.last == kOverflow.last)
            throw ProgramError("Overflow: ordering by station steps past index " + std::to_string(kLastIndex));

        const std::int32_t pivot = at[range.first];
        if (!scanner.HasDigit(pivot)) // the first comparison, with the point at last, fails
            mismatch(scanner.HasDigit(at[range.last]) ? pivot : at[range.last]);
        scanner.SetPivot(pivot);

        std::int32_t i = range.first, j = range.last, split = 0;
        for (;;) {
            j = scanner.ScanDown(i, j);
            if (j <= i) {
                place(i, pivot);
                split = i;
                break;
            }
            if (!scanner.HasDigit(at[j]))
                mismatch(at[j]);
            place(i, at[j]);
            ++i;
            // When i has reached j the upward scan tests only the point just tested by the
            // downward scan: it has a digit and cannot move i past j. Otherwise it stops at the
            // first point after the pivot; the level points it passes stay where they are.
            if (i < j) {
                i = scanner.ScanUp(i, j);
                if (i < j && !scanner.HasDigit(at[i]))
                    mismatch(at[i]);
            }
            if (i >= j) {
                place(j, pivot);
                split = j;
                break;
            }
            place(j, at[i]);
        }

        if (base + split == kLastIndex)
            pending.push_back(kOverflow);
        else if (split + 1 < range.last)
            pending.push_back({split + 1, range.last});
        if (range.first < split - 1)
            pending.push_back({range.first, split - 1});
    }
}

// Dense ranks of the keys (equal keys share a rank), -1 for a point without a suffix digit.
// Files in station order, or in reverse, are ranked in one pass; anything else is sorted once.
std::vector<int> RankKeys(const std::vector<PointKey>& keys)
{
    const std::int32_t m = static_cast<std::int32_t>(keys.size());
    std::vector<int> ranks(keys.size(), -1);
    const auto less = [](const PointKey& a, const PointKey& b) { return KeyBefore(a, b); };

    bool ascending = true, descending = true;
    const PointKey* previous = nullptr;
    for (const PointKey& key : keys) {
        if (key.digit < 0)
            continue;
        if (previous) {
            ascending = ascending && !less(key, *previous);
            descending = descending && !less(*previous, key);
        }
        previous = &key;
    }
    if (ascending || descending) {
        int rank = -1;
        previous = nullptr;
        for (std::int32_t n = 0; n < m; ++n) {
            const std::int32_t p = ascending ? n : m - 1 - n;
            if (keys[p].digit < 0)
                continue;
            if (!previous || less(*previous, keys[p]) || less(keys[p], *previous))
                ++rank;
            ranks[p] = rank;
            previous = &keys[p];
        }
        return ranks;
    }

    std::vector<std::int32_t> order;
    order.reserve(keys.size());
    for (std::int32_t p = 0; p < m; ++p)
        if (keys[p].digit >= 0)
            order.push_back(p);
    std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) { return less(keys[a], keys[b]); });
    int rank = -1;
    for (std::size_t n = 0; n < order.size(); ++n) {
        if (n == 0 || less(keys[order[n - 1]], keys[order[n]]))
            ++rank;
        ranks[order[n]] = rank;
    }
    return ranks;
}

} // namespace

void SortByStation(std::vector<StakePoint>& SelectedPoints, std::int16_t first, std::int16_t last)
{
    if (first >= last)
        return;
    if (first < 0 || static_cast<std::size_t>(last) >= SelectedPoints.size())
        ThrowOutsideArray("SortByStation", first, last, SelectedPoints.size());

    const std::int32_t m = last - first + 1;
    std::vector<PointKey> keys(m);
    bool total = true; // every StationValue is a number: the keys have a total order
    for (std::int32_t p = 0; p < m; ++p) {
        const StakePoint& point = SelectedPoints[first + p];
        keys[p] = {SuffixDigitOrNone(point), point.StationValue};
        total = total && !std::isnan(point.StationValue);
    }
    std::vector<std::int32_t> at(m);
    for (std::int32_t p = 0; p < m; ++p)
        at[p] = p;

    if (total) {
        RankScanner scanner(RankKeys(keys), m);
        ReplayPartitions(scanner, at, SelectedPoints, first);
    } else {
        KeyScanner scanner(std::move(keys), at);
        ReplayPartitions(scanner, at, SelectedPoints, first);
    }
    ApplyOrder(SelectedPoints, first, at.data(), m);
}

void SortByOffset(std::vector<StakePoint>& points, std::int32_t first, std::int32_t last)
{
    if (first >= last)
        return;
    // The passes count with 16-bit indexes: the upward pass always steps one past last.
    if (last >= kLastIndex)
        throw ProgramError("Overflow: the run to order by offset ends at index " + std::to_string(last) +
                           ", past the last one the passes can reach (" + std::to_string(kLastIndex - 1) + ")");
    if (first < 0 || static_cast<std::size_t>(last) >= points.size())
        ThrowOutsideArray("SortByOffset", first, last, points.size());

    // Ascending by Offset, equal offsets keeping their order: the result of the two-way pass
    // sort, whose strict tests never let a carried point pass an equal one.
    bool ordered = true;
    for (std::int32_t n = first; n < last && ordered; ++n)
        ordered = !(points[n + 1].Offset < points[n].Offset);
    if (ordered)
        return;

    const std::int32_t m = last - first + 1;
    const auto offsetLess = [&](std::int32_t a, std::int32_t b) {
        return points[first + a].Offset < points[first + b].Offset;
    };
    constexpr std::int32_t kShortRun = 32;
    if (m <= kShortRun) {
        // The runs at one station are a few points long: an insertion sort on a local index array.
        std::array<std::int32_t, kShortRun> at;
        for (std::int32_t n = 0; n < m; ++n) {
            std::int32_t k = n;
            for (; k > 0 && offsetLess(n, at[k - 1]); --k)
                at[k] = at[k - 1];
            at[k] = n;
        }
        ApplyOrder(points, first, at.data(), m);
        return;
    }
    std::vector<std::int32_t> at(m);
    for (std::int32_t n = 0; n < m; ++n)
        at[n] = n;
    std::stable_sort(at.begin(), at.end(), offsetLess);
    ApplyOrder(points, first, at.data(), m);
}

} // namespace rowstaking
