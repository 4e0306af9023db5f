// SPDX-License-Identifier: MIT
#include "main_window/main_window.h"

#include "fake_desktop_services.h"
#include "import/element_types.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace rowstaking;

namespace {

// Drives MainWindow through real widgets with QTest mouse and key events, over FakeDesktopServices
// and a FixedLocale, and checks what the window keeps in its SelectionChoice and ReportDetails.
// ShownWindow finds controls by object name and acts as the operator would: it ticks boxes on
// their indicator and types into line edits, leaving the focus in the last box so that the next
// click is what stores it. The cases cover the master and element boxes, the editable method box,
// the checks around Browse, the small buttons, and a whole report made from clicks and written
// next to its raw file.
QString FromView(std::string_view text)
{
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A main window over fake services with a pinned locale, shown and active so that clicks move
/// the focus as they do for the operator.
struct ShownWindow {
    // Declared before the window, so the window is destroyed first and never outlives the services
    // it was given.
    FakeDesktopServices services;
    std::unique_ptr<MainWindow> window;

    ShownWindow() : window(std::make_unique<MainWindow>(services, std::make_unique<FixedLocale>()))
    {
        // Shown and activated so clicks take the focus; each test still waits with
        // qWaitForWindowActive before clicking.
        window->show();
        window->activateWindow();
    }

    template <typename Widget = QWidget>
    Widget* find(const QString& name) const
    {
        auto* widget = window->findChild<Widget*>(name);
        // qFatal stops the run at once, so a renamed control fails loudly instead of handing QTest
        // a null pointer.
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }

    void click(const QString& name) const { QTest::mouseClick(find(name), Qt::LeftButton); }

    /// Clicks a check box on its tick, as the operator would.
    void tick(const QString& name) const
    {
        auto* box = find<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    /// Clicks into a box, replaces its text by typing, and leaves the focus there.
    void typeInto(const QString& name, const QString& text) const
    {
        auto* box = find<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        // Ctrl+A then Delete empty the box, so the typed text replaces what was there instead of
        // extending it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    /// Types the three details; the last one is still in its box, unstored, until the focus moves.
    void typeDetails(const QString& project, const QString& control, const QString& operatorName) const
    {
        typeInto(QStringLiteral("txtProjectname"), project);
        // The object name is used exactly as the window sets it.
        typeInto(QStringLiteral("txtCintrolnumber"), control);
        typeInto(QStringLiteral("txtOperatorname"), operatorName);
    }

    // Keeps only each message's text, dropping its title.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& message : services.messages)
            texts.append(message.text);
        return texts;
    }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Row 0 uses Check1_0, the master of the Existing group; row 1 uses Check1_1, the master of
    // the Proposed group.
    void masterBoxesCopyTheirValueToTheirGroup_data()
    {
        QTest::addColumn<int>("master");
        QTest::newRow("ALL EXISTING ROW") << 0;
        QTest::newRow("ALL PROPOSED ROW") << 1;
    }

    void masterBoxesCopyTheirValueToTheirGroup()
    {
        QFETCH(int, master);
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        const ElementGroup group = master == 0 ? ElementGroup::Existing : ElementGroup::Proposed;
        const QString masterName = QStringLiteral("Check1_%1").arg(master);
        const QString otherMaster = QStringLiteral("Check1_%1").arg(1 - master);
        QString ownBox;
        QString otherBox;
        // After the loop ownBox is the last control of the master's group and otherBox the last of
        // the other group; one box of each is enough for the checks.
        for (const ElementType& type : kElementTypes)
            (type.group == group ? ownBox : otherBox) = FromView(type.control);

        auto groupTicks = [&](ElementGroup which) {
            QList<bool> ticks;
            for (const ElementType& type : kElementTypes)
                if (type.group == which)
                    ticks.append(w.find<QCheckBox>(FromView(type.control))->isChecked());
            return ticks;
        };
        // Each group holds seven element boxes.
        const QList<bool> all(7, true);
        const QList<bool> none(7, false);
        const ElementGroup other = group == ElementGroup::Existing ? ElementGroup::Proposed : ElementGroup::Existing;

        w.tick(masterName);
        QCOMPARE(groupTicks(group), all);
        QCOMPARE(groupTicks(other), none);
        QVERIFY(!w.find<QCheckBox>(otherMaster)->isChecked());

        // Element boxes never change a master box: unticking one leaves the master ticked.
        w.tick(ownBox);
        QVERIFY(w.find<QCheckBox>(masterName)->isChecked());
        QCOMPARE(w.window->selectionChoice().MasterBoxes[static_cast<std::size_t>(master)], 1);
        // Ticking a box of the other group leaves that group's master unticked as well.
        w.tick(otherBox);
        QVERIFY(!w.find<QCheckBox>(otherMaster)->isChecked());

        // Unticking the master unticks all seven, also boxes ticked one by one.
        w.tick(ownBox);
        w.tick(masterName);
        QCOMPARE(groupTicks(group), none);
        QCOMPARE(w.window->selectionChoice().MasterBoxes, (std::array<int, 2>{0, 0}));
    }

    void eachElementBoxReachesItsFilterEntry()
    {
        // The window shows two proposed boxes in another order than the filter tests them.
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        // Each box alone must set only its own index in ElementBoxes, so a box wired to the wrong
        // entry fails even when its caption matches; the second tick clears it before the next
        // type.
        for (std::size_t i = 0; i < kElementTypes.size(); ++i) {
            const QString name = FromView(kElementTypes[i].control);
            QCOMPARE(w.find<QCheckBox>(name)->text(), FromView(kElementTypes[i].caption));
            w.tick(name);
            // One entry per element type, fourteen in all.
            std::array<int, 14> expected{};
            expected[i] = 1;
            QCOMPARE(w.window->selectionChoice().ElementBoxes, expected);
            w.tick(name);
        }
    }

    void methodBoxTakesAnyTypedText()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        // The box is editable, starts at "ALL" and offers four entries in this order.
        auto* method = w.find<QComboBox>(QStringLiteral("cmbMethod"));
        QCOMPARE(method->currentText(), QStringLiteral("ALL"));
        QCOMPARE(w.window->selectionChoice().SelectionMethod, std::string("ALL"));
        QStringList items;
        for (int i = 0; i < method->count(); ++i)
            items.append(method->itemText(i));
        QCOMPARE(items, (QStringList{QStringLiteral("INCREMENT"), QStringLiteral("CONTROL POINTS"),
                                     QStringLiteral("END POINTS"), QStringLiteral("ALL")}));

        // Typed as is: no completion to a list entry ("END" is not "END POINTS").
        method->lineEdit()->setFocus();
        method->lineEdit()->selectAll();
        QTest::keyClicks(method->lineEdit(), QStringLiteral("END"));
        QTest::keyClick(method->lineEdit(), Qt::Key_Return);
        QCOMPARE(w.window->selectionChoice().SelectionMethod, std::string("END"));
        // Return keeps the typed text without adding it as a fifth entry.
        QCOMPARE(method->count(), 4);
    }

    // Browse opens the file dialog only when all three details are non-empty, blanks counting as
    // text; the chosen name is trimmed before it is shown and stored, and an empty answer empties
    // it.
    void browse_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("operatorName");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("dialogOpens");
        QTest::addColumn<QString>("fileName");

        const QString before = QStringLiteral("/data/before.txt");
        QTest::newRow("details filled") << "Route 9" << "C-1" << "Ann" << "/data/s1.txt" << true << "/data/s1.txt";
        QTest::newRow("project name empty") << "" << "C-1" << "Ann" << "/data/s1.txt" << false << before;
        QTest::newRow("control number empty") << "Route 9" << "" << "Ann" << "/data/s1.txt" << false << before;
        QTest::newRow("operator name empty") << "Route 9" << "C-1" << "" << "/data/s1.txt" << false << before;
        QTest::newRow("details of blanks count as filled") << " " << "  " << " " << "/data/s1.txt" << true
                                                           << "/data/s1.txt";
        QTest::newRow("blanks around the chosen name are removed")
            << "Route 9" << "C-1" << "Ann" << "  /data/run 2/s 2.csv  " << true << "/data/run 2/s 2.csv";
        QTest::newRow("a dialog that answers empty empties the name") << "R" << "C" << "A" << "" << true << "";
    }

    void browse()
    {
        QFETCH(QString, project);
        QFETCH(QString, control);
        QFETCH(QString, operatorName);
        QFETCH(QString, answer);
        QFETCH(bool, dialogOpens);
        QFETCH(QString, fileName);

        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        // A first Browse with every detail filled sets the name to /data/before.txt, which a
        // refused second Browse must leave in place.
        w.typeDetails(QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"));
        w.services.fileAnswer = QStringLiteral("/data/before.txt");
        w.click(QStringLiteral("cmdBrowse"));
        QCOMPARE(w.services.fileDialogs, 1);

        // The operator name is still in its box when Browse is clicked: the click stores it first.
        w.typeDetails(project, control, operatorName);
        w.services.fileAnswer = answer;
        w.click(QStringLiteral("cmdBrowse"));

        const ReportDetails& details = w.window->state().Details;
        QCOMPARE(QString::fromStdString(details.ProjectName), project);
        QCOMPARE(QString::fromStdString(details.ControlNumber), control);
        QCOMPARE(QString::fromStdString(details.OperatorName), operatorName);
        // The dialog count reaches 2 only when the second Browse passed its check; otherwise the
        // warning about the details is the only message.
        QCOMPARE(w.services.fileDialogs, dialogOpens ? 2 : 1);
        const QStringList expectedMessages =
            dialogOpens ? QStringList{}
                        : QStringList{QStringLiteral(
                              " Please input ProjectName, ControlNumber and OperatorName before proceeding further")};
        QCOMPARE(w.messageTexts(), expectedMessages);
        QCOMPARE(w.find<QLineEdit>(QStringLiteral("txtFilename"))->text(), fileName);
        QCOMPARE(QString::fromStdString(details.RawFileName), fileName);
    }

    void typingInTheFileNameBoxChangesNothing()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.typeDetails(QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("O"));
        w.services.fileAnswer = QStringLiteral("/data/chosen.txt");
        w.click(QStringLiteral("cmdBrowse"));
        // The typed name stays in the box only; the click afterwards takes the focus away, and the
        // stored name is still the dialog's answer.
        w.typeInto(QStringLiteral("txtFilename"), QStringLiteral("/data/typed.txt"));
        w.click(QStringLiteral("cmdCreateSDMS"));
        QCOMPARE(w.window->state().Details.RawFileName, std::string("/data/chosen.txt"));
    }

    void browseFailureIsReportedByTheButton()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.typeDetails(QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("O"));
        w.services.fileDialogFails = true;
        // The exception from the fake dialog is caught by the Browse handler, which shows it with
        // its own name and leaves RawFileName empty.
        w.click(QStringLiteral("cmdBrowse"));
        QCOMPARE(w.messageTexts(),
                 QStringList{QStringLiteral(" Program Error : The file dialog failed occured in cmdBrowse_click")});
        QVERIFY(w.window->state().Details.RawFileName.empty());
    }

