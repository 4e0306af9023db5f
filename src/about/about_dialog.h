// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

namespace rowstaking {

/// The program's About window: title, date line, description, disclaimer, OK and System Info.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace rowstaking
