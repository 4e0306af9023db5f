// SPDX-License-Identifier: MIT
#pragma once

#include "import/stake_point.h"
#include "printing/printing_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace rowstaking {

/// The report details the main window collects, and the two the import and the writer derive.
struct ReportDetails {
    std::string ProjectName;
    std::string ControlNumber;
    std::string OperatorName;
    std::string RawFileName;     ///< the file chosen with Browse, blanks removed at both ends
    std::string ActiveAlignment; ///< alignment of the last data line read
    std::string ReportFileName;  ///< path of the text report, set by StoreReport
};

/// The station range the operator accepted in the station range dialog. The texts are kept
/// untrimmed; the range scan reads them.
struct StationRange {
    std::string FromStation;
    std::string ToStation;
    std::int16_t RangeAccepted = 0; ///< 1 after RUN, 0 after Cancel
};

/// What the main window's method box and check boxes say when a report command starts.
/// Element boxes are indexed in the order of the element filter (see element_types.h).
struct SelectionChoice {
    std::string SelectionMethod = "ALL";
    std::array<int, 2> MasterBoxes{};   ///< Check1(0) "ALL EXISTING ROW", Check1(1) "ALL PROPOSED ROW"
    std::array<int, 14> ElementBoxes{}; ///< 1 = ticked; anything else counts as not ticked
};

/// Everything a run of the program shares between its commands. One object owns it for the
/// whole run: the main window in the GUI, the run in the CLI, the fixture in a test.
struct RunState {
    ReportDetails Details;
    PointArrays Points;
    StationRange Range;
    PrintingState Printing;
};

} // namespace rowstaking
