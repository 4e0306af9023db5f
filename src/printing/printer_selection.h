// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace rowstaking {

/// The fonts the sheets may be printed in, in order of preference only as far as the system's
/// font list orders them: every entry of `families` that is exactly (letter case included)
/// "MS LineDraw", "Lucida Console" or "Courier New", in the order of `families`. The first entry,
/// if any, is the print font; an empty result means none of them is installed.
std::vector<std::string> PrintFontChoices(const std::vector<std::string>& families);

/// The print font the printer selection dialog would choose: the first of PrintFontChoices, or
/// an empty text.
std::string ChosenPrintFont(const std::vector<std::string>& families);

/// Index of the first printer whose device name equals `name` exactly, or -1 when none does.
int FirstPrinterNamed(const std::vector<std::string>& printers, const std::string& name);

} // namespace rowstaking
