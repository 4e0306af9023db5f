// SPDX-License-Identifier: MIT
#pragma once

#include "printing/page_layout.h"

#include <QFont>

class QPainter;
class QPaintDevice;

namespace rowstaking {

/// The font a placed text is drawn in on `device`: the style's family when it is installed,
/// otherwise "Courier New", in the style's size and weight.
QFont SheetFont(const TextStyle& style, const QPaintDevice* device);

/// Paints a sheet on any painter whose origin is the top-left corner of the printable area (a
/// printer, a PDF writer, an image for a preview). Cells are 1/12 by 1/6 inch of the device's
/// resolution; each text is drawn transparently with the top-left corner of its first character
/// at its cell.
void PaintSheet(QPainter& painter, const Sheet& sheet);

} // namespace rowstaking
