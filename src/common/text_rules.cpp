// SPDX-License-Identifier: MIT
#include "common/text_rules.h"

#include "common/program_error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace rowstaking {

// A month outside 1 to 12 gives the empty text, so ReportDateText would then begin with a blank.
std::string FixedLocale::MonthName(int month) const
{
    static constexpr std::array<const char*, 12> names = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};
    if (month < 1 || month > 12)
        return {};
    return names[static_cast<std::size_t>(month - 1)];
}

// The result is a view into the caller's text, so that text must outlive it; a text of blanks only
// gives the empty view.
std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

static char FoldCase(char c)
{
    // Only ASCII letters fold, so bytes of multi-byte UTF-8 sequences must match exactly.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

static bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string_view LastCharacter(std::string_view text)
{
    if (text.empty())
        return {};
    // A trailing two-byte sequence steps back once and returns both bytes; a lone ASCII byte
    // returns itself.
    std::size_t start = text.size() - 1;
    // Step back over at most three continuation bytes of a UTF-8 sequence.
    for (int n = 0; n < 3 && start > 0 && IsContinuationByte(text[start]); ++n)
        --start;
    return text.substr(start);
}

std::size_t CharacterCount(std::string_view text)
{
    // Counts every byte that is not a continuation byte, so each ASCII byte and each sequence's
    // lead byte counts once.
    std::size_t count = 0;
    for (char c : text)
        if (!IsContinuationByte(c))
            ++count;
    return count;
}

NumberReading ReadNumber(std::string_view text, const std::string& decimalSeparator, double& value)
{
    text = TrimBlanks(text);
    // The number is rewritten sign-less with "." as the separator for from_chars; raw data
    // fields are short, so a buffer on the stack serves all but the oddest texts.
    char local[64];
    std::string longText;
    char* plain = local;
    // The rewritten text is never longer than the trimmed input, because a separator of any length
    // becomes one '.', so text.size() + 1 bytes always suffice.
    if (text.size() + 1 > sizeof local) {
        longText.resize(text.size() + 1);
        plain = longText.data();
    }
    std::size_t length = 0;
    std::size_t pos = 0;
    bool negative = false;
    // The sign is kept apart and applied at the end, because from_chars does not accept a leading
    // '+'.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    bool digits = false;
    bool separator = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            plain[length++] = c;
            digits = true;
            ++pos;
        } else if (!separator && c == '.') {
            plain[length++] = '.';
            separator = true;
            ++pos;
        } else if (!separator && !decimalSeparator.empty() && text.substr(pos).starts_with(decimalSeparator)) {
            plain[length++] = '.';
            separator = true;
            pos += decimalSeparator.size();
        } else {
            break;
        }
    }
    // ".5" and "5." read, but "", "-" and "." have no digit and fail.
    if (!digits)
        return NumberReading::TypeMismatch;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        plain[length++] = 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            plain[length++] = text[pos++];
        bool exponentDigits = false;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            plain[length++] = text[pos++];
            exponentDigits = true;
        }
        // An 'e' without exponent digits, as in "1e" or "1e+", is a type mismatch.
        if (!exponentDigits)
            return NumberReading::TypeMismatch;
    }
    if (pos != text.size())
        return NumberReading::TypeMismatch;

    double parsed = 0;
    const auto [end, ec] = std::from_chars(plain, plain + length, parsed);
    // "1e-400" reads as 0 because its exponent is negative, whereas "1e400" is reported as an
    // overflow.
    if (ec == std::errc::result_out_of_range) {
        // from_chars also reports underflow this way; a tiny value is simply zero.
        const std::string_view written(plain, length);
        const auto e = written.find('e');
        if (e != std::string_view::npos && e + 1 < written.size() && written[e + 1] == '-')
            parsed = 0;
        else
            return NumberReading::Overflow;
    } else if (ec != std::errc() || end != plain + length) {
        return NumberReading::TypeMismatch;
    }
    value = negative ? -parsed : parsed;
    return NumberReading::Ok;
}

void ThrowNumberFailure(NumberReading reading, std::string_view text, const std::string& what)
{
    const char* kind = reading == NumberReading::Overflow ? "Overflow in " : "Type mismatch in ";
    throw ProgramError(kind + what + ": '" + std::string(text) + "'");
}

std::string GeneralDecimalText(double value, const std::string& decimalSeparator)
{
    if (value == 0 || std::isnan(value))
        return "0";
    char buffer[64];
    char* end = nullptr;
    const double magnitude = std::fabs(value);
    // Worked case: 0.1 has the shortest text "0.1" with one significant digit and is used as it
    // stands; 0.1 + 0.2 has "0.30000000000000004" with 17 significant digits, so it falls to the
    // 15-digit form, which gives "0.3".
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        // The shortest text that reads back as the value has at most 17 significant digits;
        // when it has 15 or fewer it is exactly the value rounded to 15 digits, and it is much
        // cheaper to make.
        const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        int significant = 0;
        bool leading = true;
        for (const char* c = buffer; c != shortest.ptr; ++c) {
            // Leading zeros and the '.' and '-' signs are not counted, so "0.0025" counts two
            // digits.
            if (*c < '0' || *c > '9' || (leading && *c == '0'))
                continue;
            leading = false;
            ++significant;
        }
        if (shortest.ec == std::errc() && significant <= 15)
            end = shortest.ptr;
    }
    if (!end) {
        // General form drops trailing zeros and switches to exponent form outside the fixed range,
        // for example "1e+20".
        const auto rounded = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        if (rounded.ec != std::errc())
            return "0";
        end = rounded.ptr;
    }
    std::string text(buffer, end);
    if (text == "-0")
        return "0";
    const auto dot = text.find('.');
    // Only the decimal point is replaced; an exponent's sign and digits stay as they are.
    if (dot != std::string::npos)
        text.replace(dot, 1, decimalSeparator);
    return text;
}

std::string ReportDateText(const LocaleFacts& locale)
{
    const CalendarDate today = locale.Today();
    // Day and year are written without padding, so day 5 gives "5".
    return locale.MonthName(today.month) + " " + std::to_string(today.day) + " " + std::to_string(today.year);
}

void AppendRightAligned12(std::string& out, std::string_view text)
{
    // Characters are counted rather than bytes, so multi-byte text pads correctly: "12.5" gets
    // eight blanks, and a 13-character text is appended whole without padding.
    const std::size_t length = CharacterCount(text);
    if (length < 12)
        out.append(12 - length, ' ');
    out += text;
}

std::string RightAligned12(std::string_view text)
{
    std::string field;
    AppendRightAligned12(field, text);
    return field;
}

} // namespace rowstaking
