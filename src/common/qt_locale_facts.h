// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"

#include <QLocale>

namespace rowstaking {

/// The user's locale and the system clock, through QLocale and QDate.
class QtLocaleFacts : public LocaleFacts {
public:
    explicit QtLocaleFacts(QLocale locale = QLocale::system()) : m_locale(std::move(locale)) {}

    std::string DecimalSeparator() const override;
    std::string MonthName(int month) const override;
    CalendarDate Today() const override;

private:
    QLocale m_locale;
};

} // namespace rowstaking
