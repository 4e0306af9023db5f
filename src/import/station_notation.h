// SPDX-License-Identifier: MIT
#pragma once

#include "common/user_interface.h"

#include <string>

namespace rowstaking {

/// Turns a station in plus notation into a number by deleting its first "+": 12+34.56 gives
/// 1234.56, 12+5 gives 125, +50 gives 50, 12+ gives 12. On failure (no "+", or no number once
/// the plus is gone) it shows " Program Error : <description> occured in StaToD" and returns 0;
/// the caller goes on with 0.
double StaToD(const std::string& text, UserInterface& ui, const std::string& decimalSeparator);

} // namespace rowstaking
