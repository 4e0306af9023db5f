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
//   order or close to it, where the steps scan nearly the whole remaining range on every split;
//   with the tree such a range costs O(n log n) instead of O(n^2).
// - When the upward scan stops at a point level with the pivot, the steps copy that point to j,
//   the downward scan stops on it at once, it is copied back onto itself and the upward scan goes
//   on from the next position. Those copies change nothing that is read again (whatever stands at
//   j is overwritten by the pivot or by the next point after it), so the upward scan here runs on
//   to the first point that is after the pivot. Without that, a run of level points would cost
//   one pass over the range per point even with the tree.
// - The tree follows every copy that changes the key at a position (copies of level points do
//   not). Ranges of a few dozen points are scanned one point after the other and keep only the
//   tree's leaves up to date: once split off, a range is only ever read by its own partitions.
// - A range already in station order needs no scans at all: every partition then splits off the
//   pivot's group of level points, whose order the steps turn from a, b, ..., z into b, ..., z, a.
// - The records themselves are moved once, when the final order is known.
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
void ApplyOrder(std::vector<StakePoint>& points, std::int32_t first, std::int32_t* at, std::int32_t m)
{
    for (std::int32_t start = 0; start < m; ++start) {
        if (at[start] == start)
            continue;
        StakePoint carried = std::move(points[first + start]);
        std::int32_t current = start;
        for (;;) {
            const std::int32_t source = at[current];
            at[current] = current;
            if (source == start) {
                points[first + current] = std::move(carried);
                break;
            }
            // The cycle visits records far apart in a shuffled range: fetch the next one early.
            __builtin_prefetch(&points[first + at[source]]);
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
    RankScanner(const std::vector<int>& ranks, std::int32_t m)
    {
        while (m_leaves < m)
            m_leaves *= 2;
        m_nodes.assign(2 * static_cast<std::size_t>(m_leaves), Node{kNone, kNoneHigh});
        for (std::int32_t p = 0; p < m; ++p)
            m_nodes[m_leaves + p] = ranks[p] >= 0 ? Node{ranks[p], ranks[p]} : Node{-1, kNone};
        for (std::int32_t v = m_leaves - 1; v >= 1; --v)
            m_nodes[v] = Join(m_nodes[2 * v], m_nodes[2 * v + 1]);
    }

    bool HasDigitAt(std::int32_t position) const { return m_nodes[m_leaves + position].lo >= 0; }

    // The partitions of [first, last] begin; the pivot is the point at first.
    void BeginRange(std::int32_t first, std::int32_t last)
    {
        m_pivot = m_nodes[m_leaves + first];
        m_pivotRank = m_pivot.lo;
        m_small = last - first < kSmallRange;
    }

    // The position in (low, high] where the downward scan from high stops: the last one whose
    // point is not after the pivot (or has no digit); low when every point there is after it.
    std::int32_t ScanDown(std::int32_t low, std::int32_t high) const
    {
        std::int32_t p = high;
        if (m_small) {
            while (p > low && m_nodes[m_leaves + p].lo > m_pivotRank)
                --p;
            return p;
        }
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
        if (m_small) {
            while (p < high && m_nodes[m_leaves + p].hi <= m_pivotRank)
                ++p;
            return p;
        }
        for (int probe = 0; probe < kProbe && p < high; ++probe, ++p)
            if (m_nodes[m_leaves + p].hi > m_pivotRank)
                return p;
        if (p >= high)
            return high;
        const std::int32_t found = FirstAbove(p, high - 1);
        return found < 0 ? high : found;
    }

    // The point at `from` is copied over the one at `to`.
    void Copy(std::int32_t to, std::int32_t from) { Set(to, m_nodes[m_leaves + from]); }
    // The pivot is stored at `to`.
    void PlacePivot(std::int32_t to) { Set(to, m_pivot); }

private:
    struct Node {
        int lo;
        int hi;
        bool operator==(const Node&) const = default;
    };
    static constexpr int kNone = std::numeric_limits<int>::max();
    static constexpr int kNoneHigh = std::numeric_limits<int>::min();
    static constexpr int kProbe = 8;
    static constexpr std::int32_t kSmallRange = 64;

    static Node Join(const Node& a, const Node& b) { return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)}; }

    void Set(std::int32_t position, Node leaf)
    {
        std::size_t v = static_cast<std::size_t>(m_leaves + position);
        if (m_nodes[v] == leaf)
            return;
        m_nodes[v] = leaf;
        if (m_small)
            return;
        for (v /= 2; v >= 1; v /= 2) {
            const Node joined = Join(m_nodes[2 * v], m_nodes[2 * v + 1]);
            if (m_nodes[v] == joined)
                break;
            m_nodes[v] = joined;
        }
    }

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

    std::vector<Node> m_nodes; // the leaves, one per position, from m_leaves on
    std::int32_t m_leaves = 1;
    Node m_pivot{};
    int m_pivotRank = 0;
    bool m_small = false;
};

// Scans by direct comparison of the keys, one point after the other. Ranks need a total order
// of the keys; a StationValue that is not a number (which the raw data reader never produces)
// is level with every point of its digit and has none, so such input takes this path.
class KeyScanner {
public:
    KeyScanner(std::vector<PointKey> keys, const std::vector<std::int32_t>& at) : m_keys(std::move(keys)), m_at(at) {}

