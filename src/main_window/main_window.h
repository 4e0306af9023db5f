// SPDX-License-Identifier: MIT
#pragma once

#include "common/locale_facts.h"
#include "common/run_state.h"
#include "printing/qt_printer_device.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rowstaking {

class DesktopServices;

/// The program's startup window (Form2), open for the whole run: the project details, the raw
/// data file, the element types, the selection method and the commands. It owns the run's
/// state; closing it ends the program.
///
/// Controls carry the system's names as object names; control arrays are named name_index
/// (Check1_0, cmdCancel_1). Places are the design's twips at 15 twips a pixel.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    /// `services` must outlive the window. `locale` defaults to the user's locale and clock.
    explicit MainWindow(DesktopServices& services, std::unique_ptr<LocaleFacts> locale = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The run's shared values: report details, point arrays, station range, printing state.
    const RunState& state() const { return m_state; }

    /// The program's current printer: the system's default at start, then the one last chosen
    /// with Print in the printer selection dialog. Print Report prints on it.
    CurrentPrinter& currentPrinter() { return m_currentPrinter; }

    /// What the method box and the sixteen check boxes say now; element boxes in the element
    /// filter's order (kElementTypes).
    SelectionChoice selectionChoice() const;

    /// Browse: asks for the raw data file once the three details are filled in (the empty string
    /// counts as missing, blanks do not) and stores the name, blanks removed at both ends, in
    /// the FileName box and RawFileName. Throws on failure; the Browse button reports it.
    void BrowseRawFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onBrowse();
    void onMasterBoxClicked(int index);
    void onCreateReport();
    void onPrintReport();
    void onCreateSdms();
    void onCancel();
    void onAbout();

private:
    void buildControls();
    void storeDetail(QLineEdit* box);
    void storeFocusedDetail();

    DesktopServices& m_services;
    std::unique_ptr<LocaleFacts> m_locale;
    RunState m_state;
    CurrentPrinter m_currentPrinter; // printing

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QLabel*, 3> Label1{};
    QLabel* Label4 = nullptr;
    QLineEdit* txtProjectname = nullptr;
    QLineEdit* txtCintrolnumber = nullptr;
    QLineEdit* txtOperatorname = nullptr;
    QLineEdit* txtFilename = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QComboBox* cmbMethod = nullptr;
    std::array<QCheckBox*, 2> Check1{};
    /// The fourteen element boxes, indexed like kElementTypes.
    std::array<QCheckBox*, 14> m_elementBoxes{};
    QPushButton* cmdPrintReport = nullptr;
    QPushButton* cmdCreateReport = nullptr;
    QPushButton* cmdCreateSDMS = nullptr;
    std::array<QPushButton*, 2> cmdCancel{};
};

} // namespace rowstaking
