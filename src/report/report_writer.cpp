// SPDX-License-Identifier: MIT
#include "report/report_writer.h"

#include "common/file_paths.h"
#include "common/program_error.h"
#include "common/text_rules.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace rowstaking {

std::string ReportFileNameFor(const std::string& rawFileName)
{
#ifdef _WIN32
    // On Windows a backslash or a drive colon also ends the folder part, so "C:S1.TXT" gives
    // "C:S1.row".
    const auto separator = rawFileName.find_last_of("/\\:");
#else
    const auto separator = rawFileName.find_last_of('/');
#endif
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    // The search starts after the last separator, so "/data/v1.0/S123" has no dot in its name and
    // becomes "/data/v1.0/S123.row".
    const auto dot = rawFileName.find('.', nameStart);
    if (dot == std::string::npos)
        return rawFileName + ".row";
    // Everything after the first dot of the name is replaced: "S1.v2.txt" gives "S1.row".
    return rawFileName.substr(0, dot + 1) + "row";
}

std::string ReportText(const ReportDetails& details, const PointArrays& points, const LocaleFacts& locale)
{
    const std::string blanks46(46, ' ');
    // Rows are capped at the size of ReportPoints: with LastPointIndex 9 and 5 points, 5 rows are
    // written; a LastPointIndex below 0 writes none.
    const std::int32_t rows =
        std::min<std::int32_t>(points.LastPointIndex + 1, static_cast<std::int32_t>(points.ReportPoints.size()));
    std::string text;
    // rows is clamped at 0 here so a negative count cannot become a huge size_t reservation.
    text.reserve(1024 + static_cast<std::size_t>(std::max(rows, 0)) * 96);
    const auto line = [&text](std::string_view piece = {}) {
        text += piece;
        text += "\r\n";
    };
    line(std::string(42, ' ') + "ROW STAKING REPORT");
    line();
    line("Project Name: " + details.ProjectName + blanks46 + "STATE OF KORVALIA");
    line("Control Number: " + details.ControlNumber + blanks46 + "Date: " + ReportDateText(locale));
    line("Operator Name: " + details.OperatorName + blanks46);
    line("Active Alignment: " + details.ActiveAlignment);
    line();
    line();
    line("PointNumber   " + RightAligned12("STATION") + "     " + RightAligned12("OFFSET") + "   " +
         RightAligned12("X_COORD") + "     " + RightAligned12("Y_COORD") + "   " + RightAligned12("ELEMENT"));
    line();
    const std::string separator = locale.DecimalSeparator();
    // Each point line is built straight into text; line() only adds its CR LF.
    for (std::int32_t row = 0; row < rows; ++row) {
        const StakePoint& p = points.ReportPoints[static_cast<std::size_t>(row)];
        text += p.PointNumber;
        text += "   ";
        AppendRightAligned12(text, p.StationText);
        text += "     ";
        AppendRightAligned12(text, GeneralDecimalText(p.Offset, separator));
        text += "   ";
        AppendRightAligned12(text, GeneralDecimalText(p.XCoord, separator));
        text += "     ";
        AppendRightAligned12(text, GeneralDecimalText(p.YCoord, separator));
        text += "   ";
        AppendRightAligned12(text, p.Element);
        line();
    }
    return text;
}

bool StoreReport(ReportDetails& details, const PointArrays& points, UserInterface& ui, const LocaleFacts& locale)
{
    ui.SetBusy(true);
    bool written = false;
    try {
        // Assigned before the file is opened, so the caller holds the derived name even when
        // writing then fails.
        details.ReportFileName = ReportFileNameFor(details.RawFileName);
        const std::string text = ReportText(details, points, locale);
        // Binary mode keeps the CR LF endings byte for byte; trunc replaces an older report of the
        // same name.
        std::ofstream file(PathFromUtf8(details.ReportFileName), std::ios::binary | std::ios::trunc);
        if (!file)
            throw ProgramError("Cannot create the report file '" + details.ReportFileName +
                               "': " + std::strerror(errno));
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        // Checked again after close, because close flushes the buffer and a write failure may only
        // show there.
        if (!file)
            throw ProgramError("Cannot write the report file '" + details.ReportFileName +
                               "': " + std::strerror(errno));
        written = true;
    } catch (const std::exception& failure) {
        // Every std::exception, the ProgramError thrown above included, ends here, so
        // SetBusy(false) below is reached on those ways out too.
        ui.ShowMessage(std::string("Program Error : ") + failure.what() + " occured in StoreReport");
    }
    ui.SetBusy(false);
    return written;
}

} // namespace rowstaking
