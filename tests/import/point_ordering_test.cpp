// SPDX-License-Identifier: MIT
#include "import/point_ordering.h"

#include "common/program_error.h"
#include "import/ordering_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numeric>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

namespace rowstaking {
// Readable failure output for whole records.
void PrintTo(const StakePoint& point, std::ostream* out)
{
    *out << "{" << point.PointNumber << " " << point.StationValue << " '" << point.StationSuffix << "' " << point.Offset
         << "}";
}
} // namespace rowstaking

using namespace rowstaking;

namespace {

// Only the fields the orderings read vary per call. Kind and element are fixed values, so a record
// whose parts get mixed shows in the full comparison.
StakePoint Point(const std::string& number, double station, const std::string& suffix, double offset = 0)
{
    StakePoint point;
    point.PointNumber = number;
    point.PointKind = "incremt";
    point.StationValue = station;
    point.StationSuffix = suffix;
    point.Offset = offset;
    point.Element = "New ROW";
    return point;
}

// The point numbers in their current order, as a compact picture of a result.
std::vector<std::string> Numbers(const std::vector<StakePoint>& points)
{
    std::vector<std::string> numbers;
    for (const auto& point : points)
        numbers.push_back(point.PointNumber);
    return numbers;
}

// Returns the message of a ProgramError thrown by work, or an empty string if it finishes. Any
// other exception passes through and fails the test.
std::string FailureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const ProgramError& error) {
        return error.what();
    }
    return {};
}

// Points in station order, `perStation` of them at each station, all with suffix digit 1.
std::vector<StakePoint> StationOrdered(int count, const std::function<int(int)>& perStation)
{
    // perStation gives each station's count, and the loop stops mid-station once count is reached.
    // Numbers are the indexes as text; stations are 1000 + 25 × station. For example, perStation 2
    // with count 3 gives stations 1000, 1000 and 1025.
    std::vector<StakePoint> points;
    for (int station = 0; static_cast<int>(points.size()) < count; ++station)
        for (int n = perStation(station); n > 0 && static_cast<int>(points.size()) < count; --n)
            points.push_back(Point(std::to_string(points.size()), 1000.0 + 25.0 * station, "1"));
    return points;
}

// What the partition steps make of a range already in station order: every group of level
// points (a, b, ..., z) comes out as (b, ..., z, a), everything else stays where it is.
std::vector<StakePoint> EachLevelGroupRotated(std::vector<StakePoint> points)
{
    // A group is a run with equal StationValue and suffix, and find_if finds where the next one
    // starts. rotate moves the group's first point to its end, so a group of one stays put.
    for (auto begin = points.begin(); begin != points.end();) {
        auto end = std::find_if(begin, points.end(), [&](const StakePoint& p) {
            return p.StationValue != begin->StationValue || p.StationSuffix != begin->StationSuffix;
        });
        std::rotate(begin, begin + 1, end);
        begin = end;
    }
    return points;
}

} // namespace

// The fast routine must give exactly the steps' order, which is not stable among level points. In
// the minus-zero case, a (0.0) and b (-0.0) are level, so b before a comes from the partition, not
// from any sign rule.
TEST(SortByStation, OrdersBySuffixDigitThenStationAsTheStepsDo)
{
    struct Case {
        const char* name;
        std::vector<StakePoint> points;
        std::vector<std::string> expected;
    } cases[] = {
        {"six level points",
         {Point("a", 100, "1"), Point("b", 100, "1"), Point("c", 100, "1"), Point("d", 100, "1"), Point("e", 100, "1"),
          Point("f", 100, "1")},
         {"b", "c", "d", "e", "f", "a"}},
        {"suffix digit 1 before 2 whatever the stations",
         {Point("two", 100, "2"), Point("one", 900, "1")},
         {"one", "two"}},
        {"only the last character of the suffix counts",
         {Point("ends 12", 200, "12"), Point("ends 2", 100, "2"), Point("ends 1", 300, "21")},
         {"ends 1", "ends 2", "ends 12"}},
        {"offset plays no part",
         {Point("300", 300, "1", -5), Point("100", 100, "1", 9), Point("200", 200, "1", 0)},
         {"100", "200", "300"}},
        {"minus zero is level with zero",
         {Point("a", 0.0, "1"), Point("b", -0.0, "1"), Point("c", -1, "1")},
         {"c", "b", "a"}},
    };
    for (auto& c : cases) {
        // size - 1 fits 16 bits for these small cases.
        SortByStation(c.points, 0, static_cast<std::int16_t>(c.points.size() - 1));
        EXPECT_EQ(Numbers(c.points), c.expected) << c.name;
    }
}

