// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QStringList>

namespace rowstaking {

/// The forms' font: "MS Sans Serif" where it is installed; elsewhere a sans-serif face of
/// similar width (Arial's metrics), not the much wider system default, so that captions fit
/// the controls' fixed widths.
inline QFont FormFont(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

/// Twips (1/1440 inch) to pixels at the forms' design resolution of 15 twips a pixel; Qt scales
/// the pixels on high-density screens.
constexpr int Px(int twips)
{
    return (twips + 7) / 15;
}

} // namespace rowstaking
