// SPDX-License-Identifier: MIT
#include "main_window/main_window.h"

#include "common/qt_locale_facts.h"
#include "common/text_rules.h"
#include "import/element_types.h"
#include "main_window/desktop_services.h"
#include "main_window/form_font.h"
#include "main_window/report_commands.h"
#include "printing/print_job.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace rowstaking {

namespace {

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Places a control in its container; the arguments are the design's twips.
void Place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

/// Runs a handler's body. A failure ends the body and is shown as the handler's message:
/// prefix, the failure's description and suffix, joined with nothing between them.
template <typename Body>
void Guarded(DesktopServices& services, const char* prefix, const char* suffix, Body&& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        services.showMessage(QString::fromUtf8(prefix) + QString::fromStdString(failure.what()) +
                             QString::fromUtf8(suffix));
    } catch (...) {
        services.showMessage(QString::fromUtf8(prefix) + QStringLiteral("Unexpected failure") +
                             QString::fromUtf8(suffix));
    }
}

// The order of the element boxes on the window, as indexes into kElementTypes: the window
// shows "New Minimum ROW Line" above "New C.A.", the filter tests them the other way round.
constexpr std::array<std::size_t, 7> kExistingOnWindow = {0, 1, 2, 3, 4, 5, 6};
constexpr std::array<std::size_t, 7> kProposedOnWindow = {7, 8, 9, 10, 11, 13, 12};

} // namespace

