// SPDX-License-Identifier: MIT
#include "main_window/qt_desktop_services.h"

#include "about/about_dialog.h"
#include "fake_desktop_services.h"
#include "main_window/station_range_dialog.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace rowstaking;

/// Receives the URLs the desktop would open, in place of the real viewer.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Every URL handed to open, in arrival order; the viewer test requires exactly one.
    QList<QUrl> urls;

public slots:
    // setUrlHandler finds this method by its name "open", so it must stay a slot with this exact
    // name and signature.
    void open(const QUrl& url) { urls.append(url); }
};

class QtDesktopServicesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the text, the title passed in, and the title the box must show. An empty
    // title must turn into the program's title.
    void messagesAreShownExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        // The leading blank in the text must survive, because the text is compared as it was
        // passed.
        QTest::newRow("the program's title") << " A Work in progress." << "" << "ROW Staking Report";
        QTest::newRow("a title of its own") << "Done" << "Print" << "Print";
        // The tags and the ampersand would be rendered if the box used rich text; the PlainText
        // check at the end requires them shown as typed.
        QTest::newRow("markup stays text") << "<b>S&1.txt</b> not found" << "" << "ROW Staking Report";
    }

    void messagesAreShownExactly()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QWidget window;
        QtDesktopServices services(&window);
        QString seenText;
        QString seenTitle;
        // The -1 starting values (and 0 for the buttons) differ from NoIcon, Ok and PlainText, so
        // the comparisons fail if no box ever reaches the handler.
        int seenIcon = -1;
        int seenButtons = 0;
        int seenFormat = -1;
        // The handler is registered before showMessage, the call that opens the box. It records
        // what the box shows and accepts it, so that showMessage can return.
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            seenText = box->text();
            seenTitle = box->windowTitle();
            seenIcon = box->icon();
            seenButtons = box->standardButtons();
            seenFormat = box->textFormat();
            box->accept();
        });
        services.showMessage(text, title);
        QCOMPARE(seenText, text);
        QCOMPARE(seenTitle, shownTitle);
        QCOMPARE(seenIcon, int(QMessageBox::NoIcon));
        // Compared as a whole flag set, so a box with Ok plus any other button fails.
        QCOMPARE(seenButtons, int(QMessageBox::Ok));
        QCOMPARE(seenFormat, int(Qt::PlainText));
    }

    // chooseRawFile is called five times on one services object. Cancelling returns the last
    // accepted file name, which is empty before any file has been accepted. That is why the second
    // cancel yields first rather than an empty string.
    void theFileDialogsNameSurvivesBetweenUses()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The blank in this name checks that it passes through the dialog unchanged.
        const QString first = dir.filePath(QStringLiteral("S 101.txt"));
        const QString second = dir.filePath(QStringLiteral("S102.csv"));
        // Opening each file for writing creates it empty, so the dialog can select both as
        // existing files.
        for (const QString& name : {first, second}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QWidget window;
        QtDesktopServices services(&window);

        // answer: the file to accept, or empty to cancel.
        auto choose = [&](const QString& answer, QString* filterShown = nullptr, QStringList* patterns = nullptr) {
            AnswerNextModal<QFileDialog>([=](QFileDialog* dialog) {
                if (filterShown)
                    *filterShown = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
                if (patterns)
                    *patterns = dialog->findChild<QFileSystemModel*>()->nameFilters();
                if (answer.isEmpty()) {
                    dialog->reject();
                } else {
                    dialog->selectFile(answer);
                    // The cast reaches only QDialog's public declaration. Because accept is
                    // virtual, QFileDialog's own accept still runs and takes the selected file.
                    static_cast<QDialog*>(dialog)->accept(); // public in QDialog
                }
            });
            return services.chooseRawFile();
        };

        QString filterShown;
        QStringList patterns;
        // The first use is cancelled. The single filter label must list both patterns, and the
        // model must filter on exactly *.txt and *.csv in that order.
        QCOMPARE(choose(QString(), &filterShown, &patterns), QString());
        QCOMPARE(filterShown, QStringLiteral("Geopak raw data File(*.txt;*.csv)"));
        QCOMPARE(patterns, (QStringList{QStringLiteral("*.txt"), QStringLiteral("*.csv")}));
        QCOMPARE(choose(first), first);
        QCOMPARE(choose(QString()), first);
        QCOMPARE(choose(second), second);
        // A name typed for a file that does not exist is taken too; the import reports it.
        const QString missing = dir.filePath(QStringLiteral("missing.txt"));
        QCOMPARE(choose(missing), missing);
    }

    void theRangeDialogAnswersThroughTheRange()
    {
        QWidget window;
        QtDesktopServices services(&window);
        StationRange range;
        QString offeredFrom;
        QString offeredTo;
        AnswerNextModal<StationRangeDialog>([&](StationRangeDialog* dialog) {
            offeredFrom = dialog->findChild<QLineEdit*>(QStringLiteral("txtfrmStation"))->text();
            offeredTo = dialog->findChild<QLineEdit*>(QStringLiteral("txttoStation"))->text();
            dialog->findChild<QPushButton*>(QStringLiteral("cmdYesStation"))->click();
        });
        // The handler clicks RUN without editing, so the offered texts must come back unchanged in
        // range, and RangeAccepted must become 1.
        services.askStationRange(QStringLiteral("1000 1"), QStringLiteral("1234.5 2"), range);
        QCOMPARE(offeredFrom, QStringLiteral("1000 1"));
        QCOMPARE(offeredTo, QStringLiteral("1234.5 2"));
        QCOMPARE(range.FromStation, std::string("1000 1"));
        QCOMPARE(range.ToStation, std::string("1234.5 2"));
        QCOMPARE(int(range.RangeAccepted), 1);
    }

    void theViewerGetsExactlyTheReportPath()
    {
        UrlCatcher catcher;
        // File URLs go to catcher.open instead of the desktop's viewer. The handler is unset
        // before the checks, because a failing QCOMPARE returns early and would otherwise leave it
        // pointing at this stack object.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        QtDesktopServices services;
        // The blank, quotes, semicolon, shell syntax and '#' must all come back exactly from
        // toLocalFile, so none may be quoted, split or read as a URL fragment.
        const QString path = QStringLiteral("/tmp/run 1/it's \"odd\"; rm -rf x $(y) #1.row");
        services.openReport(path);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.front().toLocalFile(), path);
    }

    void busyShowsTheHourglassOnTheWindow()
    {
        QWidget window;
        QtDesktopServices services(&window);
        // Setting busy twice and clearing it once must give the arrow back, so busy calls are not
        // counted like a stack.
        services.setBusy(true);
        services.setBusy(true);
        QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
        services.setBusy(false);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }

    void aboutOpensModallyAndCloses()
    {
        QWidget window;
        QtDesktopServices services(&window);
        bool opened = false;
        AnswerNextModal<AboutDialog>([&](AboutDialog* about) {
            // isModal is read while the dialog is shown; closing it lets showAbout return.
            opened = about->isModal();
            about->close();
        });
        services.showAbout();
        QVERIFY(opened);
    }
};

QTEST_MAIN(QtDesktopServicesTest)
#include "qt_desktop_services_qtest.moc"
