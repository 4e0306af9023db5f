// SPDX-License-Identifier: MIT
#include "main_window/qt_desktop_services.h"

#include "about/about_dialog.h"
#include "common/program_error.h"
#include "main_window/main_window.h"
#include "main_window/station_range_dialog.h"
#include "printing/printer_dialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QUrl>

namespace rowstaking {

void QtDesktopServices::showMessage(const QString& text, const QString& title)
{
    ShowPlainMessage(m_window, text, title);
}

void QtDesktopServices::setBusy(bool busy)
{
    if (!m_window)
        return;
    if (busy)
        m_window->setCursor(Qt::WaitCursor);
    else
        m_window->unsetCursor();
}

QString QtDesktopServices::chooseRawFile()
{
    QFileDialog dialog(m_window);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name may be typed, also of a file that does not exist: the import reports that.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt splits a filter's patterns at blanks, so the entry the operator reads is followed by
    // the blank-separated patterns, and only the entry is shown.
    dialog.setNameFilter(rawFileFilterDescription() + QStringLiteral(" (*.txt *.csv)"));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);
    if (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty())
            m_fileName = chosen.front();
    }
    return m_fileName;
}

void QtDesktopServices::askStationRange(const QString& fromText, const QString& toText, StationRange& range)
{
    StationRangeDialog dialog(fromText, toText, range, m_window);
    dialog.exec();
}

void QtDesktopServices::choosePrinter(PrintingState& printing)
{
    // The dialog has no owner: it is placed on the screen, not over the main window. Print makes
    // the chosen printer the main window's current printer.
    auto* mainWindow = qobject_cast<MainWindow*>(m_window.data());
    PrinterDialog::Choose(printing, mainWindow != nullptr ? mainWindow->currentPrinter() : m_ownPrinter);
}

void QtDesktopServices::openReport(const QString& path)
{
    // The path travels as one argument, never through a shell, so blanks, quotes and ';' in it
    // name exactly that file. The viewer runs on its own; nothing waits for it.
#ifdef Q_OS_WIN
    const bool started = QProcess::startDetached(QStringLiteral("notepad.exe"), {path});
#else
    const bool started = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
    if (!started)
        throw ProgramError("No text viewer could be started on the report '" + path.toStdString() + "'");
}

void QtDesktopServices::showAbout()
{
    AboutDialog about(m_window);
    about.exec();
}

} // namespace rowstaking