    bool HasDigitAt(std::int32_t position) const { return m_keys[m_at[position]].digit >= 0; }
    void BeginRange(std::int32_t first, std::int32_t) { m_pivot = m_keys[m_at[first]]; }

    std::int32_t ScanDown(std::int32_t low, std::int32_t high) const
    {
        std::int32_t p = high;
        while (p > low && HasDigitAt(p) && KeyAfter(m_keys[m_at[p]], m_pivot))
            --p;
        return p;
    }

    std::int32_t ScanUp(std::int32_t low, std::int32_t high) const
    {
        std::int32_t p = low;
        while (p < high && HasDigitAt(p) && !KeyAfter(m_keys[m_at[p]], m_pivot))
            ++p;
        return p;
    }

    void Copy(std::int32_t, std::int32_t) {}
    void PlacePivot(std::int32_t) {}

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
    const auto mismatchAt = [&](std::int32_t position) { ThrowSuffixMismatch(points[base + at[position]]); };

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

        // The first comparison, with the point at last, fails when either point has no digit;
        // the point under test is converted first.
        if (!scanner.HasDigitAt(range.first))
            mismatchAt(scanner.HasDigitAt(range.last) ? range.first : range.last);
        const std::int32_t pivot = at[range.first];
        scanner.BeginRange(range.first, range.last);

        std::int32_t i = range.first, j = range.last, split = 0;
        for (;;) {
            j = scanner.ScanDown(i, j);
            if (j <= i) {
                at[i] = pivot;
                scanner.PlacePivot(i);
                split = i;
                break;
            }
            if (!scanner.HasDigitAt(j))
                mismatchAt(j);
            at[i] = at[j];
            scanner.Copy(i, j);
            ++i;
            // When i has reached j the upward scan tests only the point just tested by the
            // downward scan: it has a digit and cannot move i past j. Otherwise it stops at the
            // first point after the pivot; the level points it passes stay where they are.
            if (i < j) {
                i = scanner.ScanUp(i, j);
                if (i < j && !scanner.HasDigitAt(i))
                    mismatchAt(i);
            }
            if (i >= j) {
                at[j] = pivot;
                scanner.PlacePivot(j);
                split = j;
                break;
            }
            at[j] = at[i];
            scanner.Copy(j, i);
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
// `inOrder` tells whether every point has a digit and the ranks never fall along the range.
std::vector<int> RankKeys(const std::vector<PointKey>& keys, bool& inOrder)
{
    const std::int32_t m = static_cast<std::int32_t>(keys.size());
    std::vector<int> ranks(keys.size(), -1);

    bool ascending = true, descending = true, allDigits = true;
    const PointKey* previous = nullptr;
    for (const PointKey& key : keys) {
        if (key.digit < 0) {
            allDigits = false;
            continue;
        }
        if (previous) {
            ascending = ascending && !KeyBefore(key, *previous);
            descending = descending && !KeyBefore(*previous, key);
        }
        previous = &key;
    }
    inOrder = ascending && allDigits;
    if (ascending || descending) {
        int rank = -1;
        previous = nullptr;
        for (std::int32_t n = 0; n < m; ++n) {
            const std::int32_t p = ascending ? n : m - 1 - n;
            if (keys[p].digit < 0)
                continue;
            if (!previous || KeyBefore(*previous, keys[p]) || KeyBefore(keys[p], *previous))
                ++rank;
            ranks[p] = rank;
            previous = &keys[p];
        }
        return ranks;
    }

    struct Entry {
        double value;
        std::int32_t digit;
        std::int32_t point;
    };
    std::vector<Entry> entries;
    entries.reserve(keys.size());
    for (std::int32_t p = 0; p < m; ++p)
        if (keys[p].digit >= 0)
            entries.push_back({keys[p].value, keys[p].digit, p});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.digit < b.digit || (a.digit == b.digit && a.value < b.value);
    });
    int rank = -1;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        if (n == 0 || entries[n - 1].digit != entries[n].digit || entries[n - 1].value < entries[n].value)
            ++rank;
        ranks[entries[n].point] = rank;
    }
    return ranks;
}

// The steps on a range already in station order. The pivot is the first of its group of level
// points; the downward scan stops on the last of them, the partition turns the group from
// a, b, ..., z into z, b, ..., a with the split on a, and the left part, level throughout, ends
// as b, ..., z, a. A group of one stays. A group of two or more that ends on index 32,767 splits
// there, and the right part would begin past it.
void ReplayInOrder(const std::vector<int>& ranks, std::vector<std::int32_t>& at, std::int32_t base)
{
    const std::int32_t m = static_cast<std::int32_t>(at.size());
    for (std::int32_t start = 0, end = 0; start < m; start = end) {
        for (end = start + 1; end < m && ranks[end] == ranks[start];)
            ++end;
        if (end - start < 2)
            continue;
        std::rotate(at.begin() + start, at.begin() + start + 1, at.begin() + end);
        if (base + end - 1 == kLastIndex)
            throw ProgramError("Overflow: ordering by station steps past index " + std::to_string(kLastIndex));
    }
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
        bool inOrder = false;
        std::vector<int> ranks = RankKeys(keys, inOrder);
        if (inOrder) {
            ReplayInOrder(ranks, at, first);
        } else {
            RankScanner scanner(ranks, m);
            ReplayPartitions(scanner, at, SelectedPoints, first);
        }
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
