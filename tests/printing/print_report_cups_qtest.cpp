// SPDX-License-Identifier: MIT
// Print Report end to end on a real print queue: the main window, the printer selection dialog,
// Qt's print support over CUPS, and a queue whose backend turns the job into a PDF file. Run
// under scripts/with-cups-printer.sh; without the queue the test is skipped.
#include "main_window/fake_desktop_services.h"
#include "main_window/main_window.h"
#include "main_window/qt_desktop_services.h"
#include "pdf_words.h"
#include "printing/printer_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace rowstaking;

namespace {

/// The program's desktop services with the real printer dialog, but a raw file chosen without
/// the file dialog, the offered station range run, and messages recorded instead of shown.
class ScriptedServices : public QtDesktopServices {
public:
    QString rawFile;
    QStringList messages;
    QStringList titles;

    QString chooseRawFile() override { return rawFile; }
    void askStationRange(const QString& fromText, const QString& toText, StationRange& range) override
    {
        range.FromStation = fromText.toStdString();
        range.ToStation = toText.toStdString();
        range.RangeAccepted = 1;
    }
    void showMessage(const QString& text, const QString& title) override
    {
        messages << text;
        titles << title;
    }
};

QStringList PdfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

} // namespace

class PrintReportCupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printedReportReachesTheQueue();

private:
    QString m_queue;
    QString m_pdfFolder;
};

void PrintReportCupsTest::initTestCase()
{
    m_queue = qEnvironmentVariable("ROWSTAKING_CUPS_QUEUE");
    m_pdfFolder = qEnvironmentVariable("ROWSTAKING_CUPS_PDF_DIR");
    if (m_queue.isEmpty() || m_pdfFolder.isEmpty())
        QSKIP("No print queue: run under scripts/with-cups-printer.sh");
    // Qt's print support must see the queue on this platform plugin.
    QVERIFY2(QPrinterInfo::availablePrinterNames().contains(m_queue),
             qPrintable(QPrinterInfo::availablePrinterNames().join(QLatin1Char(','))));
}

void PrintReportCupsTest::printedReportReachesTheQueue()
{
    QTemporaryDir dir;
    QFile raw(dir.filePath(QStringLiteral("survey.txt")));
    QVERIFY(raw.open(QIODevice::WriteOnly));
    for (int i = 0; i < 48; ++i)
        raw.write(QStringLiteral("%1,incremt,ML-1,%2+00.00 1,-40.000,512776.0000,99332.0000,New ROW\r\n")
                      .arg(1000 + i)
                      .arg(10 + i)
                      .toUtf8());
    raw.close();

    ScriptedServices services;
    services.rawFile = raw.fileName();
    MainWindow window(services, std::make_unique<FixedLocale>());
    services.setWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QStringList details = {QStringLiteral("txtProjectname"), QStringLiteral("txtCintrolnumber"),
                                 QStringLiteral("txtOperatorname")};
    for (const QString& name : details) {
        auto* box = window.findChild<QLineEdit*>(name);
        QVERIFY2(box != nullptr, qPrintable(name));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("x"));
    }
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdBrowse")), Qt::LeftButton);
    QCOMPARE(window.state().Details.RawFileName, raw.fileName().toStdString());
    window.findChild<QCheckBox*>(QStringLiteral("Check1_1"))->click();

    const QStringList before = PdfFiles(m_pdfFolder);
    QString offered;
    AnswerNextModal<PrinterDialog>([&](PrinterDialog* dialog) {
        offered = dialog->combo1[0]->currentText();
        dialog->combo1[0]->setCurrentIndex(dialog->combo1[0]->findText(m_queue));
        dialog->cmdDone[1]->click();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdPrintReport")), Qt::LeftButton);

    QCOMPARE(services.messages,
             QStringList{QStringLiteral(" SENDING ROW STAKING REPORT TO THE PRINTER '%1'").arg(m_queue)});
    QCOMPARE(services.titles, QStringList{QStringLiteral("Printing")});
    QCOMPARE(window.currentPrinter().name(), m_queue);
    QCOMPARE(window.state().Printing.PrinterName, m_queue.toStdString());

    // The print system works on its own time: wait for the queue's PDF with both sheets in it.
    QString pdf;
    int pages = 0;
    std::vector<testing::PdfWord> words;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QStringList now = PdfFiles(m_pdfFolder);
            for (const QString& file : now)
                if (!before.contains(file))
                    pdf = QDir(m_pdfFolder).filePath(file);
            if (pdf.isEmpty())
                return false;
            words = testing::ReadPdfWords(pdf, &pages);
            return pages == 2 && testing::FindWord(words, 2, QStringLiteral("1047")) != nullptr;
        }(),
        120000);

    // The grid starts at the printable area's top-left, which the queue's paper and margins fix.
    // The print system re-encodes the fonts, which moves the tops poppler reports by a tenth of
    // the font size; the 18-point title is left to the PDF writer's test.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(m_queue);
    const QPointF origin = printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const struct {
        int page, column, line;
        const char* word;
    } cells[] = {
        {1, 72, 6, "Sheet"},        {1, 1, 10, "PT.#"}, {1, 2, 13, "1000"}, {1, 11, 13, "10+00.00"},
        {1, 41, 13, "512776.0000"}, {1, 2, 59, "1046"}, {2, 2, 13, "1047"}, {2, 77, 13, "New"},
    };
    for (const auto& cell : cells) {
        const testing::PdfWord* word = testing::FindWord(words, cell.page, QString::fromLatin1(cell.word));
        QVERIFY2(word != nullptr, cell.word);
        QVERIFY2(std::abs(word->xMin - (origin.x() + cell.column * 6.0)) <= 1,
                 qPrintable(QStringLiteral("%1: x %2").arg(QLatin1String(cell.word)).arg(word->xMin)));
        QVERIFY2(std::abs(word->yMin - (origin.y() + cell.line * 12.0)) <= 1,
                 qPrintable(QStringLiteral("%1: y %2").arg(QLatin1String(cell.word)).arg(word->yMin)));
    }
    QStringList sheetLine;
    for (const auto& word : words)
        if (word.page == 2 && std::abs(word.yMin - (origin.y() + 6 * 12.0)) <= 1 && word.xMin > origin.x() + 71 * 6.0)
            sheetLine << word.text;
    QCOMPARE(sheetLine.join(QLatin1Char(' ')), QStringLiteral("Sheet No. 2 of 2"));
}

QTEST_MAIN(PrintReportCupsTest)
#include "print_report_cups_qtest.moc"
