// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rowstaking {

struct CalendarDate {
    int year = 2001;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
};

/// What the core needs to know of the user's locale and the clock. The GUI and the CLI pass
/// an adapter over QLocale and the system clock; tests pass FixedLocale.
class LocaleFacts {
public:
    virtual ~LocaleFacts() = default;
    /// The user's decimal separator, usually "." or ",".
    virtual std::string DecimalSeparator() const = 0;
    /// The full month name of the user's locale, month 1 to 12 ("October").
    virtual std::string MonthName(int month) const = 0;
    /// Today's date on the local clock.
    virtual CalendarDate Today() const = 0;
};

/// English month names, a chosen decimal separator and a date that does not move.
class FixedLocale : public LocaleFacts {
public:
    explicit FixedLocale(CalendarDate today = {2001, 10, 16}, std::string decimalSeparator = ".")
        : m_today(today), m_decimalSeparator(std::move(decimalSeparator)) {}

    std::string DecimalSeparator() const override { return m_decimalSeparator; }
    std::string MonthName(int month) const override;
    CalendarDate Today() const override { return m_today; }

private:
    CalendarDate m_today;
    std::string m_decimalSeparator;
};

} // namespace rowstaking