    void smallCommands()
    {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        // cmdCreateSDMS only shows a message with an empty title; cmdCancel_1 is captioned About
        // and keeps the window open, cmdCancel_0 hides it, and none of them opens the file dialog.
        w.click(QStringLiteral("cmdCreateSDMS"));
        QCOMPARE(w.messageTexts(), QStringList{QStringLiteral(" A Work in progress.")});
        QCOMPARE(w.services.messages.front().title, QString());

        QCOMPARE(w.find<QPushButton>(QStringLiteral("cmdCancel_1"))->text(), QStringLiteral("About"));
        w.click(QStringLiteral("cmdCancel_1"));
        QCOMPARE(w.services.aboutShowings, 1);
        QVERIFY(w.window->isVisible());

        QCOMPARE(w.find<QPushButton>(QStringLiteral("cmdCancel_0"))->text(), QStringLiteral("Cancel"));
        w.click(QStringLiteral("cmdCancel_0"));
        QVERIFY(!w.window->isVisible());
        QCOMPARE(w.services.messages.size(), 1);
        QCOMPARE(w.services.fileDialogs, 0);
    }

    void createReportFromClicks_data()
    {
        QTest::addColumn<bool>("run");
        QTest::newRow("RUN on the offered range") << true;
        QTest::newRow("Cancel in the range dialog") << false;
    }