// Points outside first..last are neither moved nor compared. "outside" (suffix "X") and "after"
// (empty suffix) would throw if they were.
TEST(SortByStation, TouchesOnlyItsRange)
{
    std::vector<StakePoint> points{Point("outside", 1, "X"), Point("c", 30, "1"), Point("a", 10, "1"),
                                   Point("b", 20, "1"), Point("after", 0, "")};
    SortByStation(points, 1, 3);
    EXPECT_EQ(Numbers(points), (std::vector<std::string>{"outside", "a", "b", "c", "after"}));
}

TEST(SortByStation, SuffixWithoutDigitFailsOnlyWhenCompared)
{
    // A single point or a reversed range converts no suffix, so "1A" passes.
    std::vector<StakePoint> single{Point("17", 100, "1A")};
    SortByStation(single, 0, 0);
    SortByStation(single, 0, -1);
    EXPECT_EQ(single[0].PointNumber, "17");

    struct Case {
        const char* name;
        std::vector<StakePoint> points;
        std::string failure;
    } cases[] = {
        {"letter after the digit",
         {Point("12", 100, "1"), Point("17", 200, "1A")},
         "Type mismatch: the station suffix '1A' of point '17' does not end in a digit"},
        {"empty suffix as pivot",
         {Point("9", 100, ""), Point("10", 200, "1")},
         "Type mismatch: the station suffix '' of point '9' does not end in a digit"},
        {"the point under test is named before the pivot",
         {Point("p", 100, "B"), Point("x", 200, "1"), Point("q", 300, "C")},
         "Type mismatch: the station suffix 'C' of point 'q' does not end in a digit"},
    };
    // Each case fails in the very first comparison, before step 5 moves anything, so the order
    // must be unchanged. The third case names q, not the pivot p, because the point under test is
    // converted first.
    for (auto& c : cases) {
        const auto before = Numbers(c.points);
        EXPECT_EQ(FailureOf([&] { SortByStation(c.points, 0, static_cast<std::int16_t>(c.points.size() - 1)); }),
                  c.failure)
            << c.name;
        EXPECT_EQ(Numbers(c.points), before) << c.name;
    }
}

TEST(SortByStation, HandlesTheLargestRanges)
{
    // 32,768 points (indexes 0 to 32,767): in station order, one or several at a station.
    for (const auto& perStation :
         std::vector<std::function<int(int)>>{[](int) { return 1; }, [](int s) { return 2 + s % 3; }}) {
        // 32,768 points use every index that fits 16 bits.
        auto points = StationOrdered(32768, perStation);
        // The range now ends with a group of one, which the expected order leaves in place.
        // Compare the last block, where a level final group that reaches index 32,767 overflows.
        points.back().StationValue += 1; // the last point alone at its station
        const auto expected = EachLevelGroupRotated(points);
        SortByStation(points, 0, 32767);
        EXPECT_EQ(Numbers(points), Numbers(expected));
    }

    // All level: the most entries an import can select come out rotated by one.
    auto allLevel = StationOrdered(32767, [](int) { return 40000; });
    const auto rotated = EachLevelGroupRotated(allLevel);
    SortByStation(allLevel, 0, 32766);
    EXPECT_EQ(Numbers(allLevel), Numbers(rotated));

    // Not in order: the first two stations swapped. Every key differs, so there is one result.
    auto swapped = StationOrdered(32768, [](int) { return 1; });
    std::swap(swapped[0], swapped[1]);
    auto ascending = swapped;
    // Swapping back restores station order, the only correct result because every key is distinct.
    std::swap(ascending[0], ascending[1]);
    SortByStation(swapped, 0, 32767);
    EXPECT_EQ(Numbers(swapped), Numbers(ascending));

    // A split on index 32,767 makes the right part start past it: in order and all level, and
    // out of order with the highest station first.
    auto level = StationOrdered(32768, [](int) { return 40000; });
    auto highestFirst = level;
    // The first point now has the highest station, so the pivot belongs at index 32,767 and the
    // right part would start at 32,768.
    highestFirst[0].StationValue = 5000;
    for (auto* points : {&level, &highestFirst})
        EXPECT_EQ(FailureOf([&] { SortByStation(*points, 0, 32767); }).rfind("Overflow", 0), 0u);
}

