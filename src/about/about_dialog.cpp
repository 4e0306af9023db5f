// SPDX-License-Identifier: MIT
#include "about/about_dialog.h"

namespace rowstaking {

// Gives the dialog the object name frmAbout and its title; a given parent owns it.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About MyApp"));
}

} // namespace rowstaking
