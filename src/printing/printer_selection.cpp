// SPDX-License-Identifier: MIT
#include "printing/printer_selection.h"

#include <algorithm>
#include <array>

namespace rowstaking {

// Matching is exact and case-sensitive; the order of the array plays no part, since the result
// follows the order of families, and a font listed twice there appears twice.
std::vector<std::string> PrintFontChoices(const std::vector<std::string>& families)
{
    static const std::array<std::string, 3> printFonts = {"MS LineDraw", "Lucida Console", "Courier New"};
    std::vector<std::string> choices;
    for (const auto& family : families)
        if (std::find(printFonts.begin(), printFonts.end(), family) != printFonts.end())
            choices.push_back(family);
    return choices;
}

std::string ChosenPrintFont(const std::vector<std::string>& families)
{
    const auto choices = PrintFontChoices(families);
    // With families {"Arial", "Courier New", "Lucida Console"} the choices are {"Courier New",
    // "Lucida Console"} and "Courier New" is returned.
    return choices.empty() ? std::string() : choices.front();
}

int FirstPrinterNamed(const std::vector<std::string>& printers, const std::string& name)
{
    const auto found = std::find(printers.begin(), printers.end(), name);
    // Only the first match counts, so a name listed twice gives its lower index.
    return found == printers.end() ? -1 : static_cast<int>(found - printers.begin());
}

} // namespace rowstaking
