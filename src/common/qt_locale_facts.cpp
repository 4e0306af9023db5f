// SPDX-License-Identifier: MIT
#include "common/qt_locale_facts.h"

#include <QDate>

namespace rowstaking {

// Returns the locale's decimal point as UTF-8 text, which ReadNumber and GeneralDecimalText then
// use as the user's separator.
std::string QtLocaleFacts::DecimalSeparator() const
{
    return m_locale.decimalPoint().toStdString();
}

std::string QtLocaleFacts::MonthName(int month) const
{
    return m_locale.monthName(month, QLocale::LongFormat).toStdString();
}

CalendarDate QtLocaleFacts::Today() const
{
    // The system clock is read anew on each call.
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

} // namespace rowstaking
