// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace rowstaking {

/// The program's title, shown in the title bar of its message boxes.
inline QString ProgramTitle()
{
    return QStringLiteral("ROW Staking Report");
}

/// An OK-only message box without an icon, modal over `parent`; `title` empty means the
/// program's title. The text is shown exactly, as plain text.
void ShowPlainMessage(QWidget* parent, const QString& text, const QString& title = {});

} // namespace rowstaking
