// SPDX-License-Identifier: MIT
#include "import/station_notation.h"

#include "common/program_error.h"
#include "common/text_rules.h"

namespace rowstaking {

double StaToD(const std::string& text, UserInterface& ui, const std::string& decimalSeparator)
{
    try {
        const auto plus = text.find('+');
        if (plus == std::string::npos)
            throw ProgramError("Invalid argument: the station '" + text + "' has no '+'");
        // Only the first "+" is removed before reading: "12+34.56" becomes "1234.56".
        const std::string joined = text.substr(0, plus) + text.substr(plus + 1);
        return ReadNumberOrThrow(joined, decimalSeparator, [&] { return "the station '" + text + "'"; });
    } catch (const std::exception& failure) {
        // Any failure, including an unreadable number after joining, is shown here and turns into
        // 0 instead of reaching the caller.
        ui.ShowMessage(std::string(" Program Error : ") + failure.what() + " occured in StaToD");
        return 0;
    }
}

} // namespace rowstaking