// p and r share offset 5 and keep their input order, and -0.0 equals 0.0, so b stays before c. The
// third block sorts only indexes 1..2.
TEST(SortByOffset, OrdersStablyByOffset)
{
    std::vector<StakePoint> run{Point("p", 10, "1", 5), Point("q", 10, "1", -3), Point("r", 10, "1", 5),
                                Point("s", 10, "1", 0)};
    SortByOffset(run, 0, 3);
    EXPECT_EQ(Numbers(run), (std::vector<std::string>{"q", "s", "p", "r"}));

    std::vector<StakePoint> ordered{Point("a", 1, "1", -2), Point("b", 1, "1", -0.0), Point("c", 1, "1", 0.0),
                                    Point("d", 1, "1", 7)};
    SortByOffset(ordered, 0, 3);
    EXPECT_EQ(Numbers(ordered), (std::vector<std::string>{"a", "b", "c", "d"}));

    std::vector<StakePoint> partly{Point("x", 1, "1", 9), Point("b", 1, "1", 2), Point("a", 1, "1", 1),
                                   Point("y", 1, "1", -9)};
    SortByOffset(partly, 1, 2);
    EXPECT_EQ(Numbers(partly), (std::vector<std::string>{"x", "a", "b", "y"}));
}

TEST(SortByOffset, SixteenBitCountersOverflowPastIndex32767)
{
    // 32,769 copies, so that indexes up to 32,768 exist.
    std::vector<StakePoint> points(32769, Point("p", 1, "1"));
    // With first equal to last the loop never runs, so no index is narrowed.
    SortByOffset(points, 32767, 32767); // nothing to order: no counter moves
    // first above last: the loop never runs, even though 32,768 does not fit 16 bits.
    SortByOffset(points, 32768, 32760);
    // Each range must push an index past 32,767. From 32,766 or 0 the upward pass steps i from
    // 32,767 to 32,768; from 32,767, Narrow(first + 1) already fails.
    for (const auto& [first, last] : std::vector<std::pair<int, int>>{{32766, 32767}, {0, 32767}, {32767, 32768}})
        EXPECT_EQ(FailureOf([&] { SortByOffset(points, first, last); }).rfind("Overflow", 0), 0u)
            << first << ".." << last;
}

// ---------------------------------------------------------------------------------------------
// The fast routines against the plain steps, on seeded random inputs.

