// SPDX-License-Identifier: MIT
#include "import/point_selection.h"

#include "common/program_error.h"
#include "common/text_rules.h"
#include "import/element_types.h"
#include "import/point_ordering.h"

#include <algorithm>
#include <limits>

namespace rowstaking {

namespace {
// Counts of points passing a filter are 16-bit: the 32,768th is an overflow.
constexpr std::int32_t kMaxFilteredPoints = std::numeric_limits<std::int16_t>::max();

void ThrowFilterOverflow(const char* filter, const StakePoint& point, std::int32_t entry)
{
    throw ProgramError(std::string("Overflow: more than 32,767 points pass the ") + filter + " filter (point '" +
                       point.PointNumber + "', data line " + std::to_string(entry + 1) + ")");
}
} // namespace

std::int16_t CheckElementSelection(const SelectionChoice& choice)
{
    const auto ticked = [](int value) { return value == 1; };
    if (std::any_of(choice.MasterBoxes.begin(), choice.MasterBoxes.end(), ticked))
        return 1;
    return std::any_of(choice.ElementBoxes.begin(), choice.ElementBoxes.end(), ticked) ? 1 : 0;
}

bool PassesMethod(const std::string& pointKind, const std::string& selectionMethod)
{
    if (EqualsIgnoringCase(selectionMethod, "ALL"))
        return true;
    if (EqualsIgnoringCase(selectionMethod, "CONTROL POINTS"))
        return EqualsIgnoringCase(pointKind, "control");
    if (EqualsIgnoringCase(selectionMethod, "END POINTS"))
        return EqualsIgnoringCase(pointKind, "endpont");
    if (EqualsIgnoringCase(selectionMethod, "INCREMENT"))
        return EqualsIgnoringCase(pointKind, "incremt");
    return false;
}

bool PassesElementFilter(const std::string& element, const SelectionChoice& choice)
{
    for (std::size_t row = 0; row < kElementTypes.size(); ++row)
        if (choice.ElementBoxes[row] == 1 && EqualsIgnoringCase(element, kElementTypes[row].descriptor))
            return true;
    return false;
}

std::int16_t SelectAndOrderPoints(PointArrays& points, const SelectionChoice& choice, UserInterface& ui)
{
    // Method filter: the first "-1" point number ends it, the end marker or a data line.
    // Reserved room is only address space until it is written, so reserving for every point
    // costs nothing for the points that do not pass, and saves copying while the array grows.
    points.MethodPoints.clear();
    points.MethodPoints.reserve(std::min<std::size_t>(points.AllPoints.size(), kMaxFilteredPoints));
    for (points.PointIndex = 0;
         static_cast<std::size_t>(points.PointIndex) < points.AllPoints.size() &&
         points.AllPoints[points.PointIndex].PointNumber != "-1";
         ++points.PointIndex) {
        const StakePoint& point = points.AllPoints[points.PointIndex];
        if (!PassesMethod(point.PointKind, choice.SelectionMethod))
            continue;
        if (static_cast<std::int32_t>(points.MethodPoints.size()) == kMaxFilteredPoints)
            ThrowFilterOverflow("method", point, points.PointIndex);
        points.MethodPoints.push_back(point);
    }
    points.LastPointIndex = static_cast<std::int32_t>(points.MethodPoints.size());
    points.PointIndex = 0;

    // Element filter.
    points.SelectedPoints.clear();
    points.SelectedPoints.reserve(points.MethodPoints.size());
    for (points.PointIndex = 0; points.PointIndex < points.LastPointIndex; ++points.PointIndex) {
        const StakePoint& point = points.MethodPoints[points.PointIndex];
        if (!PassesElementFilter(point.Element, choice))
            continue;
        if (static_cast<std::int32_t>(points.SelectedPoints.size()) == kMaxFilteredPoints)
            ThrowFilterOverflow("element", point, points.PointIndex);
        points.SelectedPoints.push_back(point);
    }
    if (points.SelectedPoints.empty()) {
        ui.ShowMessage(" Selected element type does not exist, Please select other element type");
        return 1;
    }

    // Ordering: suffix digit and station, then every run of exactly equal StationValue by
    // offset. Runs are found by StationValue alone, so a run may span two suffix digits.
    points.LastPointIndex = static_cast<std::int32_t>(points.SelectedPoints.size()) - 1;
    points.PointIndex = 0;
    SortByStation(points.SelectedPoints, 0, static_cast<std::int16_t>(points.LastPointIndex));

    auto& selected = points.SelectedPoints;
    std::size_t start = 0;
    while (start < selected.size()) {
        std::size_t end = start + 1;
        while (end < selected.size() && selected[end].StationValue == selected[start].StationValue)
            ++end;
        if (end - start >= 2) {
            points.WorkPoints.assign(std::make_move_iterator(selected.begin() + static_cast<std::ptrdiff_t>(start)),
                                     std::make_move_iterator(selected.begin() + static_cast<std::ptrdiff_t>(end)));
            SortByOffset(points.WorkPoints, 0, static_cast<std::int32_t>(points.WorkPoints.size()) - 1);
            std::move(points.WorkPoints.begin(), points.WorkPoints.end(),
                      selected.begin() + static_cast<std::ptrdiff_t>(start));
        }
        start = end;
    }
    points.PointIndex = 0;
    return 0;
}

} // namespace rowstaking
