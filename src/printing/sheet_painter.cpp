// SPDX-License-Identifier: MIT
#include "printing/sheet_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <map>
#include <utility>

namespace rowstaking {

QFont SheetFont(const TextStyle& style, const QPaintDevice* device)
{
    const QString family = QString::fromStdString(style.FontName);
    // An empty FontName and a family the font database lacks both lead to kFallbackPrintFont.
    const bool installed = !family.isEmpty() && QFontDatabase::hasFamily(family);
    QFont font(installed ? family : QString::fromLatin1(kFallbackPrintFont));
    font.setPointSizeF(style.Size);
    font.setBold(style.Bold);
    // Kerning is off so the space after a character does not depend on the character that follows
    // it.
    font.setKerning(false);
    if (device != nullptr)
        font = QFont(font, device);
    return font;
}

void PaintSheet(QPainter& painter, const Sheet& sheet)
{
    const QPaintDevice* device = painter.device();
    // Device pixels a cell spans: twips are 1/1440 inch.
    const double cellWidth = sheet.CellWidthTwips * device->logicalDpiX() / 1440.0;
    // Example: 120 twips on a 1200 dpi device give 120 * 1200 / 1440 = 100 pixels.
    const double cellHeight = sheet.CellHeightTwips * device->logicalDpiY() / 1440.0;

    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Qt::black);
    // Fonts and their ascents are cached by family, size and bold for this sheet only, so each
    // style is resolved once however many texts use it.
    std::map<std::pair<std::string, std::pair<double, bool>>, std::pair<QFont, double>> fonts;
    for (const PlacedText& text : sheet.Texts) {
        // Empty texts are skipped before any font is made for them.
        if (text.Text.empty())
            continue;
        auto key = std::make_pair(text.Style.FontName, std::make_pair(text.Style.Size, text.Style.Bold));
        auto found = fonts.find(key);
        if (found == fonts.end()) {
            const QFont font = SheetFont(text.Style, device);
            found = fonts.emplace(key, std::make_pair(font, QFontMetricsF(font, device).ascent())).first;
        }
        painter.setFont(found->second.first);
        // drawText places the baseline; the cell gives the top of the characters.
        painter.drawText(QPointF(text.Column * cellWidth, text.Line * cellHeight + found->second.second),
                         QString::fromStdString(text.Text));
    }
    // Undoes the background mode, pen and font set here, leaving the caller's painter as it was.
    painter.restore();
}

} // namespace rowstaking
