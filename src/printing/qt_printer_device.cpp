// SPDX-License-Identifier: MIT
#include "printing/qt_printer_device.h"

#include "printing/sheet_painter.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace rowstaking {

CurrentPrinter::CurrentPrinter() : m_name(QPrinterInfo::defaultPrinterName()) {}

QStringList CurrentPrinter::installedPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

PaintedPrinterDevice::~PaintedPrinterDevice()
{
    // Derived devices abort in their own destructors, while the paint device still exists.
}

void PaintedPrinterDevice::Fail(const QString& what) const
{
    throw PrinterFailure(PrinterFailure::PrinterError, what.toStdString());
}

void PaintedPrinterDevice::BeginDocument()
{
    // Any document still open from an earlier job is dropped first, so a second BeginDocument
    // never paints over a half-finished one.
    AbortDocument();
    m_device = OpenDevice(m_deviceName);
    // The painter is begun only when OpenDevice gave a device; on either failure m_device is
    // cleared before Fail throws, so no later call sees a device without an active painter.
    if (m_device == nullptr || !m_painter.begin(m_device)) {
        m_device = nullptr;
        Fail(QStringLiteral("Printer error: %1 cannot start a document").arg(m_deviceName));
    }
    // The print system may report a refusal only once the job has begun; the painter is still
    // active then, and AbortDocument, run by the next BeginDocument or the destructors, drops it.
    if (InErrorState())
        Fail(QStringLiteral("Printer error: %1 refused the document").arg(m_deviceName));
}

std::optional<PrintableArea> PaintedPrinterDevice::PrintableAreaTwips() const
{
    if (m_device == nullptr)
        return std::nullopt;
    // The paint rectangle is the page less its margins, and a point is 20 twips: a Letter page of
    // 612 by 792 points less 18-point margins gives 576 by 756 points, 11520 by 15120 twips.
    const QRectF area = m_device->pageLayout().paintRect(QPageLayout::Point);
    return PrintableArea{area.width() * 20, area.height() * 20};
}

void PaintedPrinterDevice::DrawSheet(const Sheet& sheet)
{
    if (!m_painter.isActive())
        Fail(QStringLiteral("Printer error: no document is open on %1").arg(m_deviceName));
    PaintSheet(m_painter, sheet);
    if (InErrorState())
        Fail(QStringLiteral("Printer error: %1 failed while printing a sheet").arg(m_deviceName));
}

void PaintedPrinterDevice::NewPage()
{
    // The order matters: m_device is dereferenced only once the painter is known to be active,
    // which BeginDocument allows only with a device.
    if (!m_painter.isActive() || !m_device->newPage() || InErrorState())
        Fail(QStringLiteral("Printer error: %1 cannot start a new page").arg(m_deviceName));
}

void PaintedPrinterDevice::EndDocument()
{
    if (!m_painter.isActive())
        return; // nothing was printed, so nothing goes to the printer
    const bool ended = m_painter.end();
    // Cleared before any failure is raised; CheckDelivered runs only after a clean end.
    m_device = nullptr;
    if (!ended || InErrorState())
        Fail(QStringLiteral("Printer error: %1 did not accept the document").arg(m_deviceName));
    CheckDelivered();
}

void PaintedPrinterDevice::AbortDocument()
{
    if (m_painter.isActive()) {
        // The device drops its output before the painter ends, so ending the painter does not send
        // the partial document on.
        DropDocument();
        m_painter.end();
    }
    m_device = nullptr;
}

QtPrinterDevice::~QtPrinterDevice()
{
    // Runs here rather than in the base destructor so that m_printer still exists for DropDocument
    // and InErrorState.
    AbortDocument();
}

QPagedPaintDevice* QtPrinterDevice::OpenDevice(QString& deviceName)
{
    const QString name = m_current.name();
    // Set before the checks so the failure raised by BeginDocument names the printer even when it
    // is not installed.
    deviceName = QStringLiteral("the printer '%1'").arg(name);
    if (name.isEmpty() || !CurrentPrinter::installedPrinters().contains(name))
        return nullptr; // Qt would quietly print to a file instead
    // A new QPrinter for each document; assigning it destroys the one from the previous job.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPrinterName(name);
    m_printer->setDocName(PrintDocumentName());
    return m_printer.get();
}

bool QtPrinterDevice::InErrorState() const
{
    return m_printer && m_printer->printerState() == QPrinter::Error;
}

void QtPrinterDevice::DropDocument()
{
    if (m_printer)
        m_printer->abort();
}

PdfPrinterDevice::~PdfPrinterDevice()
{
    AbortDocument();
}

QPagedPaintDevice* PdfPrinterDevice::OpenDevice(QString& deviceName)
{
    deviceName = QStringLiteral("the PDF file '%1'").arg(m_path);
    // Each document gets a new writer over the same path, so the file is rewritten for every job.
    m_writer = std::make_unique<QPdfWriter>(m_path);
    m_writer->setTitle(PrintDocumentName());
    m_writer->setCreator(QStringLiteral("rowstaking"));
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                        QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                                        QPageLayout::Point));
    return m_writer.get();
}

void PdfPrinterDevice::CheckDelivered()
{
    m_writer.reset(); // closes the file
    // Once the writer is gone the file must exist with some content; a missing or empty file
    // counts as a failed delivery.
    if (QFileInfo(m_path).size() <= 0)
        Fail(QStringLiteral("Printer error: %1 could not be written").arg(deviceName()));
}

} // namespace rowstaking
