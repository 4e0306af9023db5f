// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rowstaking {

/// One computed stake point: one line of the raw data file.
struct StakePoint {
    std::string PointNumber;   ///< as written, untrimmed
    std::string PointKind;     ///< "incremt", "endpont", "control", ... untrimmed
    std::string Alignment;     ///< untrimmed
    std::string StationText;   ///< station as written (12+34.56); report rows add a blank and the suffix
    double StationValue = 0;   ///< the station as a number: all ordering and range tests use it
    std::string StationSuffix; ///< the rest of the station field; its last character is the suffix digit
    double Offset = 0;
    double XCoord = 0;
    double YCoord = 0;
    std::string Element; ///< right-of-way element descriptor, trimmed

    bool operator==(const StakePoint&) const = default;
};

/// The point arrays through which the points travel from the raw data file to the report,
/// and the two indexes every stage walks them with. Each import re-creates the arrays empty;
/// they grow with what is read, and entries past an array's size read as empty records.
struct PointArrays {
    std::vector<StakePoint> AllPoints;      ///< file order, then the "-1" end marker
    std::vector<StakePoint> MethodPoints;   ///< points of the chosen method, entries 0 to LastPointIndex - 1
    std::vector<StakePoint> SelectedPoints; ///< points of the ticked element types in report order, 0 to LastPointIndex
    std::vector<StakePoint> ReportPoints;   ///< report rows, 0 to LastPointIndex
    std::vector<StakePoint> WorkPoints;     ///< scratch: one run of points at one station

    /// Running index of whichever pass is under way.
    std::int32_t PointIndex = 0;
    /// How far the array the next stage reads is valid; its meaning changes from stage to stage.
    std::int32_t LastPointIndex = 0;
};

} // namespace rowstaking
