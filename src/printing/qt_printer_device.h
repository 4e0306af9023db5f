// SPDX-License-Identifier: MIT
#pragma once

#include "printing/print_job.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>

namespace rowstaking {

/// The program's current printer: the system's default printer at start, then the one last
/// chosen with Print in the printer selection dialog. The main window owns it for the run.
class CurrentPrinter {
public:
    /// Starts on the system's default printer (empty when there is none).
    CurrentPrinter();
    explicit CurrentPrinter(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    /// Device names of the installed printers, in the print system's order.
    static QStringList installedPrinters();

private:
    QString m_name;
};

/// A print job's printer over a Qt paged paint device: a painter is begun on the first sheet,
/// every sheet is painted with PaintSheet, and the device's failures become printer errors.
class PaintedPrinterDevice : public PrinterDevice {
public:
    ~PaintedPrinterDevice() override;

    void BeginDocument() override;
    std::optional<PrintableArea> PrintableAreaTwips() const override;
    void DrawSheet(const Sheet& sheet) override;
    void NewPage() override;
    void EndDocument() override;
    void AbortDocument() override;

protected:
    /// Creates the device for a new document; `deviceName` names it in failure descriptions.
    virtual QPagedPaintDevice* OpenDevice(QString& deviceName) = 0;
    /// True when the device reports that the print system refused the job.
    virtual bool InErrorState() const { return false; }
    /// Drops what was sent to the device; the painter is ended afterwards.
    virtual void DropDocument() {}
    /// Checks, once the painter has ended, that the document reached its destination.
    virtual void CheckDelivered() {}

    [[noreturn]] void Fail(const QString& what) const;
    const QString& deviceName() const { return m_deviceName; }

private:
    QPagedPaintDevice* m_device = nullptr;
    QPainter m_painter;
    QString m_deviceName;
};

/// The current printer of the program, through the print system (CUPS on Linux).
class QtPrinterDevice : public PaintedPrinterDevice {
public:
    explicit QtPrinterDevice(const CurrentPrinter& current) : m_current(current) {}
    ~QtPrinterDevice() override;

protected:
    QPagedPaintDevice* OpenDevice(QString& deviceName) override;
    bool InErrorState() const override;
    void DropDocument() override;

private:
    const CurrentPrinter& m_current;
    std::unique_ptr<QPrinter> m_printer;
};

/// A PDF file on US Letter paper with a quarter-inch printable margin, the paper the 102 by 63
/// character grid is made for.
class PdfPrinterDevice : public PaintedPrinterDevice {
public:
    explicit PdfPrinterDevice(QString path) : m_path(std::move(path)) {}
    ~PdfPrinterDevice() override;

    /// The margin around the printable area, in points.
    static constexpr double kMarginPoints = 18;

protected:
    QPagedPaintDevice* OpenDevice(QString& deviceName) override;
    void CheckDelivered() override;

private:
    QString m_path;
    std::unique_ptr<QPdfWriter> m_writer;
};

/// The title print jobs carry in the print system's queue and in PDF files.
inline QString PrintDocumentName()
{
    return QStringLiteral("ROW STAKING REPORT");
}

} // namespace rowstaking