MainWindow::MainWindow(DesktopServices& services, std::unique_ptr<LocaleFacts> locale, QWidget* parent)
    : QWidget(parent), m_services(services), m_locale(locale ? std::move(locale) : std::make_unique<QtLocaleFacts>())
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("ROW STAKING REPORT GENERATOR"));
    setFont(FormFont(8, false));
    buildControls();
    // The design's outer size, 10392 x 6768 twips, is given to the client area: the buttons'
    // row reaches down to 6615 twips and would be cut by a title bar taken out of it.
    resize(Px(10392), Px(6768));
    setMinimumSize(size());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    const QFont captionFont = FormFont(9.6, true);
    auto makeLabel = [&](const char* name, const char* caption, QWidget* container) {
        auto* label = new QLabel(QString::fromUtf8(caption), container);
        label->setObjectName(QString::fromUtf8(name));
        label->setFont(captionFont);
        return label;
    };
    auto makeBox = [&](const char* name, QWidget* container) {
        auto* box = new QLineEdit(container);
        box->setObjectName(QString::fromUtf8(name));
        return box;
    };
    auto makeButton = [&](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        button->setAutoDefault(false);
        return button;
    };

    // Project details.
    Frame1 = new QGroupBox(QStringLiteral("PROJECT DETAILS"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Place(Frame1, 120, 120, 5055, 2772);
    Label1[0] = makeLabel("Label1_0", "Project Name:", Frame1);
    Place(Label1[0], 240, 480, 1575, 255);
    txtProjectname = makeBox("txtProjectname", Frame1);
    Place(txtProjectname, 2040, 480, 2895, 285);
    Label1[1] = makeLabel("Label1_1", "Control Number:", Frame1);
    Place(Label1[1], 120, 1080, 1815, 255);
    txtCintrolnumber = makeBox("txtCintrolnumber", Frame1);
    Place(txtCintrolnumber, 2040, 1080, 2895, 285);
    Label4 = makeLabel("Label4", "Operator's Name:", Frame1);
    Place(Label4, 120, 1680, 1935, 255);
    txtOperatorname = makeBox("txtOperatorname", Frame1);
    Place(txtOperatorname, 2040, 1680, 2895, 285);
    Label1[0]->setBuddy(txtProjectname);
    Label1[1]->setBuddy(txtCintrolnumber);
    Label4->setBuddy(txtOperatorname);

    // Raw data file and selection method.
    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Place(Frame3, 120, 3360, 5055, 2655);
    Label1[2] = makeLabel("Label1_2", "FileName:", Frame3);
    Place(Label1[2], 120, 480, 1095, 255);
    txtFilename = makeBox("txtFilename", Frame3);
    Place(txtFilename, 1320, 480, 2655, 285);
    Label1[2]->setBuddy(txtFilename);
    cmdBrowse = new QPushButton(QStringLiteral("Browse"), Frame3);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setAutoDefault(false);
    Place(cmdBrowse, 4200, 480, 735, 255);
    cmbMethod = new QComboBox(Frame3);
    cmbMethod->setObjectName(QStringLiteral("cmbMethod"));
    cmbMethod->setEditable(true);
    // The operator may type any method; the text is taken as typed, never completed or added
    // to the list.
    cmbMethod->setInsertPolicy(QComboBox::NoInsert);
    cmbMethod->setCompleter(nullptr);
    for (std::string_view method : kSelectionMethods)
        cmbMethod->addItem(FromView(method));
    cmbMethod->setCurrentText(QStringLiteral("ALL"));
    Place(cmbMethod, 1320, 1320, 3615, 315);

    // Element types: a master box heading each group, then its seven boxes.
    auto makeGroup = [&](const char* frameName, int frameTop, const char* masterName, const char* masterCaption,
                         int masterLeft, int masterTop, int masterWidth, int firstTop,
                         const std::array<std::size_t, 7>& order) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QString::fromUtf8(frameName));
        Place(frame, 5400, frameTop, 4815, frameTop == 120 ? 2772 : 2655);
        auto* master = new QCheckBox(QString::fromUtf8(masterCaption), frame);
        master->setObjectName(QString::fromUtf8(masterName));
        master->setFont(captionFont);
        Place(master, masterLeft, masterTop, masterWidth, 375);
        int top = firstTop;
        for (std::size_t index : order) {
            const ElementType& type = kElementTypes[index];
            auto* box = new QCheckBox(FromView(type.caption), frame);
            box->setObjectName(FromView(type.control));
            // Designed 195 twips high (255 for two of them); 195 twips is less than the tick box
            // of Qt's styles, so a box takes its whole row of 240 twips and is not cut.
            const bool tall = type.control == "chkERRE" || type.control == "chkER";
            Place(box, 720, top, 3495, tall ? 255 : 240);
            m_elementBoxes[index] = box;
            top += 240;
        }
        return std::pair{frame, master};
    };
    std::tie(Frame2, Check1[0]) =
        makeGroup("Frame2", 120, "Check1_0", "  ALL EXISTING ROW", 240, 360, 3615, 960, kExistingOnWindow);
    std::tie(Frame4, Check1[1]) =
        makeGroup("Frame4", 3360, "Check1_1", "  ALL PROPOSED ROW", 360, 240, 3975, 840, kProposedOnWindow);

    // Commands.
    cmdPrintReport = makeButton("cmdPrintReport", "Print Report");
    Place(cmdPrintReport, 240, 6240, 1212, 375);
    cmdCreateReport = makeButton("cmdCreateReport", "Create Report");
    Place(cmdCreateReport, 2280, 6240, 1212, 375);
    cmdCreateSDMS = makeButton("cmdCreateSDMS", "Create SDMS");
    Place(cmdCreateSDMS, 4320, 6240, 1212, 375);
    cmdCancel[0] = makeButton("cmdCancel_0", "Cancel");
    Place(cmdCancel[0], 6720, 6240, 1212, 375);
    cmdCancel[1] = makeButton("cmdCancel_1", "About");
    Place(cmdCancel[1], 9000, 6240, 1095, 375);

    for (QLineEdit* box : {txtProjectname, txtCintrolnumber, txtOperatorname})
        box->installEventFilter(this);
    connect(cmdBrowse, &QPushButton::clicked, this, &MainWindow::onBrowse);
    for (int index = 0; index < 2; ++index)
        connect(Check1[static_cast<std::size_t>(index)], &QCheckBox::clicked, this,
                [this, index] { onMasterBoxClicked(index); });
    connect(cmdCreateReport, &QPushButton::clicked, this, &MainWindow::onCreateReport);
    connect(cmdPrintReport, &QPushButton::clicked, this, &MainWindow::onPrintReport);
    connect(cmdCreateSDMS, &QPushButton::clicked, this, &MainWindow::onCreateSdms);
    connect(cmdCancel[0], &QPushButton::clicked, this, &MainWindow::onCancel);
    connect(cmdCancel[1], &QPushButton::clicked, this, &MainWindow::onAbout);
}

