// SPDX-License-Identifier: MIT
// Ordering 32,767 selected points (the most one import keeps): the fast SortByStation beside a
// std::stable_sort of the same keys (suffix digit, StationValue), that sort followed by moving
// the records once, a std::stable_sort of the records by those keys, and the legacy steps.
#include "common/text_rules.h"
#include "import/ordering_reference.h"
#include "import/point_ordering.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace rowstaking;

namespace {

constexpr int kPoints = 32767;

enum Layout : int { StationOrder, Reversed, Shuffled, NearlyOrdered, StationOrderTwoDigits };

const char* LayoutName(int layout)
{
    static const char* const names[] = {"station order", "reversed", "shuffled", "nearly ordered (1% swapped)",
                                        "station order, digits 1 and 2 mixed"};
    return names[layout];
}

// Raw files list the points of one station together: two to four of them, left and right of the
// alignment on the lines being staked.
std::vector<StakePoint> MakePoints(int layout)
{
    std::mt19937 random(1234);
    std::vector<StakePoint> points;
    for (int station = 0; static_cast<int>(points.size()) < kPoints; ++station) {
        const int atStation = std::uniform_int_distribution<int>(2, 4)(random);
        for (int n = 0; n < atStation && static_cast<int>(points.size()) < kPoints; ++n) {
            StakePoint point;
            point.PointNumber = std::to_string(points.size() + 1);
            point.PointKind = "incremt";
            point.Alignment = "CL-MAIN";
            point.StationValue = 1000.0 + 25.0 * station;
            point.StationText = std::to_string(10 + station / 4) + "+" + std::to_string(station % 4 * 25) + ".00";
            point.StationSuffix = std::string(1, layout == StationOrderTwoDigits && station % 7 < 3 ? '2' : '1');
            point.Offset = n % 2 ? 30.0 + n : -30.0 - n;
            point.XCoord = 2000000.0 + station;
            point.YCoord = 500000.0 + station;
            point.Element = n < 2 ? "New ROW" : "Existing ROW";
            points.push_back(point);
        }
    }
    switch (layout) {
    case Reversed:
        std::reverse(points.begin(), points.end());
        break;
    case Shuffled:
        std::shuffle(points.begin(), points.end(), random);
        break;
    case NearlyOrdered:
        for (int swaps = kPoints / 100; swaps > 0; --swaps)
            std::swap(points[random() % kPoints], points[random() % kPoints]);
        break;
    default:
        break;
    }
    return points;
}

// The keys SortByStation reads (digit from the suffix's last character, StationValue), each with
// its record's index, stable-sorted.
struct Key {
    int digit;
    int index;
    double station;
};

void SortKeys(const std::vector<StakePoint>& points, std::vector<Key>& keys)
{
    keys.resize(points.size());
    for (std::size_t n = 0; n < points.size(); ++n)
        keys[n] = {LastCharacter(points[n].StationSuffix)[0] - '0', static_cast<int>(n), points[n].StationValue};
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.digit != b.digit ? a.digit < b.digit : a.station < b.station;
    });
}

// Times `order` on a fresh copy of the layout's points each time; the copy is not timed.
template <typename Order>
void TimeOnFreshCopies(benchmark::State& state, Order order)
{
    const auto input = MakePoints(static_cast<int>(state.range(0)));
    state.SetLabel(LayoutName(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        auto points = input;
        state.ResumeTiming();
        order(points);
        benchmark::DoNotOptimize(points.data());
    }
}

void Fast(benchmark::State& state)
{
    TimeOnFreshCopies(state, [](std::vector<StakePoint>& points) { SortByStation(points, 0, kPoints - 1); });
}

// Reads the records without changing them: no fresh copy (and no pause in the timing) needed.
void StableSortKeys(benchmark::State& state)
{
    const auto input = MakePoints(static_cast<int>(state.range(0)));
    state.SetLabel(LayoutName(static_cast<int>(state.range(0))));
    std::vector<Key> keys;
    for (auto _ : state) {
        SortKeys(input, keys);
        benchmark::DoNotOptimize(keys.data());
    }
}

// The same sort of the keys, then the records moved once into that order: what any ordering that
// sorts keys and not records must at least spend.
void StableSortKeysThenMoveRecords(benchmark::State& state)
{
    std::vector<Key> keys;
    TimeOnFreshCopies(state, [&](std::vector<StakePoint>& points) {
        SortKeys(points, keys);
        std::vector<StakePoint> ordered;
        ordered.reserve(points.size());
        for (const Key& key : keys)
            ordered.push_back(std::move(points[static_cast<std::size_t>(key.index)]));
        points.swap(ordered);
    });
}

// The ordinary way to put the records themselves in order by the same keys.
void StableSortRecords(benchmark::State& state)
{
    TimeOnFreshCopies(state, [](std::vector<StakePoint>& points) {
        std::stable_sort(points.begin(), points.end(), [](const StakePoint& a, const StakePoint& b) {
            const char da = LastCharacter(a.StationSuffix)[0], db = LastCharacter(b.StationSuffix)[0];
            return da != db ? da < db : a.StationValue < b.StationValue;
        });
    });
}

void Steps(benchmark::State& state)
{
    TimeOnFreshCopies(state,
                      [](std::vector<StakePoint>& points) { reference::SortByStationSteps(points, 0, kPoints - 1); });
}

BENCHMARK(Fast)->DenseRange(StationOrder, StationOrderTwoDigits)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortKeys)->DenseRange(StationOrder, StationOrderTwoDigits)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortKeysThenMoveRecords)->DenseRange(StationOrder, StationOrderTwoDigits)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortRecords)->DenseRange(StationOrder, StationOrderTwoDigits)->Unit(benchmark::kMillisecond);
BENCHMARK(Steps)->DenseRange(StationOrder, StationOrderTwoDigits)->Unit(benchmark::kMillisecond);

} // namespace

// The legacy steps recurse once per point on ordered input: run everything on a large stack.
int main(int argc, char** argv)
{
    int result = 0;
    reference::RunWithLargeStack([&] {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            result = 1;
            return;
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    });
    return result;
}