    void createReportFromClicks()
    {
        QFETCH(bool, run);
        // The folder and file names contain blanks, and the three points are written out of
        // station order.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("run 1")));
        const QString rawFile = dir.filePath(QStringLiteral("run 1/S 101.txt"));
        QFile raw(rawFile);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        // Stations 11+00.00, 10+50.00 and 10+00.00 read as 1100, 1050 and 1000; point 103 is New
        // Temp Ease, whose box is never ticked.
        raw.write("102,incremt,CL1,11+00.00 1,25.5,512445.25,98865.125,Existing ROW\r\n"
                  "103,incremt,CL1,10+50.00 1,-30,512395.25,98815.125,New Temp Ease\r\n"
                  "101,incremt,CL1,10+00.00 1,-25.5,512345.25,98765.125,New ROW\r\n");
        raw.close();

        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.services.runOfferedRange = run;
        w.typeDetails(QStringLiteral("Route 9"), QStringLiteral("C-77"), QStringLiteral("Ann Lee"));
        w.services.fileAnswer = rawFile;
        w.click(QStringLiteral("cmdBrowse"));
        w.tick(QStringLiteral("chkNR"));
        w.tick(QStringLiteral("chkER"));
        w.click(QStringLiteral("cmdCreateReport"));

        QCOMPARE(w.messageTexts(), QStringList{});
        // The range dialog is offered the stations of the first and last selected points, 10+00.00
        // and 11+00.00 with suffix 1, as "1000 1" and "1100 1"; point 103 is not among them.
        QCOMPARE(w.services.offeredRanges, QStringList{QStringLiteral("1000 1|1100 1")});
        QVERIFY(!w.services.busyChanges.isEmpty());
        // Busy ends cleared whether the range is run or cancelled.
        QCOMPARE(w.services.busyChanges.last(), false);
        const QString reportFile = dir.filePath(QStringLiteral("run 1/S 101.row"));
        // Cancelling the range writes no report and opens nothing.
        if (!run) {
            QCOMPARE(w.services.openedReports, QStringList{});
            QVERIFY(!QFile::exists(reportFile));
            return;
        }
        // The report is written beside the raw file with the extension .row and handed to
        // openReport.
        QCOMPARE(w.services.openedReports, QStringList{reportFile});
        QFile report(reportFile);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(report.readAll());
        QVERIFY2(text.contains(QStringLiteral("ROW STAKING REPORT")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Route 9")) && text.contains(QStringLiteral("C-77")) &&
                     text.contains(QStringLiteral("Ann Lee")),
                 qPrintable(text));
        // Point rows are the lines starting with "10", as every point number here does; simplified
        // collapses the column padding to single blanks.
        QStringList rows;
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            if (line.startsWith(QStringLiteral("10")))
                rows.append(line.simplified());
        // Station order; the unticked element type is left out.
        QCOMPARE(rows, (QStringList{QStringLiteral("101 10+00.00 1 -25.5 512345.25 98765.125 New ROW"),
                                    QStringLiteral("102 11+00.00 1 25.5 512445.25 98865.125 Existing ROW")}));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"
