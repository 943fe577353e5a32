#include "app/shell/Fmain.h"

#include "app/common/ProductInfo.h"
#include "app/common/Prompts.h"
#include "app/editing/EditActions.h"
#include "app/editing/ParameterEditing.h"
#include "app/pages/MainWidgets.h"
#include "app/pages/PageBuilder.h"
#include "app/presets/MainPresets.h"
#include "app/session/StartUpProgress.h"
#include "app/session/UnitSession.h"
#include "app/shell/Fcomoption.h"
#include "app/shell/LazyPages.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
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
      m_w(std::make_unique<MainWidgets>()), m_prompts(prompts), m_lookup(this)
{
    initResources();
    setObjectName(QStringLiteral("fmMain"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/karaoke-dsp-editor.png")));
    // The pages are laid out for the design's small dialog font.
    setFont(designFont(font()));
    setWindowTitle(
        QStringLiteral("%1 %2").arg(QLatin1String(kProductTitle), QLatin1String(kProductVersion)));
    createSession();
    createMenus();
    createToolBar();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    createPages();
    column->addWidget(m_w->pcMenuTab, 1);
    column->addWidget(createPresetStrip());
    createHiddenLog(central);
    column->addWidget(m_w->Memo);
    column->addWidget(m_w->bnClear);
    setCentralWidget(central);

    createStatusBar();
    initSession();
    createAuxiliaries();
    placeOnScreen();
    m_progress = new StartUpProgress(*m_session, *m_w->StatusBar, statusPanel(0), this);
    FormCreate();
    // The undo history starts from the settings the window shows at start.
    m_editActions = new EditActions(*this, *m_model, m_prompts, *m_session, m_w->View->menuAction(),
                                    *m_w->ToolBar);
    connect(m_editActions, &EditActions::settingsReplaced, this, &TfmMain::RefreshFromModel);
    connect(m_editActions, &EditActions::otherSlotChanged, this,
            [this](const PresetRecord& record) { m_editing->showOtherSlot(record); });
    // The preset side is made last, as it always was: after the model and the start
    // captions exist.
    m_presets = new MainPresets(*this, *m_session, *m_progress, *m_model, m_prompts);
    connectPresetCommands();
    attachReplies();
}

QFont TfmMain::designFont(QFont base)
{
    base.setPointSize(kDesignPointSize);
    return base;
}

TfmMain::~TfmMain()
{
    // The link reports to the session, which reaches into this window; it must be gone
    // before the window's members are.
    m_session->dropLink();
}

void TfmMain::FormCreate()
{
    m_editing->selectedMarker = -1;
    m_editing->setUpdating(true);
    m_w->pcMenuTab->setCurrentWidget(m_w->tsPreset);
    // The graphs get their response computations before the model exists, so the first
    // refresh can draw every curve of the pages built.
    m_editing->createPlots();
    m_model = std::make_unique<LUnitControl>(*this);
    m_editing->setModel(*m_model);
    m_editing->setNoticeShown([this](const QString& text) { setStatusPanelText(0, text); });
    m_session->setModel(*m_model);
    m_editing->connectHandlers();
    // Every control is set from the model here, while the updating flag keeps the setters
    // from sending.
    RefreshFromModel();
    m_editing->setUpdating(false);
    // The captions of the current language are applied last, over the design texts.
    applyStartCaptions();
    // Pages built from now on do the above for themselves.
    if (LazyPages* pages = LazyPages::of(*this))
        pages->followModel();
}

void TfmMain::placeOnScreen()
{
    // Larger windows give the graphs and PEQ editors more room; none is smaller.
    PageBuilder::fixDesignSize(this, m_w->pcMenuTab, QSize(kDesignWidth, kDesignHeight));
    resize(kDesignWidth, kDesignHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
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
    m_w->Memo->clear();
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfmMain::FormClose()
{
    // Nothing is saved: the unit keeps its own state, and the editor starts afresh.
    m_session->releaseForExit();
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
