// SPDX-License-Identifier: MIT
#include "printing/printer_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace rowstaking;

namespace {

// Collects the combo box's item texts in list order, so a whole list can be checked with one
// QCOMPARE.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class PrinterDialogTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndControls();
    void listsPrintersAndPrintFonts_data();
    void listsPrintersAndPrintFonts();
    void printStoresTheChoiceAndMakesThePrinterCurrent();
    void printWithoutPrinters();
    void everyOtherWayOutIsCancel_data();
    void everyOtherWayOutIsCancel();
    void keyboard();
};

void PrinterDialogTest::windowAndControls()
{
    PrintingState printing;
    CurrentPrinter current(QStringLiteral("A"));
    PrinterDialog dialog(printing, current, {QStringLiteral("A")}, {QStringLiteral("Courier New")});
    // The dialog is checked without being shown: its object name, title and button texts, and the
    // absence of a close-button hint in its window flags.
    QCOMPARE(dialog.objectName(), QStringLiteral("frmSystem"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Printer"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label1_0"))->text(), QStringLiteral("Printer Name :"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("cmdDone_1"))->text(), QStringLiteral("&Print"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("cmdDone_0"))->text(), QStringLiteral("&Cancel"));
    QVERIFY(!dialog.findChild<QComboBox*>(QStringLiteral("combo1_0"))->isEditable());
    // The font list and its label exist but are both hidden and disabled, so the user never picks
    // the print font directly.
    for (const char* name : {"combo1_1", "Label1_1"}) {
        auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(widget->isHidden() && !widget->isEnabled(), name);
    }
}

// Each row gives the installed printers, the current printer name, the system font families, and
// the expected printer selection, font list and current font.
void PrinterDialogTest::listsPrintersAndPrintFonts_data()
{
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("fontList");
    QTest::addColumn<QString>("font");

    const QStringList abc = {QStringLiteral("Laser A"), QStringLiteral("Plotter B"), QStringLiteral("cups-pdf C")};
    // Arial is dropped while Courier New and Lucida Console are kept in the given order, and the
    // first kept family becomes the current font.
    QTest::newRow("current printer selected, fonts in the system's order")
        << abc << QStringLiteral("Plotter B") << QStringLiteral("Plotter B")
        << QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Lucida Console")}
        << QStringList{QStringLiteral("Courier New"), QStringLiteral("Lucida Console")}
        << QStringLiteral("Courier New");
    // An empty current printer name selects the first listed printer, Laser A.
    QTest::newRow("no current printer: the first is selected")
        << abc << QString() << QStringLiteral("Laser A")
        << QStringList{QStringLiteral("Lucida Console"), QStringLiteral("MS LineDraw")}
        << QStringList{QStringLiteral("Lucida Console"), QStringLiteral("MS LineDraw")}
        << QStringLiteral("Lucida Console");
    // Lowercase "courier new" and "Lucida Console " with a trailing space do not match, and
    // Liberation Mono is not accepted, so the font list and the current font are empty.
    QTest::newRow("font names compared exactly, letter case included")
        << abc << QStringLiteral("cups-pdf C") << QStringLiteral("cups-pdf C")
        << QStringList{QStringLiteral("courier new"), QStringLiteral("Lucida Console "),
                       QStringLiteral("Liberation Mono")}
        << QStringList{} << QString();
    // With no printers the current name "Gone" has nothing to match and the selection is empty,
    // but the fonts are still listed.
    QTest::newRow("no printers installed")
        << QStringList{} << QStringLiteral("Gone") << QString() << QStringList{QStringLiteral("MS LineDraw")}
        << QStringList{QStringLiteral("MS LineDraw")} << QStringLiteral("MS LineDraw");
}

void PrinterDialogTest::listsPrintersAndPrintFonts()
{
    QFETCH(QStringList, printers);
    QFETCH(QString, current);
    QFETCH(QString, selected);
    QFETCH(QStringList, families);
    QFETCH(QStringList, fontList);
    QFETCH(QString, font);

    PrintingState printing;
    CurrentPrinter currentPrinter(current);
    PrinterDialog dialog(printing, currentPrinter, printers, families);
    auto* printerList = dialog.findChild<QComboBox*>(QStringLiteral("combo1_0"));
    auto* fontListBox = dialog.findChild<QComboBox*>(QStringLiteral("combo1_1"));
    QCOMPARE(Items(printerList), printers);
    QCOMPARE(printerList->currentText(), selected);
    QCOMPARE(Items(fontListBox), fontList);
    QCOMPARE(fontListBox->currentText(), font);
}

