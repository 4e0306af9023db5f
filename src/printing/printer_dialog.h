// SPDX-License-Identifier: MIT
#pragma once

#include "printing/printing_state.h"
#include "printing/qt_printer_device.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace rowstaking {

/// The printer selection dialog "Select Printer" (objectName frmSystem). It lists the installed
/// printers with the current one selected; Print stores the printer and the print font in the
/// printing state and makes the printer current, Cancel (also Escape or closing the window)
/// only sets PrintConfirmed 0. The print font is not the operator's choice: the hidden font
/// list holds those of the three print fonts that are installed, the first one chosen.
class PrinterDialog : public QDialog {
    Q_OBJECT
public:
    /// `printers` and `families` are the installed printers and screen fonts, in the system's
    /// order; the program passes the print system's and the font database's lists.
    PrinterDialog(PrintingState& printing, CurrentPrinter& current, const QStringList& printers,
                  const QStringList& families, QWidget* parent = nullptr);

    /// Shows the dialog modally over the installed printers and fonts of this moment.
    static void Choose(PrintingState& printing, CurrentPrinter& current, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1{};       ///< 0 "Printer Name :", 1 "Font Name :" (hidden)
    std::array<QComboBox*, 2> combo1{};    ///< 0 the printer list, 1 the font list (hidden, disabled)
    std::array<QPushButton*, 2> cmdDone{}; ///< 0 "&Cancel", 1 "&Print"

public slots:
    void reject() override;

private:
    void load(const QStringList& families);
    void onPrint();
    void showFailure(const char* where, const std::exception& failure);

    PrintingState& m_printing;
    CurrentPrinter& m_current;
    QStringList m_printers;
};

} // namespace rowstaking