namespace {

// Ordered sorts by the last suffix byte, then station. StationOrderAnyDigit sorts by station only,
// so digits are mixed. AllLevel puts every point on one station.
enum class Layout { Ordered, Reversed, Shuffled, NearlyOrdered, StationOrderAnyDigit, AllLevel };

struct Shape {
    int size;
    int stations; // distinct StationValues to draw from
    int digits;   // distinct suffix digits to draw from
    Layout layout;
    double noDigit;  // chance of a suffix that does not end in a digit
    bool subrange;   // order a random part of the array only
    bool notANumber; // a few StationValues that are not numbers
};

std::vector<StakePoint> MakePoints(const Shape& shape, std::mt19937& random)
{
    // pick(count) draws uniformly from 0..count-1; chance(p) is true with probability p.
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    // A digit is always appended, so each form still ends in one. "R" and "2 " check that only the
    // last character counts.
    const char* const digitForms[] = {"", "1", "R", "2 "};
    // None of these ends in a digit; "1 " ends in a blank.
    const char* const noDigitForms[] = {"1A", "", "A", "1 ", "+"};

    std::vector<StakePoint> points(shape.size);
    for (int n = 0; n < shape.size; ++n) {
        StakePoint& point = points[n];
        point.PointNumber = "P" + std::to_string(n);
        const int station = pick(shape.stations);
        // Station 0 is drawn as either sign of zero, so the two routines must treat -0.0 and 0.0
        // alike. Other stations are 112.5, 125 and so on.
        point.StationValue = station == 0 ? (chance(0.5) ? -0.0 : 0.0) : 100.0 + 12.5 * station;
        point.StationSuffix = std::string(digitForms[pick(4)]) + std::to_string(pick(shape.digits));
        if (chance(shape.noDigit))
            point.StationSuffix = noDigitForms[pick(5)];
        // Offsets from -2 to 2 play no part in the station ordering but show in Records if a
        // record is torn.
        point.Offset = pick(5) - 2.0;
    }
    // The last byte stands for the digit, so suffixes that do not end in a digit also get a place.
    // It only shapes the input; the sorts decide the result.
    const auto digitOf = [](const StakePoint& p) { return p.StationSuffix.empty() ? 0 : p.StationSuffix.back(); };
    const auto byKey = [&](const StakePoint& a, const StakePoint& b) {
        return digitOf(a) != digitOf(b) ? digitOf(a) < digitOf(b) : a.StationValue < b.StationValue;
    };
    switch (shape.layout) {
    case Layout::Ordered:
        std::stable_sort(points.begin(), points.end(), byKey);
        break;
    case Layout::Reversed:
        std::stable_sort(points.begin(), points.end(), byKey);
        std::reverse(points.begin(), points.end());
        break;
    case Layout::Shuffled:
        break;
    case Layout::NearlyOrdered:
        std::stable_sort(points.begin(), points.end(), byKey);
        // About one random swap per 50 points, and at least one when there are two or more.
        for (int swaps = shape.size / 50 + 1; swaps > 0 && shape.size > 1; --swaps)
            std::swap(points[pick(shape.size)], points[pick(shape.size)]);
        break;
    case Layout::StationOrderAnyDigit:
        std::stable_sort(points.begin(), points.end(),
                         [](const StakePoint& a, const StakePoint& b) { return a.StationValue < b.StationValue; });
        break;
    case Layout::AllLevel:
        // Suffixes that do not end in a digit are kept, so AllLevel inputs can still fail. All
        // others become "1" and are level.
        for (auto& point : points) {
            point.StationValue = 250;
            if (!point.StationSuffix.empty() && std::isdigit(static_cast<unsigned char>(point.StationSuffix.back())))
                point.StationSuffix = "1";
        }
        break;
    }
    // A NaN station is neither before nor after any other, so both routines treat it as level
    // whatever the pivot.
    if (shape.notANumber)
        for (auto& point : points)
            if (chance(0.05))
                point.StationValue = std::nan("");
    return points;
}

struct Outcome {
    std::vector<StakePoint> points;
    std::string failure;
};

// sort works on its own copy of points, and the array is kept even after a failure.
template <class Sort> Outcome OutcomeOf(std::vector<StakePoint> points, Sort sort)
{
    Outcome outcome;
    try {
        sort(points);
    } catch (const ProgramError& error) {
        outcome.failure = error.what();
    }
    outcome.points = std::move(points);
    return outcome;
}

// Every field of every record, so that a record torn apart on the way shows too; written out
// because a StationValue that is not a number never compares equal to itself.
std::vector<std::string> Records(const std::vector<StakePoint>& points)
{
    std::vector<std::string> records;
    for (const auto& p : points) {
        std::ostringstream out;
        out << std::hexfloat << p.PointNumber << '|' << p.PointKind << '|' << p.Alignment << '|' << p.StationText << '|'
            << p.StationValue << '|' << p.StationSuffix << '|' << p.Offset << '|' << p.XCoord << '|' << p.YCoord << '|'
            << p.Element;
        records.push_back(out.str());
    }
    return records;
}

void ExpectSameOutcome(const Outcome& fast, const Outcome& steps, const std::string& what)
{
    // ASSERT_EQ returns from this helper only, skipping the record comparison; the caller goes on
    // with the next shape.
    ASSERT_EQ(fast.failure, steps.failure) << what;
    // After a failure the array is left partly reordered and nothing reads it.
    if (steps.failure.empty()) {
        EXPECT_EQ(Records(fast.points), Records(steps.points)) << what;
    }
}

} // namespace

