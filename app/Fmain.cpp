#include "app/Fmain.h"
#include "link/FrameTrace.h"

#include "app/EditActions.h"
#include "app/Fcomoption.h"
#include "app/PageBuilder.h"
#include "app/ParameterEditing.h"
#include "app/ProductInfo.h"
#include "app/Prompts.h"
#include "app/StartUpProgress.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

// The icons live in this static library, whose resource initialiser the linker would
// otherwise drop; it must be called outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {
constexpr int kDesignWidth = 897;
constexpr int kDesignHeight = 652;
constexpr int kDesignPointSize = 8;
} // namespace

TfmMain::TfmMain(Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_editing(std::make_unique<ParameterEditing>(*this)),
      selectedMarker(m_editing->selectedMarker), m_prompts(prompts), m_lookup(this)
{
    initResources();
    setObjectName(QStringLiteral("fmMain"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/karaoke-dsp-editor.png")));
    // The pages are laid out for the design's small dialog font.
    QFont small = font();
    small.setPointSize(kDesignPointSize);
    setFont(small);
    setWindowTitle(
        QStringLiteral("%1 %2").arg(QLatin1String(kProductTitle), QLatin1String(kProductVersion)));
    createMenus();
    createToolBar();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    createPages();
    column->addWidget(pcMenuTab, 1);
    column->addWidget(createPresetStrip());
    createHiddenLog(central);
    column->addWidget(Memo);
    column->addWidget(bnClear);
    setCentralWidget(central);

    createStatusBar();
    createTimers();
    initSession();
    createAuxiliaries();
    placeOnScreen();
    // After the design size is measured: it stands in for panel 0 and must not count twice.
    new StartUpProgress(*this);
    m_editActions = new EditActions(*this);
    FormCreate();
}

TfmMain::~TfmMain()
{
    // The link reports to this window; it must be gone before the window's members are.
    m_link.reset();
}

void TfmMain::FormCreate()
{
    m_unitAddress = 0;
    selectedMarker = -1;
    m_editing->setUpdating(true);
    pcMenuTab->setCurrentWidget(tsPreset);
    // The graphs get their response computations before the model exists, so the first
    // refresh can draw every curve.
    m_editing->createPlots();
    m_model = std::make_unique<LUnitControl>(*this);
    m_editing->connectHandlers();
    // Every control is set from the model here, while the updating flag keeps the setters
    // from sending.
    RefreshFromModel();
    m_editing->setUpdating(false);
    // The captions of the current language are applied last, over the design texts.
    applyStartCaptions();
}

void TfmMain::placeOnScreen()
{
    // Larger windows give the graphs and PEQ editors more room; none is smaller.
    PageBuilder::fixDesignSize(this, pcMenuTab, QSize(kDesignWidth, kDesignHeight));
    resize(kDesignWidth, kDesignHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfmMain::SendCommand(const LCmd& cmd, bool append)
{
    // Off-line every command is dropped: the model and the controls still change.
    if (m_link)
        m_link->Enqueue(cmd.Encode(), append);
}

LCommProc& TfmMain::replaceLink()
{
    if (m_link)
        m_link->Close();
    m_link = std::make_unique<LCommProc>(this);
    if (!m_trace)
        m_trace = std::make_shared<FrameTrace>();
    m_link->SetTrace(m_trace);
    return *m_link;
}

void TfmMain::ExitClick()
{
    close();
}

void TfmMain::COMSetupClick()
{
    if (m_fmCom)
        m_fmCom->exec();
}

void TfmMain::bnClearClick()
{
    Memo->clear();
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfmMain::FormClose()
{
    // Nothing is saved: the unit keeps its own state, and the editor starts afresh.
    if (!m_link)
        return;
    // Broadcast, so whichever unit answered is let go of remote control.
    releaseAndCloseLink();
}

QLabel* TfmMain::statusPanel(int panel) const
{
    return panel >= 0 && panel < 3 ? m_statusPanels[panel] : nullptr;
}

QString TfmMain::statusPanelText(int panel) const
{
    const QLabel* label = statusPanel(panel);
    return label ? label->text() : QString();
}

void TfmMain::setStatusPanelText(int panel, const QString& text)
{
    if (QLabel* label = statusPanel(panel))
        label->setText(text);
}
