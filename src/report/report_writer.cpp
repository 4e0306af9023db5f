// SPDX-License-Identifier: MIT
#include "report/report_writer.h"

#include "common/file_paths.h"
#include "common/program_error.h"
#include "common/text_rules.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace rowstaking {

std::string ReportFileNameFor(const std::string& rawFileName)
{
#ifdef _WIN32
    const auto separator = rawFileName.find_last_of("/\\:");
#else
    const auto separator = rawFileName.find_last_of('/');
#endif
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const auto dot = rawFileName.find('.', nameStart);
    if (dot == std::string::npos)
        return rawFileName + ".row";
    return rawFileName.substr(0, dot + 1) + "row";
}

std::vector<std::string> ReportLines(const ReportDetails& details, const PointArrays& points,
                                     const LocaleFacts& locale)
{
    const std::string blanks46(46, ' ');
    std::vector<std::string> lines = {
        std::string(42, ' ') + "ROW STAKING REPORT",
        "",
        "Project Name: " + details.ProjectName + blanks46 + "STATE OF KORVALIA",
        "Control Number: " + details.ControlNumber + blanks46 + "Date: " + ReportDateText(locale),
        "Operator Name: " + details.OperatorName + blanks46,
        "Active Alignment: " + details.ActiveAlignment,
        "",
        "",
        "PointNumber   " + RightAligned12("STATION") + "     " + RightAligned12("OFFSET") + "   " +
            RightAligned12("X_COORD") + "     " + RightAligned12("Y_COORD") + "   " + RightAligned12("ELEMENT"),
        "",
    };
    const std::string separator = locale.DecimalSeparator();
    for (std::int32_t row = 0; row <= points.LastPointIndex && static_cast<std::size_t>(row) < points.ReportPoints.size();
         ++row) {
        const StakePoint& p = points.ReportPoints[static_cast<std::size_t>(row)];
        lines.push_back(p.PointNumber + "   " + RightAligned12(p.StationText) + "     " +
                        RightAligned12(GeneralDecimalText(p.Offset, separator)) + "   " +
                        RightAligned12(GeneralDecimalText(p.XCoord, separator)) + "     " +
                        RightAligned12(GeneralDecimalText(p.YCoord, separator)) + "   " + RightAligned12(p.Element));
    }
    return lines;
}

bool StoreReport(ReportDetails& details, const PointArrays& points, UserInterface& ui, const LocaleFacts& locale)
{
    ui.SetBusy(true);
    bool written = false;
    try {
        details.ReportFileName = ReportFileNameFor(details.RawFileName);
        const std::vector<std::string> lines = ReportLines(details, points, locale);
        std::ofstream file(PathFromUtf8(details.ReportFileName), std::ios::binary | std::ios::trunc);
        if (!file)
            throw ProgramError("Cannot create the report file '" + details.ReportFileName +
                               "': " + std::strerror(errno));
        std::string text;
        for (const auto& line : lines) {
            text += line;
            text += "\r\n";
        }
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        if (!file)
            throw ProgramError("Cannot write the report file '" + details.ReportFileName +
                               "': " + std::strerror(errno));
        written = true;
    } catch (const std::exception& failure) {
        ui.ShowMessage(std::string("Program Error : ") + failure.what() + " occured in StoreReport");
    }
    ui.SetBusy(false);
    return written;
}

} // namespace rowstaking
