// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace rowstaking {

/// The program's About window (`frmAbout`): title, date line, description and disclaimer, an
/// etched separator, OK and System Info. Shown modally from the main window; loading it fills
/// nothing in, every text is the designed one.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    using MessageHandler = std::function<void(const std::string&)>;

    explicit AboutDialog(QWidget* parent = nullptr);

    /// Replaces the message box that System Info shows when the tool is unavailable.
    void setMessageHandler(MessageHandler handler);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void cmdSysInfoClicked();
    void showMessageBox(const std::string& text);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
    MessageHandler m_showMessage;
};

} // namespace rowstaking
