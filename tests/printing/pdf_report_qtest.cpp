// SPDX-License-Identifier: MIT
#include "printing/pdf_report.h"

#include "common/recording_ui.h"
#include "pdf_words.h"
#include "printing/qt_printer_device.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace rowstaking;

namespace {

/// A raw data file of `rows` points, one station apart, all of the same element.
QString WriteRawFile(const QTemporaryDir& dir, int rows)
{
    // If the file cannot be opened an empty name is returned, so the report would get no raw file.
    QFile raw(dir.filePath(QStringLiteral("survey.txt")));
    if (!raw.open(QIODevice::WriteOnly))
        return {};
    // Line i carries point number 1000 + i and station (10 + i)+00.00 with suffix 1, plus the same
    // offset, coordinates and element, each ending in CR LF.
    for (int i = 0; i < rows; ++i)
        raw.write(QStringLiteral("%1,incremt,ML-1,%2+00.00 1,-40.000,512776.0000,99332.0000,New ROW\r\n")
                      .arg(1000 + i)
                      .arg(10 + i)
                      .toUtf8());
    return raw.fileName();
}

// Setting every ElementBoxes entry to 1 selects every element, so no row is filtered out by
// element.
SelectionChoice EveryElement()
{
    SelectionChoice choice;
    choice.ElementBoxes.fill(1);
    return choice;
}

/// Points from the page's top-left to a cell of the grid: the printable area starts at the margin.
double CellX(int column)
{
    // A grid cell is 6 points wide and 12 points high, measured from the margin. For example,
    // column 72 sits kMarginPoints + 432 points from the left edge.
    return PdfPrinterDevice::kMarginPoints + column * 6.0;
}
double CellY(int line)
{
    return PdfPrinterDevice::kMarginPoints + line * 12.0;
}

/// The words of a grid line from a column on, joined by blanks.
QString LineText(const std::vector<testing::PdfWord>& words, int page, int line, int fromColumn)
{
    // Collects words whose top is within one point of the line and whose left edge lies past the
    // column start less one point, in the order pdftotext lists them.
    QStringList parts;
    for (const auto& word : words)
        if (word.page == page && std::abs(word.yMin - CellY(line)) < 1 && word.xMin > CellX(fromColumn) - 1)
            parts << word.text;
    return parts.join(QLatin1Char(' '));
}

} // namespace

class PdfReportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsSitOnTheirCells_data();
    void textsSitOnTheirCells();
    void sheetsAreNumbered();
    void unwritableFileIsAPrinterError();
    void reportWithoutSheetsWritesNoFile();

private:
    // The PDF and its raw file live in m_dir for the whole test. initTestCase fills m_words and
    // m_pages once, and the later slots only read them.
    QTemporaryDir m_dir;
    std::vector<testing::PdfWord> m_words;
    int m_pages = 0;
};

// 48 rows need two sheets, and the run must complete with exactly one "Printing" message naming
// the PDF path. An empty word list usually means pdftotext could not read the file or is not
// installed.
void PdfReportTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    RunState state;
    state.Details.RawFileName = WriteRawFile(m_dir, 48).toStdString();
    state.Details.ProjectName = "US 30";
    testing::RecordingUi ui;
    const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
    QCOMPARE(PrintReportToPdf(state, EveryElement(), ui, FixedLocale(), pdf.toStdString()), CommandResult::Completed);
    QCOMPARE(ui.messages,
             std::vector<std::string>{" SENDING ROW STAKING REPORT TO THE PRINTER '" + pdf.toStdString() + "'"});
    QCOMPARE(ui.titles, std::vector<std::string>{"Printing"});
    m_words = testing::ReadPdfWords(pdf, &m_pages);
    QVERIFY2(!m_words.empty(), "pdftotext found no words");
}

