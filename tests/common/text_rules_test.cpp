// SPDX-License-Identifier: MIT
#include "common/text_rules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rowstaking;

// ReadNumber returns Ok and sets value. The separator is the locale's decimal mark, yet a dot is
// accepted as well, as "12.5" read with "," shows.
TEST(ReadNumber, AcceptsPlainAndLocaleForms)
{
    struct Case {
        const char* name;
        const char* text;
        const char* separator;
        double expected;
    } cases[] = {
        {"plain", "1234.56", ".", 1234.56},
        {"blanks around", "  -33.5  ", ".", -33.5},
        {"plus sign", "+7", ".", 7},
        {"comma locale", "12,5", ",", 12.5},
        {"dot still read in comma locale", "12.5", ",", 12.5},
        {"leading separator", ".5", ".", 0.5},
        {"trailing separator", "5.", ".", 5},
        {"exponent", "1.5e3", ".", 1500},
        {"underflow is zero", "1e-400", ".", 0},
    };
    for (const auto& c : cases) {
        // value starts at -1, so a case that expects 0, such as "1e-400", proves it was written.
        double value = -1;
        EXPECT_EQ(ReadNumber(c.text, c.separator, value), NumberReading::Ok) << c.name;
        EXPECT_DOUBLE_EQ(value, c.expected) << c.name;
    }
}

// Besides blanks around it, only a sign, digits, one separator and an exponent are accepted. Tabs,
// hex, nan and inf text, grouping separators, and a sign or separator alone give TypeMismatch, and
// value must keep its earlier 42.
TEST(ReadNumber, RejectsWhatIsNotANumber)
{
    for (const char* text : {"", "   ", "abc", "nan", "inf", "-inf", "0x10", "12abc", "1.2.3", "1,000.5", "1e", "+",
                             ".", "--1", "1 2", "\t1"}) {
        double value = 42;
        EXPECT_EQ(ReadNumber(text, ".", value), NumberReading::TypeMismatch) << "'" << text << "'";
        EXPECT_EQ(value, 42) << "value untouched for '" << text << "'";
    }
    double value = 0;
    // A number too large for a double is reported apart as Overflow; one too small reads as 0.
    EXPECT_EQ(ReadNumber("1e999", ".", value), NumberReading::Overflow);
}

// Output uses at most 15 significant digits with trailing zeros dropped. Minus zero prints as "0"
// and the locale separator replaces the dot. Very large values use exponent form. 0.1 + 0.2 shows
// that the rounding hides binary error.
TEST(GeneralDecimalText, FifteenSignificantDigitsNoTrailingZeros)
{
    struct Case {
        double value;
        const char* separator;
        const char* expected;
    } cases[] = {
        {1234.5, ".", "1234.5"},     {1234.50, ",", "1234,5"},  {0.0, ".", "0"},
        {-0.0, ".", "0"},            {-33.5, ".", "-33.5"},     {512345.25, ".", "512345.25"},
        {100, ".", "100"},           {0.1 + 0.2, ".", "0.3"},   {123456789.123456789, ".", "123456789.123457"},
        {0.001, ".", "0.001"},       {1e20, ".", "1e+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralDecimalText(c.value, c.separator), c.expected) << c.value;
}

TEST(TextRules, TrimLastCharacterAndFields)
{
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    // Only spaces are trimmed; a tab is kept.
    EXPECT_EQ(TrimBlanks("\ta "), "\ta");
    EXPECT_EQ(LastCharacter("12"), "2");
    EXPECT_EQ(LastCharacter(""), "");
    // LastCharacter counts UTF-8 sequences, so it returns both bytes of the last character.
    EXPECT_EQ(LastCharacter("A\xC3\xA9"), "\xC3\xA9"); // é is one character
    EXPECT_EQ(RightAligned12("OFFSET"), "      OFFSET");
    EXPECT_EQ(RightAligned12("0"), "           0");
    // Text longer than 12 characters comes back whole, not cut.
    EXPECT_EQ(RightAligned12("New Minimum ROW Line"), "New Minimum ROW Line");
    EXPECT_TRUE(EqualsIgnoringCase("existing row", "Existing ROW"));
    // Comparison does not trim, so a leading blank makes the strings differ.
    EXPECT_FALSE(EqualsIgnoringCase(" control", "control"));
}

// The day has no leading zero, and no comma follows it.
TEST(ReportDateText, MonthNameDayYear)
{
    FixedLocale locale({2001, 10, 6});
    EXPECT_EQ(ReportDateText(locale), "October 6 2001");
}
