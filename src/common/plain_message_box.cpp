// SPDX-License-Identifier: MIT
#include "common/plain_message_box.h"

#include <QMessageBox>

namespace rowstaking {

void ShowPlainMessage(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ProgramTitle() : title, text, QMessageBox::Ok, parent);
    // The system's texts are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace rowstaking