SelectionChoice MainWindow::selectionChoice() const
{
    SelectionChoice choice;
    choice.SelectionMethod = cmbMethod->currentText().toStdString();
    for (std::size_t i = 0; i < Check1.size(); ++i)
        choice.MasterBoxes[i] = Check1[i]->isChecked() ? 1 : 0;
    for (std::size_t i = 0; i < m_elementBoxes.size(); ++i)
        choice.ElementBoxes[i] = m_elementBoxes[i]->isChecked() ? 1 : 0;
    return choice;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtProjectname)
            Guarded(m_services, "Program Error : ", " occured in txtProjectName_LostFocus",
                    [&] { storeDetail(txtProjectname); });
        else if (watched == txtCintrolnumber)
            Guarded(m_services, "Program Error :", " occured in txtcintrolNumber_Lostfocus",
                    [&] { storeDetail(txtCintrolnumber); });
        else if (watched == txtOperatorname)
            Guarded(m_services, "Program Error : ", " occured in txtOperatorname_Lostfocus",
                    [&] { storeDetail(txtOperatorname); });
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::storeDetail(QLineEdit* box)
{
    // Exactly as typed: blanks are kept and nothing is tested.
    std::string text = box->text().toStdString();
    if (box == txtProjectname)
        m_state.Details.ProjectName = std::move(text);
    else if (box == txtCintrolnumber)
        m_state.Details.ControlNumber = std::move(text);
    else if (box == txtOperatorname)
        m_state.Details.OperatorName = std::move(text);
}

void MainWindow::storeFocusedDetail()
{
    // A click moves the focus to the button, which stores the box that loses it. A command
    // started without a focus change (a shortcut, a test) must see the typed text all the same.
    QWidget* focused = QApplication::focusWidget();
    for (QLineEdit* box : {txtProjectname, txtCintrolnumber, txtOperatorname})
        if (focused == box)
            storeDetail(box);
}

void MainWindow::BrowseRawFile()
{
    const ReportDetails& details = m_state.Details;
    // Only the empty string counts as missing: a detail of blanks is filled in.
    if (details.ControlNumber.empty() || details.ProjectName.empty() || details.OperatorName.empty()) {
        m_services.showMessage(
            QStringLiteral(" Please input ProjectName, ControlNumber and OperatorName before proceeding further"));
        return;
    }
    const std::string chosen = m_services.chooseRawFile().toStdString();
    const std::string name(TrimBlanks(chosen));
    txtFilename->setText(QString::fromStdString(name));
    m_state.Details.RawFileName = name;
}

void MainWindow::onBrowse()
{
    Guarded(m_services, " Program Error : ", " occured in cmdBrowse_click", [this] {
        storeFocusedDetail();
        BrowseRawFile();
    });
}

void MainWindow::onMasterBoxClicked(int index)
{
    Guarded(m_services, "Program Error : ", " occured in check1_click", [this, index] {
        const ElementGroup group = index == 0 ? ElementGroup::Existing : ElementGroup::Proposed;
        const bool ticked = Check1[static_cast<std::size_t>(index)]->isChecked();
        for (std::size_t i = 0; i < kElementTypes.size(); ++i)
            if (kElementTypes[i].group == group)
                m_elementBoxes[i]->setChecked(ticked);
    });
}

void MainWindow::onCreateReport()
{
    Guarded(m_services, " Program Error : ", "occured in cmdCreateReport_click", [this] {
        storeFocusedDetail();
        DesktopUserInterface ui(m_services);
        CreateReportCommand(m_state, selectionChoice(), ui, *m_locale);
    });
}

void MainWindow::onPrintReport()
{
    CommandResult result = CommandResult::Stopped;
    Guarded(m_services, " Program Error : ", " occured in cmdPrintReport_Click", [&] {
        storeFocusedDetail();
        DesktopUserInterface ui(m_services);
        QtPrinterDevice printer(m_currentPrinter);
        result = PrintReportCommand(m_state, selectionChoice(), ui, *m_locale, printer);
    });
    if (result == CommandResult::EndProgram) {
        // A printer error ends the program at once, closing all its windows; the message has
        // been shown already.
        QCoreApplication::exit(1);
        QApplication::closeAllWindows();
    }
}

void MainWindow::onCreateSdms()
{
    storeFocusedDetail();
    m_services.showMessage(QStringLiteral(" A Work in progress."));
}

void MainWindow::onCancel()
{
    // Closing the main window ends the program, without a question.
    Guarded(m_services, "Program Error ", " occured in cmdCancel_Click", [this] { close(); });
}

void MainWindow::onAbout()
{
    // About is the second button of the Cancel array and shares its failure message.
    Guarded(m_services, "Program Error ", " occured in cmdCancel_Click", [this] {
        storeFocusedDetail();
        m_services.showAbout();
    });
}

} // namespace rowstaking
