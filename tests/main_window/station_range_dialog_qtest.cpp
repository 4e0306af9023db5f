// SPDX-License-Identifier: MIT
#include "main_window/station_range_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace rowstaking;

namespace {

// Looks a line edit up by object name; a name that is not found gives null.
QLineEdit* Box(QDialog& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QString::fromUtf8(name));
}

QPushButton* Button(QDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromUtf8(name));
}

// Select-all plus Delete clears whatever the box holds, then the text is typed key by key as a
// user would. An empty text leaves the box empty.
void Retype(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

class StationRangeDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The object names and captions are fixed, because other code finds these children by name.
    void showsTheOfferedTexts()
    {
        StationRange range;
        StationRangeDialog dialog(QStringLiteral("1234.5 1"), QStringLiteral("2000 2"), range);
        QCOMPARE(dialog.objectName(), QStringLiteral("Form3"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Station Range"));
        QCOMPARE(Box(dialog, "txtfrmStation")->text(), QStringLiteral("1234.5 1"));
        QCOMPARE(Box(dialog, "txttoStation")->text(), QStringLiteral("2000 2"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblFmStation"))->text(), QStringLiteral("From Station :"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("To Station: "));
        QCOMPARE(Button(dialog, "cmdCancel")->text(), QStringLiteral("&Cancel"));
        QCOMPARE(Button(dialog, "cmdYesStation")->text(), QStringLiteral("&RUN"));
        // Showing it changes nothing until a button answers.
        QCOMPARE(range.RangeAccepted, std::int16_t{0});
        QVERIFY(range.FromStation.empty());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("button"); // empty: the window's close box
        QTest::addColumn<QString>("fromTyped");
        QTest::addColumn<QString>("toTyped");
        QTest::addColumn<QString>("fromStored");
        QTest::addColumn<QString>("toStored");
        QTest::addColumn<int>("accepted");

        // Every row starts from an earlier RUN with "900 1" to "950 1".
        QTest::newRow("RUN stores the texts untrimmed")
            << "cmdYesStation" << "  1000.5 1  " << " 2000 2" << "  1000.5 1  " << " 2000 2" << 1;
        QTest::newRow("RUN with empty boxes stores empty texts")
            << "cmdYesStation" << "" << "" << "" << "" << 1;
        // Cancel keeps the earlier texts but sets RangeAccepted to 0, even though the earlier RUN
        // had set it to 1.
        QTest::newRow("Cancel keeps the earlier texts") << "cmdCancel" << "1 1" << "2 2" << "900 1" << "950 1" << 0;
        QTest::newRow("the close box counts as Cancel") << "" << "1 1" << "2 2" << "900 1" << "950 1" << 0;
    }

    void answers()
    {
        QFETCH(QString, button);
        QFETCH(QString, fromTyped);
        QFETCH(QString, toTyped);
        QFETCH(QString, fromStored);
        QFETCH(QString, toStored);
        QFETCH(int, accepted);

        // The range is preset as after an earlier RUN, so the Cancel rows can show that its texts
        // survive.
        StationRange range{"900 1", "950 1", 1};
        StationRangeDialog dialog(QStringLiteral("1000 1"), QStringLiteral("1900 2"), range);
        dialog.show();
        // Waiting for exposure makes sure the typed keys reach the shown widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Retype(Box(dialog, "txtfrmStation"), fromTyped);
        Retype(Box(dialog, "txttoStation"), toTyped);
        if (button.isEmpty())
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);

        // Every answer, including the close box, must hide the dialog.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(QString::fromStdString(range.FromStation), fromStored);
        QCOMPARE(QString::fromStdString(range.ToStation), toStored);
        QCOMPARE(int(range.RangeAccepted), accepted);
    }

    // A plain QDialog rejects on Esc and presses its default button on Enter. These rows require
    // that neither happens.
    void enterAndEscapeDoNotAnswer_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void enterAndEscapeDoNotAnswer()
    {
        QFETCH(int, key);
        StationRange range{"900 1", "950 1", 0};
        StationRangeDialog dialog(QStringLiteral("1000 1"), QStringLiteral("1900 2"), range);
        // QDialog emits finished on accept, reject or done, so a count of 0 means no answer of any
        // kind.
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The key goes to each of the four widgets in turn, so neither box nor either focused
        // button may answer on these keys.
        for (const char* focus : {"txtfrmStation", "txttoStation", "cmdCancel", "cmdYesStation"}) {
            QWidget* widget = dialog.findChild<QWidget*>(QString::fromUtf8(focus));
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key(key));
        }
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(range.FromStation, std::string("900 1"));
        QCOMPARE(int(range.RangeAccepted), 0);
    }
};

QTEST_MAIN(StationRangeDialogTest)
#include "station_range_dialog_qtest.moc"
