// SPDX-License-Identifier: MIT
#pragma once

#include "common/program_error.h"
#include "main_window/desktop_services.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTimer>

namespace rowstaking {

/// Desktop services that record what the window shows and answer its questions at once.
class FakeDesktopServices : public DesktopServices {
public:
    struct Message {
        QString text;
        QString title;
    };

    QList<Message> messages;
    QList<bool> busyChanges;

    QString fileAnswer;         ///< what the file dialog returns
    bool fileDialogFails = false;
    int fileDialogs = 0;

    bool runOfferedRange = true; ///< RUN with the offered texts, or Cancel
    QStringList offeredRanges;  ///< "from|to" for every showing of the range dialog

    QStringList openedReports;
    int aboutShowings = 0;

    void showMessage(const QString& text, const QString& title) override { messages.append({text, title}); }
    void setBusy(bool busy) override { busyChanges.append(busy); }
    QString chooseRawFile() override
    {
        ++fileDialogs;
        if (fileDialogFails)
            throw ProgramError("The file dialog failed");
        return fileAnswer;
    }
    void askStationRange(const QString& fromText, const QString& toText, StationRange& range) override
    {
        offeredRanges.append(fromText + QLatin1Char('|') + toText);
        if (runOfferedRange) {
            range.FromStation = fromText.toStdString();
            range.ToStation = toText.toStdString();
            range.RangeAccepted = 1;
        } else {
            range.RangeAccepted = 0;
        }
    }
    void choosePrinter(PrintingState& printing) override { printing.PrintConfirmed = 0; }
    void openReport(const QString& path) override { openedReports.append(path); }
    void showAbout() override { ++aboutShowings; }
};

/// Answers the next modal dialog of type `Dialog` once it is open: `answer` gets the dialog and
/// must close it. Check what it saw after exec() has returned, never inside it, so that a failed
/// check cannot leave a dialog blocking the test.
template <typename Dialog, typename Answer>
void AnswerNextModal(Answer answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

} // namespace rowstaking