void PdfReportTest::textsSitOnTheirCells_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("word");
    // Adds one named data row holding the page, cell and first word expected there.
    const auto row = [](const char* name, int page, int column, int line, const char* word) {
        QTest::newRow(name) << page << column << line << QString::fromLatin1(word);
    };
    row("title, 18 points", 1, 32, 2, "ROW");
    row("report details", 1, 10, 4, "Project");
    row("state line", 1, 72, 4, "STATE");
    row("date", 1, 72, 5, "Date:");
    row("heading point number", 1, 1, 10, "PT.#");
    row("heading station", 1, 12, 10, "STATION");
    row("heading element", 1, 77, 10, "ELEMENT");
    row("first row's number", 1, 2, 13, "1000");
    row("station right-aligned before column 21", 1, 11, 13, "10+00.00");
    row("offset right-aligned before column 37", 1, 31, 13, "-40.00");
    row("X right-aligned before column 52", 1, 41, 13, "512776.0000");
    row("Y right-aligned before column 67", 1, 57, 13, "99332.0000");
    row("element", 1, 77, 13, "New");
    row("47th row on the last row line", 1, 2, 59, "1046");
    row("48th row opens the second sheet", 2, 2, 13, "1047");
    row("second sheet repeats the heading", 2, 77, 10, "ELEMENT");
}

void PdfReportTest::textsSitOnTheirCells()
{
    QFETCH(int, page);
    QFETCH(int, column);
    QFETCH(int, line);
    QFETCH(QString, word);
    // Only the first word with this text on the page is checked, and it must lie within one point
    // of the cell's top-left corner.
    const testing::PdfWord* found = testing::FindWord(m_words, page, word);
    QVERIFY2(found != nullptr, qPrintable(word));
    QVERIFY2(std::abs(found->xMin - CellX(column)) <= 1,
             qPrintable(QStringLiteral("x %1, cell at %2").arg(found->xMin).arg(CellX(column))));
    QVERIFY2(std::abs(found->yMin - CellY(line)) <= 1,
             qPrintable(QStringLiteral("y %1, line at %2").arg(found->yMin).arg(CellY(line))));
}

void PdfReportTest::sheetsAreNumbered()
{
    QCOMPARE(m_pages, 2);
    QCOMPARE(LineText(m_words, 1, 6, 72), QStringLiteral("Sheet No. 1 of 2"));
    QCOMPARE(LineText(m_words, 2, 6, 72), QStringLiteral("Sheet No. 2 of 2"));
    QCOMPARE(LineText(m_words, 2, 14, 0), QString());
}

// The PDF path lies inside a folder that does not exist, so the document cannot start. That
// failure ends the program with a printer-error message naming the path.
void PdfReportTest::unwritableFileIsAPrinterError()
{
    QTemporaryDir dir;
    RunState state;
    state.Details.RawFileName = WriteRawFile(dir, 3).toStdString();
    testing::RecordingUi ui;
    const std::string pdf = dir.filePath(QStringLiteral("no such folder/report.pdf")).toStdString();
    QCOMPARE(PrintReportToPdf(state, EveryElement(), ui, FixedLocale(), pdf), CommandResult::EndProgram);
    QCOMPARE(ui.messages, std::vector<std::string>{" Program Error: Printer error: the PDF file '" + pdf +
                                                   "' cannot start a document sendtoprint(LumPrint)"});
}

// 47 points are scanned with a chosen range that yields no sheet. SheetCount stays 0 and no PDF
// file is created, yet one message is still shown.
void PdfReportTest::reportWithoutSheetsWritesNoFile()
{
    QTemporaryDir dir;
    RunState state;
    state.Details.RawFileName = WriteRawFile(dir, 47).toStdString();
    testing::RecordingUi ui;
    ui.rangeAnswer = testing::RecordingUi::RangeAnswer{std::string("100 2"), std::string("200 1")};
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QCOMPARE(PrintReportToPdf(state, EveryElement(), ui, FixedLocale(), pdf.toStdString()), CommandResult::Completed);
    QCOMPARE(state.Printing.SheetCount, 0);
    QCOMPARE(ui.messages.size(), std::size_t{1});
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_MAIN(PdfReportTest)
#include "pdf_report_qtest.moc"