// The dialog lives in its own block, so the checks after it show that the choice outlives the
// dialog.
void PrinterDialogTest::printStoresTheChoiceAndMakesThePrinterCurrent()
{
    const QStringList printers = {QStringLiteral("Laser A"), QStringLiteral("Plotter B")};
    const QStringList families = {QStringLiteral("Lucida Console")};
    PrintingState printing;
    CurrentPrinter current(QStringLiteral("Laser A"));
    {
        PrinterDialog dialog(printing, current, printers, families);
        dialog.show();
        // Index 1 is Plotter B, a different printer from the current one, so the test can see that
        // the current printer changes.
        dialog.findChild<QComboBox*>(QStringLiteral("combo1_0"))->setCurrentIndex(1);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdDone_1"))->click();
        // Print accepts the dialog and hides it.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(printing.PrintConfirmed, 1);
    QCOMPARE(printing.PrinterName, std::string("Plotter B"));
    QCOMPARE(printing.PrintFontName, std::string("Lucida Console"));
    QCOMPARE(current.name(), QStringLiteral("Plotter B"));

    // The next showing opens on the printer chosen last.
    PrinterDialog again(printing, current, printers, families);
    // The new dialog reads the current printer, which Print changed to Plotter B.
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("combo1_0"))->currentText(), QStringLiteral("Plotter B"));
}

// With no printers and no fonts, Print still sets the confirmation but clears the stored names and
// leaves the current printer as it was.
void PrinterDialogTest::printWithoutPrinters()
{
    PrintingState printing;
    printing.PrinterName = "Laser A";
    CurrentPrinter current(QStringLiteral("Laser A"));
    PrinterDialog dialog(printing, current, {}, {});
    dialog.findChild<QPushButton*>(QStringLiteral("cmdDone_1"))->click();
    QCOMPARE(printing.PrintConfirmed, 1);
    QCOMPARE(printing.PrinterName, std::string());
    QCOMPARE(printing.PrintFontName, std::string());
    QCOMPARE(current.name(), QStringLiteral("Laser A"));
}

void PrinterDialogTest::everyOtherWayOutIsCancel_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape key") << 1;
    QTest::newRow("window closed") << 2;
}

// Each way out writes 0 to the confirmation and leaves the names and the current printer as they
// were, even though the selection was changed first.
void PrinterDialogTest::everyOtherWayOutIsCancel()
{
    QFETCH(int, way);
    PrintingState printing;
    // Preset to 1 so the test can see that leaving the dialog writes 0 rather than just leaving
    // the value alone.
    printing.PrintConfirmed = 1;
    printing.PrinterName = "Laser A";
    printing.PrintFontName = "Courier New";
    CurrentPrinter current(QStringLiteral("Laser A"));
    PrinterDialog dialog(printing, current, {QStringLiteral("Laser A"), QStringLiteral("Plotter B")},
                         {QStringLiteral("Lucida Console")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Selecting Plotter B before leaving shows that a cancelled selection is thrown away.
    dialog.findChild<QComboBox*>(QStringLiteral("combo1_0"))->setCurrentIndex(1);
    if (way == 0)
        dialog.findChild<QPushButton*>(QStringLiteral("cmdDone_0"))->click();
    else if (way == 1)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    // QTRY_VERIFY is used because Escape and close may hide the dialog through queued events.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(printing.PrintConfirmed, 0);
    QCOMPARE(printing.PrinterName, std::string("Laser A"));
    QCOMPARE(printing.PrintFontName, std::string("Courier New"));
    QCOMPARE(current.name(), QStringLiteral("Laser A"));
}

void PrinterDialogTest::keyboard()
{
    PrintingState printing;
    CurrentPrinter current(QStringLiteral("Laser A"));
    PrinterDialog dialog(printing, current, {QStringLiteral("Laser A")}, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* printerList = dialog.findChild<QComboBox*>(QStringLiteral("combo1_0"));
    // The printer list takes the focus when the dialog opens.
    QTRY_COMPARE(QApplication::focusWidget(), printerList);

    // Enter answers nothing: neither button is the default.
    QTest::keyClick(printerList, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(printing.PrintConfirmed, 0);

    // The tab order runs from the printer list to Cancel and then to Print.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdDone_0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdDone_1"));
    // Space presses the focused Print button, which confirms.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(printing.PrintConfirmed, 1);
}

QTEST_MAIN(PrinterDialogTest)
#include "printer_dialog_qtest.moc"