// Every shape is run through both routines on the same input, and both the failure text and every
// record must match.
TEST(PointOrderingAgainstSteps, SortByStationGivesTheSameOrderAndFailures)
{
    const Layout layouts[] = {
        Layout::Ordered, Layout::Reversed, Layout::Shuffled, Layout::NearlyOrdered, Layout::StationOrderAnyDigit,
        Layout::AllLevel};
    std::vector<Shape> shapes;
    for (Layout layout : layouts)
        for (int size : {0, 1, 2, 3, 5, 8, 17, 40, 100, 300})
            for (int stations : {1, 3, size / 3 + 1, 4 * size + 1})
                for (int digits : {1, 2, 10}) {
                    // Each combination runs twice: over the whole array and over a random part of
                    // it.
                    shapes.push_back({size, stations, digits, layout, 0, false, false});
                    shapes.push_back({size, stations, digits, layout, 0, true, false});
                }
    for (Layout layout : layouts)
        for (int size : {2, 6, 30, 200}) {
            // A few bad suffixes, many bad suffixes in subranges, and NaN stations, on small and
            // medium sizes.
            shapes.push_back({size, size / 2 + 1, 2, layout, 0.02, false, false});
            shapes.push_back({size, size / 2 + 1, 2, layout, 0.3, true, false});
            shapes.push_back({size, size / 4 + 1, 3, layout, 0, false, true});
        }
    // Long ranges where the steps scan far: station order with two to four points a station.
    for (Layout layout : layouts)
        shapes.push_back({3000, 1000, 1, layout, 0, false, false});
    shapes.push_back({3000, 1000, 2, Layout::StationOrderAnyDigit, 0.0005, false, false});

    // A fixed seed makes a failing shape repeat; its index is in the failure message.
    std::mt19937 random(20240611);
    for (std::size_t n = 0; n < shapes.size(); ++n) {
        const Shape& shape = shapes[n];
        const auto points = MakePoints(shape, random);
        int first = 0, last = shape.size - 1;
        if (shape.subrange && shape.size > 0) {
            first = std::uniform_int_distribution<int>(0, shape.size - 1)(random);
            // last can fall up to two below first, giving reversed ranges that must change nothing
            // in either routine.
            last = std::uniform_int_distribution<int>(std::max(0, first - 2), shape.size - 1)(random);
        }
        // Sizes stay at most 3000, so these casts keep their values.
        const auto from = static_cast<std::int16_t>(first), to = static_cast<std::int16_t>(last);
        const Outcome steps = OutcomeOf(points, [&](std::vector<StakePoint>& p) {
            // The steps recurse once per point on ordered input, so they run on the large-stack
            // thread, which also brings their exception back.
            reference::RunWithLargeStack([&] { reference::SortByStationSteps(p, from, to); });
        });
        const Outcome fast = OutcomeOf(points, [&](std::vector<StakePoint>& p) { SortByStation(p, from, to); });
        ExpectSameOutcome(fast, steps,
                          "shape " + std::to_string(n) + ": " + std::to_string(shape.size) + " points, " +
                              std::to_string(first) + ".." + std::to_string(last));
    }
}

TEST(PointOrderingAgainstSteps, SortByOffsetGivesTheSameOrder)
{
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        // The first 300 rounds use at most 12 points, the rest up to 90.
        const int size = std::uniform_int_distribution<int>(0, round < 300 ? 12 : 90)(random);
        const int spread = std::uniform_int_distribution<int>(1, 6)(random);
        std::vector<StakePoint> run;
        for (int n = 0; n < size; ++n) {
            const int offset = std::uniform_int_distribution<int>(-spread, spread)(random);
            // A zero offset at an odd n is written as -0.0. Because the two zeros compare equal,
            // both routines must keep their input order.
            run.push_back(Point("P" + std::to_string(n), 10, "1", offset == 0 && n % 2 ? -0.0 : offset * 1.5));
        }
        // Every fifth round starts in descending order, the case where the passes carry records
        // furthest.
        if (round % 5 == 0)
            std::sort(run.begin(), run.end(),
                      [](const StakePoint& a, const StakePoint& b) { return a.Offset > b.Offset; });
        // Every third round orders a random part first..last; otherwise the whole vector, where
        // size 0 gives last = -1 and nothing runs.
        const int first = size > 0 && round % 3 == 0 ? std::uniform_int_distribution<int>(0, size - 1)(random) : 0;
        const int last =
            round % 3 == 0 && size > 0 ? std::uniform_int_distribution<int>(first, size - 1)(random) : size - 1;
        // No large stack is needed here: the offset steps loop and do not recurse.
        const Outcome steps = OutcomeOf(run, [&](auto& p) { reference::SortByOffsetSteps(p, first, last); });
        const Outcome fast = OutcomeOf(run, [&](auto& p) { SortByOffset(p, first, last); });
        ExpectSameOutcome(fast, steps, "round " + std::to_string(round));
    }
}
