// SPDX-License-Identifier: MIT
#include "main_window/station_range_dialog.h"

#include "main_window/form_font.h"
#include "common/plain_message_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace rowstaking {

StationRangeDialog::StationRangeDialog(const QString& fromText, const QString& toText, StationRange& range,
                                       QWidget* parent)
    : QDialog(parent), m_range(range)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Station Range"));
    // An ordinary resizable window with minimize and maximize boxes, not a fixed dialog frame.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setFont(FormFont(8, false));
    // Places in twips (left, top, width, height) from the design, at 15 twips a pixel.
    resize(Px(4680), Px(2088));

    const QFont labelFont = FormFont(9.6, true);
    lblFmStation = new QLabel(QStringLiteral("From Station :"), this);
    lblFmStation->setObjectName(QStringLiteral("lblFmStation"));
    lblFmStation->setFont(labelFont);
    lblFmStation->setGeometry(Px(120), Px(360), Px(1455), Px(255));

    txtfrmStation = new QLineEdit(this);
    txtfrmStation->setObjectName(QStringLiteral("txtfrmStation"));
    txtfrmStation->setGeometry(Px(1800), Px(240), Px(2295), Px(375));
    lblFmStation->setBuddy(txtfrmStation);

    Label1 = new QLabel(QStringLiteral("To Station: "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(labelFont);
    Label1->setGeometry(Px(120), Px(960), Px(1215), Px(255));

    txttoStation = new QLineEdit(this);
    txttoStation->setObjectName(QStringLiteral("txttoStation"));
    txttoStation->setGeometry(Px(1800), Px(840), Px(2295), Px(405));

    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Px(600), Px(1560), Px(1335), Px(375));

    cmdYesStation = new QPushButton(QStringLiteral("&RUN"), this);
    cmdYesStation->setObjectName(QStringLiteral("cmdYesStation"));
    cmdYesStation->setGeometry(Px(2760), Px(1560), Px(1455), Px(375));

    // Neither button is the window's default: Enter in a box must not start the report.
    for (QPushButton* button : {cmdCancel, cmdYesStation}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(txtfrmStation, txttoStation);
    setTabOrder(txttoStation, cmdCancel);
    setTabOrder(cmdCancel, cmdYesStation);

    connect(cmdYesStation, &QPushButton::clicked, this, &StationRangeDialog::onRun);
    connect(cmdCancel, &QPushButton::clicked, this, &StationRangeDialog::onCancel);

    try {
        txtfrmStation->setText(fromText);
        txttoStation->setText(toText);
    } catch (const std::exception& failure) {
        showFailure(QStringLiteral(" Program Error : ") + QString::fromStdString(failure.what()) +
                    QStringLiteral(" occured in form_load"));
    }
}

void StationRangeDialog::onRun()
{
    try {
        m_range.FromStation = txtfrmStation->text().toStdString();
        m_range.ToStation = txttoStation->text().toStdString();
        m_range.RangeAccepted = 1;
    } catch (const std::exception& failure) {
        // The dialog stays open with what was stored before the failure.
        showFailure(QStringLiteral("Program Error : ") + QString::fromStdString(failure.what()) +
                    QStringLiteral(" occured in cmdYesStation_click"));
        return;
    }
    // done() rather than accept(): reject() below stands for Cancel and the close box.
    QDialog::done(QDialog::Accepted);
}

void StationRangeDialog::onCancel()
{
    m_range.RangeAccepted = 0;
    QDialog::done(QDialog::Rejected);
}

void StationRangeDialog::reject()
{
    // The close box ends here too: it answers like Cancel.
    onCancel();
}

void StationRangeDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc is no Cancel key here, as Enter is no RUN key: only the buttons and the close box answer.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StationRangeDialog::showFailure(const QString& text)
{
    ShowPlainMessage(this, text);
}

} // namespace rowstaking
