// SPDX-License-Identifier: MIT
#include "printing/printer_dialog.h"

#include "main_window/form_font.h"
#include "common/plain_message_box.h"
#include "printing/printer_selection.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include <exception>
#include <string>
#include <vector>

namespace rowstaking {

namespace {

// Converts Qt string lists for the std::string helpers of printer selection.
std::vector<std::string> ToStdStrings(const QStringList& list)
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& item : list)
        result.push_back(item.toStdString());
    return result;
}

} // namespace

PrinterDialog::PrinterDialog(PrintingState& printing, CurrentPrinter& current, const QStringList& printers,
                             const QStringList& families, QWidget* parent)
    : QDialog(parent), m_printing(printing), m_current(current), m_printers(printers)
{
    setObjectName(QStringLiteral("frmSystem"));
    setWindowTitle(QStringLiteral("Select Printer"));
    // A fixed dialog frame with a title and no minimize, maximize or close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(FormFont(8, false));
    setFixedSize(Px(6036), Px(1416));
    move(Px(450), Px(450));

    const QFont labelFont = FormFont(9.6, true);
    const auto makeLabel = [&](int index, const QString& text, int top, int width) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(index));
        label->setFont(labelFont);
        label->move(Px(120), Px(top));
        // The size hint is widened to at least the designed width and height, so a label never
        // clips its text but may grow wider than designed.
        label->resize(label->sizeHint().expandedTo(QSize(Px(width), Px(240))));
        Label1[static_cast<std::size_t>(index)] = label;
    };
    makeLabel(0, QStringLiteral("Printer Name :"), 240, 1485);
    makeLabel(1, QStringLiteral("Font Name :"), 720, 1260);

    for (int index : {0, 1}) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("combo1_%1").arg(index));
        combo1[static_cast<std::size_t>(index)] = combo;
    }
    combo1[0]->setGeometry(Px(1680), Px(240), Px(4215), Px(315));
    // The printer list is not editable, so only an installed printer can be picked.
    combo1[0]->setEditable(false);
    combo1[1]->setGeometry(Px(1680), Px(720), Px(4215), Px(300));
    // The font box is editable so that setCurrentText can show any font; though hidden, its text
    // still becomes PrintFontName in onPrint.
    combo1[1]->setEditable(true);
    // The print font is chosen by rule, not by the operator.
    for (QWidget* hidden : {static_cast<QWidget*>(Label1[1]), static_cast<QWidget*>(combo1[1])}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }

    const auto makeButton = [&](int index, const QString& caption, int left) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QStringLiteral("cmdDone_%1").arg(index));
        button->setGeometry(Px(left), Px(1080), Px(1092), Px(312));
        // Neither button answers Enter: the operator clicks or presses its access key.
        button->setAutoDefault(false);
        button->setDefault(false);
        cmdDone[static_cast<std::size_t>(index)] = button;
    };
    // Print is cmdDone[1] on the left, and Cancel is cmdDone[0] to its right.
    makeButton(1, QStringLiteral("&Print"), 1680);
    makeButton(0, QStringLiteral("&Cancel"), 3480);
    // Tab moves from the printer list to Cancel, then to Print.
    setTabOrder(combo1[0], cmdDone[0]);
    setTabOrder(cmdDone[0], cmdDone[1]);
    connect(cmdDone[1], &QPushButton::clicked, this, &PrinterDialog::onPrint);
    // Cancel goes through reject, as Esc does in a QDialog, so both clear PrintConfirmed.
    connect(cmdDone[0], &QPushButton::clicked, this, &PrinterDialog::reject);

    // load runs once both combo boxes exist, because it fills them.
    load(families);
    combo1[0]->setFocus(Qt::OtherFocusReason);
}

void PrinterDialog::load(const QStringList& families)
{
    try {
        // findText matches exactly and case-sensitively; without a match the box keeps the first
        // printer, or shows nothing when no printer is installed.
        combo1[0]->addItems(m_printers);
        // The list opens on the current printer; without one (no default printer) on the first.
        const int current = combo1[0]->findText(m_current.name(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (current >= 0)
            combo1[0]->setCurrentIndex(current);

        // The first choice is the one shown; with no choices the font text stays empty, which
        // PrintFontOrFallback later turns into the fallback font.
        std::vector<std::string> choices = PrintFontChoices(ToStdStrings(families));
        for (const auto& font : choices)
            combo1[1]->addItem(QString::fromStdString(font));
        combo1[1]->setCurrentText(choices.empty() ? QString() : QString::fromStdString(choices.front()));
    } catch (const std::exception& failure) {
        // A failure while loading shows its message, but the dialog still opens.
        showFailure(" frmSystem(form_load)", failure);
    }
}

void PrinterDialog::onPrint()
{
    try {
        m_printing.PrinterName = combo1[0]->currentText().toStdString();
        m_printing.PrintFontName = combo1[1]->currentText().toStdString();
        // The current printer changes only when the chosen name is found in the same list, so an
        // empty selection leaves it as it was.
        const int found = FirstPrinterNamed(ToStdStrings(m_printers), m_printing.PrinterName);
        if (found >= 0)
            m_current.setName(m_printers.at(found));
        m_printing.PrintConfirmed = 1;
        // The dialog closes only after both names and the confirmation are stored; on an exception
        // it stays open and PrintConfirmed is untouched.
        QDialog::accept();
    } catch (const std::exception& failure) {
        showFailure(" frmSystem(cmdDone)", failure);
    }
}

void PrinterDialog::reject()
{
    // Every way out other than Print passes here and clears the confirmation.
    m_printing.PrintConfirmed = 0;
    QDialog::reject();
}

void PrinterDialog::showFailure(const char* where, const std::exception& failure)
{
    ShowPlainMessage(this, QStringLiteral(" Program Error: ") + QString::fromStdString(failure.what()) +
                               QString::fromLatin1(where));
}

void PrinterDialog::Choose(PrintingState& printing, CurrentPrinter& current, QWidget* parent)
{
    PrinterDialog dialog(printing, current, CurrentPrinter::installedPrinters(), QFontDatabase::families(), parent);
    // exec blocks until the dialog closes; the outcome is read from `printing`, not from the
    // return value of exec.
    dialog.exec();
}

} // namespace rowstaking
