// SPDX-License-Identifier: MIT
#pragma once

#include "common/run_state.h"
#include "common/user_interface.h"

#include <QString>

namespace rowstaking {

/// Everything the main window asks of the desktop: message boxes, the busy pointer, the modal
/// dialogs and the text viewer. The program uses QtDesktopServices; tests use a fake that
/// records what was shown and answers the dialogs.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    /// An OK-only message box without an icon, titled `title` or, when that is empty, with the
    /// program's title. Returns when the operator has closed it.
    virtual void showMessage(const QString& text, const QString& title = {}) = 0;

    /// The main window's mouse pointer: the hourglass while true, the default pointer after.
    virtual void setBusy(bool busy) = 0;

    /// The raw data file-open dialog. Returns the dialog's file name when it closes: the name
    /// chosen, or after a cancel the name it held before (empty if nothing was ever chosen).
    virtual QString chooseRawFile() = 0;

    /// The station range dialog, modal, offering `fromText` and `toText`. RUN stores the edited
    /// texts untrimmed with RangeAccepted 1; Cancel or the close box set RangeAccepted 0 only.
    virtual void askStationRange(const QString& fromText, const QString& toText, StationRange& range) = 0;

    /// The printer selection dialog: on Print sets PrintConfirmed 1 with the printer and font
    /// names, on Cancel PrintConfirmed 0.
    virtual void choosePrinter(PrintingState& printing) = 0;

    /// Opens a written report in the desktop's text viewer and returns without waiting. Throws
    /// ProgramError when no viewer can be started; the report command shows it.
    virtual void openReport(const QString& path) = 0;

    /// The About box, modal.
    virtual void showAbout() = 0;
};

/// The report commands' UserInterface over the desktop services: texts cross as UTF-8.
class DesktopUserInterface : public UserInterface {
public:
    explicit DesktopUserInterface(DesktopServices& services) : m_services(services) {}

    void ShowMessage(const std::string& text, const std::string& title) override
    {
        m_services.showMessage(QString::fromStdString(text), QString::fromStdString(title));
    }
    void SetBusy(bool busy) override { m_services.setBusy(busy); }
    void AskStationRange(const std::string& fromText, const std::string& toText, StationRange& range) override
    {
        m_services.askStationRange(QString::fromStdString(fromText), QString::fromStdString(toText), range);
    }
    void ChoosePrinter(PrintingState& printing) override { m_services.choosePrinter(printing); }
    void OpenReport(const std::string& path) override { m_services.openReport(QString::fromStdString(path)); }

private:
    DesktopServices& m_services;
};

} // namespace rowstaking
