// SPDX-License-Identifier: MIT
#include "import/raw_data_reader.h"

#include "common/file_paths.h"
#include "common/program_error.h"
#include "common/text_rules.h"
#include "import/point_selection.h"
#include "import/station_notation.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace rowstaking {

namespace {

// Labels for fields 0 to 6 of a data line, in file order, so an index here names the same field as
// fields[index] in ReadDataLine.
const std::array<const char*, 7> kFieldNames = {"point number", "point kind", "alignment", "station",
                                                "offset",       "X",          "Y"};

std::string Where(const char* field, int lineNumber)
{
    return std::string("the ") + field + " field on line " + std::to_string(lineNumber);
}

} // namespace

void ReadDataLine(std::string_view line, int lineNumber, StakePoint& point, UserInterface& ui,
                  const std::string& decimalSeparator)
{
    // Eight fields: seven commas, and everything after the seventh belongs to the element.
    std::array<std::string_view, 7> fields;
    // Each pass takes the text up to the next comma, so for "7,incremt,A1,12+34.56
    // 0,5,100,200,EDGE, PAVEMENT" the element keeps its own comma as "EDGE, PAVEMENT". A line with
    // only six commas fails on the seventh pass and reports "found 6".
    std::size_t start = 0;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos)
            throw ProgramError("Too few fields on line " + std::to_string(lineNumber) +
                               ": a data line needs at least 7 commas, found " + std::to_string(f));
        fields[f] = line.substr(start, comma - start);
        start = comma + 1;
    }
    point.PointNumber = fields[0];
    point.PointKind = fields[1];
    point.Alignment = fields[2];

    // The trimmed field splits at its first blank, so "12+34.56 0" gives StationText "12+34.56"
    // and suffix "0". The suffix keeps any further blanks, but its last character is still the
    // digit.
    const std::string_view station = TrimBlanks(fields[3]);
    const auto blank = station.find(' ');
    if (blank == std::string_view::npos)
        throw ProgramError("Station without suffix in " + Where(kFieldNames[3], lineNumber) + ": '" +
                           std::string(fields[3]) + "' (expected station, blank, suffix)");
    point.StationText = station.substr(0, blank);
    point.StationSuffix = station.substr(blank + 1);
    // A station with "+" goes through StaToD, which reports its own failure and leaves
    // StationValue 0 instead of throwing. A plain number that cannot be read throws and ends the
    // import.
    if (point.StationText.find('+') != std::string::npos)
        point.StationValue = StaToD(point.StationText, ui, decimalSeparator);
    else
        point.StationValue = ReadNumberOrThrow(point.StationText, decimalSeparator, [&] { return Where(kFieldNames[3], lineNumber); });

    point.Offset = ReadNumberOrThrow(fields[4], decimalSeparator, [&] { return Where(kFieldNames[4], lineNumber); });
    point.XCoord = ReadNumberOrThrow(fields[5], decimalSeparator, [&] { return Where(kFieldNames[5], lineNumber); });
    point.YCoord = ReadNumberOrThrow(fields[6], decimalSeparator, [&] { return Where(kFieldNames[6], lineNumber); });
    // start now points just past the seventh comma.
    point.Element = TrimBlanks(line.substr(start));
}

static std::ifstream OpenRawDataFile(const std::string& name)
{
    // The checks use error_code overloads so a file system error cannot throw from here. A failed
    // exists test counts as "File not found".
    if (name.empty())
        throw ProgramError("No raw data file is chosen (use Browse)");
    const auto path = PathFromUtf8(name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw ProgramError("File not found: '" + name + "'");
    if (std::filesystem::is_directory(path, ec))
        throw ProgramError("'" + name + "' is a folder, not a raw data file");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ProgramError("Cannot open the raw data file '" + name + "' for reading");
    return file;
}

std::int16_t CreateReport(ReportDetails& details, PointArrays& points, const SelectionChoice& choice,
                          UserInterface& ui, const LocaleFacts& locale)
{
    // The busy pointer is switched off only on result 0. Every return of 1 leaves it on for the
    // caller.
    ui.SetBusy(true);
    // Every import starts from empty arrays; they grow with what is read.
    points = PointArrays{};
    try {
        std::int16_t result = 0;
        {
            std::ifstream file = OpenRawDataFile(details.RawFileName);
            // Room for as many points as the file can hold (a data line has at least 16
            // characters), up to a limit: reserved room costs nothing until it is written, and a
            // huge file grows the array as it is read instead of claiming memory up front.
            std::error_code ec;
            const auto bytes = std::filesystem::file_size(PathFromUtf8(details.RawFileName), ec);
            // For example, a 1,600-byte file reserves 102 entries: 100 minimal lines, the end
            // marker and one spare. The reservation is capped at 65,536, and nothing is reserved
            // when the size is unknown.
            if (!ec)
                points.AllPoints.reserve(std::min<std::uintmax_t>(bytes / 16 + 2, 1u << 16));
            const std::string decimalSeparator = locale.DecimalSeparator();
            std::string line;
            int lineNumber = 0;
            bool blankLine = false;
            while (std::getline(file, line)) {
                ++lineNumber;
                // This strips the carriage return of CRLF line ends so that the last field and the
                // blank-line test do not see it.
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                if (TrimBlanks(line).empty()) {
                    // A blank line ends the import: nothing after it is read, nothing is reported.
                    blankLine = true;
                    break;
                }
                StakePoint& point = points.AllPoints.emplace_back();
                ReadDataLine(line, lineNumber, point, ui, decimalSeparator);
                // When the loop ends, ActiveAlignment holds the alignment of the last data line
                // read.
                details.ActiveAlignment = point.Alignment;
                ++points.PointIndex;
            }
            // bad() separates a real read error from the ordinary end of file, which only sets eof
            // and fail.
            if (!blankLine && file.bad())
                throw ProgramError("Read error in the raw data file '" + details.RawFileName + "' after line " +
                                   std::to_string(lineNumber));
            // Returning here skips the end marker and the selection, and leaving the block closes
            // the file.
            if (blankLine)
                return 1;
            // The method filter in SelectAndOrderPoints stops at this "-1" point number.
            points.AllPoints.emplace_back().PointNumber = "-1";
        } // the raw data file is closed here
        result = SelectAndOrderPoints(points, choice, ui);
        if (result == 0)
            ui.SetBusy(false);
        return result;
    } catch (const std::exception& failure) {
        // Any std::exception becomes a message, including line errors, filter overflow and
        // ordering failures.
        ui.ShowMessage(std::string("Program Error : ") + failure.what() + " occured in CreateReport");
        return 1;
    }
}

} // namespace rowstaking
