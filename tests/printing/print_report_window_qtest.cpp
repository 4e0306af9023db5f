// SPDX-License-Identifier: MIT
// Print Report from the main window's button, with the desktop answered by a fake and the job
// sent to the main window's current printer.
#include "main_window/fake_desktop_services.h"
#include "main_window/main_window.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace rowstaking;

namespace {

/// Fake desktop services whose printer dialog answers Print or Cancel.
class PrintingServices : public FakeDesktopServices {
public:
    // Set from each data row before the window is built: true makes the fake printer dialog answer
    // Print, false makes it answer Cancel.
    bool print = true;
    // Counts calls to the dialog, so the test can check that one click on Print Report asks for a
    // printer exactly once.
    int printerDialogs = 0;

    void choosePrinter(PrintingState& printing) override
    {
        ++printerDialogs;
        // On Print the fake also sets a printer name. The test gives the window's current printer
        // that same name and expects that printer to fail when it starts a document.
        printing.PrintConfirmed = print ? 1 : 0;
        if (print)
            printing.PrinterName = "no such printer";
    }
};

} // namespace

class PrintReportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void printReportButton_data();
    void printReportButton();
};

void PrintReportWindowTest::printReportButton_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("windowStays");
    QTest::newRow("Cancel prints nothing and shows nothing") << false << QStringList{} << true;
    QTest::newRow("a printer that cannot start a document ends the program")
        << true
        << QStringList{QStringLiteral(" Program Error: Printer error: the printer 'no such printer' cannot start a "
                                      "document sendtoprint(LumPrint)")}
        << false;
}

void PrintReportWindowTest::printReportButton()
{
    QFETCH(bool, print);
    QFETCH(QStringList, messages);
    QFETCH(bool, windowStays);

    QTemporaryDir dir;
    QFile raw(dir.filePath(QStringLiteral("survey.txt")));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    // Writes one CR LF-terminated raw survey row, so the report has a single point row to send to
    // the printer.
    raw.write("1001,endpont,ML-1,10+00.00 1,-40.000,512776.0000,99332.0000,New ROW\r\n");
    raw.close();

    PrintingServices services;
    services.print = print;
    services.fileAnswer = raw.fileName();
    MainWindow window(services, std::make_unique<FixedLocale>());
    // The current printer gets the name that the fake dialog returns, so the job goes to the
    // printer named in the expected error message.
    window.currentPrinter().setName(QStringLiteral("no such printer"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Types one character into each of the three text boxes, found by the object names the window
    // gives them.
    for (const char* name : {"txtProjectname", "txtCintrolnumber", "txtOperatorname"}) {
        auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("x"));
    }
    // Browse is answered by the fake's fileAnswer, so this click loads the raw file written above.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdBrowse")), Qt::LeftButton);
    window.findChild<QCheckBox*>(QStringLiteral("Check1_1"))->click();

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdPrintReport")), Qt::LeftButton);
    QCOMPARE(services.printerDialogs, 1);
    QStringList shown;
    for (const auto& message : services.messages)
        shown << message.text;
    QCOMPARE(shown, messages);
    // QTRY_COMPARE polls until visibility matches, because after the program error the window may
    // close later than the click returns.
    QTRY_COMPARE(window.isVisible(), windowStays);
}

QTEST_MAIN(PrintReportWindowTest)
#include "print_report_window_qtest.moc"
