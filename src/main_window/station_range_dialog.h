// SPDX-License-Identifier: MIT
#pragma once

#include "common/run_state.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rowstaking {

/// The "Station Range" dialog (Form3). It offers two station texts ("1234.5 1": the station as
/// a plain number, a blank, the suffix), lets the operator edit them freely and hands them back
/// untrimmed through `range`; the range scan interprets them. Created anew for every showing.
///
/// RUN stores both texts and RangeAccepted 1. Cancel and the window's close box set
/// RangeAccepted 0 and keep the texts of an earlier RUN, so a dialog closed with the close box
/// never runs a report on an old range. Neither button is a default button: Enter in a box does
/// not press RUN, and Esc does not press Cancel.
class StationRangeDialog : public QDialog {
    Q_OBJECT

public:
    StationRangeDialog(const QString& fromText, const QString& toText, StationRange& range,
                       QWidget* parent = nullptr);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onRun();
    void onCancel();

private:
    void showFailure(const QString& text);

    StationRange& m_range;
    QLabel* lblFmStation = nullptr;
    QLineEdit* txtfrmStation = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txttoStation = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdYesStation = nullptr;
};

} // namespace rowstaking
