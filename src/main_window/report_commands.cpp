// SPDX-License-Identifier: MIT
#include "main_window/report_commands.h"

#include "common/program_error.h"
#include "common/text_rules.h"
#include "import/point_selection.h"
#include "import/raw_data_reader.h"
#include "report/report_writer.h"

#include <optional>
#include <utility>

namespace rowstaking {

std::string OfferedStationText(const StakePoint& point, const std::string& decimalSeparator)
{
    return GeneralDecimalText(point.StationValue, decimalSeparator) + " " + point.StationSuffix;
}

namespace {

/// The number part of a range text: from its first character up to and including its first
/// blank, untrimmed. Without a blank it is empty; with a leading blank it is that blank alone.
double RangeNumber(const std::string& text, const char* which, const std::string& decimalSeparator)
{
    const auto blank = text.find(' ');
    const std::string part = blank == std::string::npos ? std::string() : text.substr(0, blank + 1);
    return ReadNumberOrThrow(part, decimalSeparator, [&] {
        return std::string("the ") + which + " station '" + text + "' (its number ends at the first blank)";
    });
}

} // namespace

void FillReportRows(PointArrays& points, const StationRange& range, std::int16_t& n,
                    const std::string& decimalSeparator)
{
    // Characters are compared by code (UTF-8 byte order is code point order); empty is smallest.
    const std::string_view f = LastCharacter(TrimBlanks(range.FromStation));
    const std::string_view t = LastCharacter(TrimBlanks(range.ToStation));
    // The numbers are read for every point that passes the character test; the texts do not
    // change during the scan, so the first reading stands for all the others.
    std::optional<std::pair<double, double>> limits;
    if (points.LastPointIndex >= points.PointIndex)
        points.ReportPoints.reserve(static_cast<std::size_t>(points.LastPointIndex - points.PointIndex + 1));
    while (points.PointIndex <= points.LastPointIndex) {
        const StakePoint& p = points.SelectedPoints[static_cast<std::size_t>(points.PointIndex)];
        const std::string_view s = LastCharacter(p.StationSuffix);
        if (s >= f && s <= t) {
            if (!limits) {
                const double from = RangeNumber(range.FromStation, "From", decimalSeparator);
                limits.emplace(from, RangeNumber(range.ToStation, "To", decimalSeparator));
            }
            const auto [from, to] = *limits;
            if ((s != f || p.StationValue >= from) && (s != t || p.StationValue <= to)) {
                if (points.ReportPoints.size() <= static_cast<std::size_t>(n))
                    points.ReportPoints.resize(static_cast<std::size_t>(n) + 1);
                StakePoint& row = points.ReportPoints[static_cast<std::size_t>(n)];
                row = p;
                row.StationText = p.StationText + " " + p.StationSuffix;
                row.StationSuffix.clear();
                ++n;
            }
        }
        ++points.PointIndex;
    }
}

bool PrepareReport(RunState& state, const SelectionChoice& choice, UserInterface& ui, const LocaleFacts& locale)
{
    if (CheckElementSelection(choice) != 1) {
        ui.ShowMessage(" Select from proposed or existing ROW");
        return false;
    }
    if (CreateReport(state.Details, state.Points, choice, ui, locale) == 1) {
        ui.SetBusy(false);
        return false;
    }
    PointArrays& points = state.Points;
    points.PointIndex = 0;
    std::int16_t n = 0;

    const std::string separator = locale.DecimalSeparator();
    ui.AskStationRange(OfferedStationText(points.SelectedPoints.front(), separator),
                       OfferedStationText(points.SelectedPoints[static_cast<std::size_t>(points.LastPointIndex)], separator),
                       state.Range);
    if (state.Range.RangeAccepted != 1)
        return false;

    ui.SetBusy(true);
    FillReportRows(points, state.Range, n, separator);
    ui.SetBusy(false);
    points.LastPointIndex = n - 1;
    return true;
}

CommandResult CreateReportCommand(RunState& state, const SelectionChoice& choice, UserInterface& ui,
                                  const LocaleFacts& locale)
{
    try {
        if (!PrepareReport(state, choice, ui, locale))
            return CommandResult::Stopped;
        const bool written = StoreReport(state.Details, state.Points, ui, locale);
        // Like the viewer of old, it is started on the report path even after a failed write.
        ui.OpenReport(state.Details.ReportFileName);
        return written ? CommandResult::Completed : CommandResult::Stopped;
    } catch (const std::exception& failure) {
        ui.SetBusy(false);
        ui.ShowMessage(std::string(" Program Error : ") + failure.what() + "occured in cmdCreateReport_click");
        return CommandResult::Stopped;
    }
}

} // namespace rowstaking
