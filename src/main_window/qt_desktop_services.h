// SPDX-License-Identifier: MIT
#pragma once

#include "common/plain_message_box.h"
#include "main_window/desktop_services.h"
#include "printing/qt_printer_device.h"

#include <QPointer>
#include <QWidget>

namespace rowstaking {

/// The desktop services of the running program: message boxes, the main window's pointer, the
/// file-open dialog, the station range dialog, the text viewer and the About box.
class QtDesktopServices : public DesktopServices {
public:
    /// `window` is the main window: it owns the busy pointer and is the dialogs' parent.
    explicit QtDesktopServices(QWidget* window = nullptr) : m_window(window) {}

    void setWindow(QWidget* window) { m_window = window; }

    void showMessage(const QString& text, const QString& title = {}) override;
    void setBusy(bool busy) override;
    QString chooseRawFile() override;
    void askStationRange(const QString& fromText, const QString& toText, StationRange& range) override;
    void choosePrinter(PrintingState& printing) override;
    void openReport(const QString& path) override;
    void showAbout() override;

    /// The filter entry of the file-open dialog as the operator reads it.
    static QString rawFileFilterDescription() { return QStringLiteral("Geopak raw data File(*.txt;*.csv)"); }

private:
    QPointer<QWidget> m_window;
    QString m_fileName; ///< the file-open dialog's file name; it survives between uses
    /// The current printer when the services serve no main window (the main window owns the
    /// program's current printer).
    CurrentPrinter m_ownPrinter; // printing
};

} // namespace rowstaking
