// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"

#include <optional>
#include <string>
#include <string_view>

namespace rowstaking {

/// Removes blanks (space characters) at both ends; other white space stays.
std::string_view TrimBlanks(std::string_view text);

/// Compares two texts without regard to letter case (ASCII letters).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The last character of a text (a whole UTF-8 sequence), or the empty text.
std::string_view LastCharacter(std::string_view text);

enum class NumberReading { Ok, TypeMismatch, Overflow };

/// Reads a decimal number the way the raw data files and the station texts are written:
/// blanks around it are allowed, then an optional sign, digits with one decimal separator
/// (the user's separator or ".") and an optional exponent. An empty text, "nan", "inf",
/// hexadecimal, thousands separators and trailing characters are type mismatches; a value
/// beyond the range of a double is an overflow.
NumberReading ReadNumber(std::string_view text, const std::string& decimalSeparator, double& value);

/// Throws the ProgramError for a failed reading: "Type mismatch in <what>: '<text>'" or
/// "Overflow in <what>: '<text>'".
[[noreturn]] void ThrowNumberFailure(NumberReading reading, std::string_view text, const std::string& what);

/// ReadNumber that throws ProgramError on failure; `what` names the text being read in the
/// description ("the offset field on line 12"). It is a callable returning that name, so that
/// the name is only built when the reading fails.
template <typename Describe>
double ReadNumberOrThrow(std::string_view text, const std::string& decimalSeparator, Describe&& what)
{
    double value = 0;
    const NumberReading reading = ReadNumber(text, decimalSeparator, value);
    if (reading != NumberReading::Ok)
        ThrowNumberFailure(reading, text, what());
    return value;
}

/// The general decimal text of a number: rounded to 15 significant digits, no trailing zeros,
/// no trailing separator, no thousands separators, the user's decimal separator, a leading
/// minus for negative values, "0" for zero (never "-0"). Exponent form only for magnitudes
/// of 1e15 and above or below 1e-4.
std::string GeneralDecimalText(double value, const std::string& decimalSeparator);

/// Today's date as the reports write it: full month name, day without leading zero, year
/// ("October 16 2001").
std::string ReportDateText(const LocaleFacts& locale);

/// `text` right-aligned in a field of 12 characters; longer texts are written whole.
std::string RightAligned12(std::string_view text);
/// RightAligned12 appended to `out`.
void AppendRightAligned12(std::string& out, std::string_view text);

/// Number of characters (UTF-8 sequences) in a text.
std::size_t CharacterCount(std::string_view text);

} // namespace rowstaking
