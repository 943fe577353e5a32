/*
 * Builds the main window's menu bar and tool bar and connects their entries. Each entry is a
 * QAction owned by the window and given an object name, so it can be found by name later. Entries
 * that act on presets are wired in connectPresetCommands to the MainPresets object. The others go
 * straight to window handlers or to lambdas that open the import, export, copy, compare and report
 * windows. The Unit menu repeats connect, recall, store and lock, so the keyboard reaches them
 * without the tool bar. The tool bar holds four fixed-size icon buttons and cannot be moved or
 * floated.
 */
#include "app/editing/CompareWindow.h"
#include "app/editing/EditActions.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/MainPresets.h"
#include "app/shell/CurveExport.h"
#include "app/shell/FilterExport.h"
#include "app/shell/FilterImport.h"
#include "app/shell/Fmain.h"
#include "app/shell/InstallationReport.h"
#include "app/shell/PeqCopy.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

QAction* addItem(QMenu* menu, QObject* owner, const char* name, const QString& caption)
{
    // The action is parented to owner, not to the menu, and the object name set next is what
    // lookups by name rely on.
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    menu->addAction(action);
    return action;
}

// Items kept for service use: present and callable, never shown.
void hideItem(QAction* separator, QAction* item)
{
    // separator is null when no separator of its own precedes the item, as for FactoryDefault.
    // Otherwise hiding only the item would leave a stray line in the menu.
    if (separator)
        separator->setVisible(false);
    item->setVisible(false);
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& title)
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QToolButton* addToolButton(QToolBar* bar, const char* name, const QString& icon, const QString& tip)
{
    // Each button is 28 by 31 around a 24 by 24 icon, which keeps the buttons uniform inside the
    // 35-pixel-high bar.
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(28, 31);
    button->setAutoRaise(true);
    button->setToolTip(tip);
    bar->addWidget(button);
    return button;
}

} // namespace

void TfmMain::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));

    // The & in each tr text marks the access key. These design captions are replaced later by name
    // when the language is applied.
    m_w->File = addMenu(bar, "File", tr("&File"));
    m_w->Open = addItem(m_w->File, this, "Open", tr("&Open"));
    m_w->Save = addItem(m_w->File, this, "Save", tr("&Save"));
    m_w->File->addSeparator();
    QAction* importFilters = addItem(m_w->File, this, "ImportFilters", tr("&Import Filters..."));
    QAction* exportFilters = addItem(m_w->File, this, "ExportFilters", tr("E&xport Filters..."));
    QAction* copyPeq = addItem(m_w->File, this, "CopyPeq", tr("Copy &PEQ..."));
    QAction* exportCurve = addItem(m_w->File, this, "ExportCurve", tr("Export Cur&ve..."));
    QAction* exportReport = addItem(m_w->File, this, "ExportReport", tr("Export &Report..."));
    m_w->File->addSeparator();
    m_w->Upload = addItem(m_w->File, this, "Upload", tr("&Upload"));
    m_w->Download = addItem(m_w->File, this, "Download", tr("&Download"));
    m_w->RestoreBackup = addItem(m_w->File, this, "RestoreBackup", tr("Restore &Backup..."));
    m_w->File->addSeparator();
    m_w->FactoryDefault = addItem(m_w->File, this, "FactoryDefault", tr("Factory Default"));
    // It stays connected to FactoryDefaultClick in connectPresetCommands, so triggering it still
    // works while it is hidden.
    hideItem(nullptr, m_w->FactoryDefault);
    m_w->File->addSeparator();
    m_w->Exit = addItem(m_w->File, this, "Exit", tr("&Exit"));

    // The standard key sequences give the platform's usual Open and Save shortcuts.
    m_w->Open->setShortcut(QKeySequence::Open);
    m_w->Save->setShortcut(QKeySequence::Save);

    m_w->View = addMenu(bar, "View", tr("&View"));
    m_w->StatusBar1 = addItem(m_w->View, this, "StatusBar1", tr("&Status Bar"));
    m_w->ToolBar1 = addItem(m_w->View, this, "ToolBar1", tr("&Tool Bar"));
    // Both entries start checked because the status bar and the tool bar are shown at start.
    for (QAction* check : {m_w->StatusBar1, m_w->ToolBar1}) {
        check->setCheckable(true);
        check->setChecked(true);
    }
    // The level meters are complete and useful while setting levels: offered, not hidden.
    m_w->View->addSeparator();
    m_w->LevelDisplay = addItem(m_w->View, this, "LevelDisplay", tr("Level Display"));

    // Everything the tool bar and the preset strip do with the unit, also from the keyboard,
    // so hiding the tool bar never hides the only way to connect.
    m_w->Unit = addMenu(bar, "Unit", tr("&Unit"));
    m_w->ConnectItem = addItem(m_w->Unit, this, "ConnectItem", tr("&Connect"));
    // Ctrl+K reaches the same bnConnectClick as the tool-bar button, through the connection below.
    m_w->ConnectItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_w->Unit->addSeparator();
    QAction* recall = addItem(m_w->Unit, this, "RecallItem", tr("&Recall..."));
    QAction* store = addItem(m_w->Unit, this, "StoreItem", tr("&Store..."));
    connect(m_w->ConnectItem, &QAction::triggered, this, &TfmMain::bnConnectClick);
    // These lambdas click the strip's push buttons, so they run exactly what the buttons run. They
    // read m_w->bRecall and m_w->bStore only when triggered, so createPresetStrip only needs to
    // have run by then.
    connect(recall, &QAction::triggered, this, [this] { m_w->bRecall->click(); });
    connect(store, &QAction::triggered, this, [this] { m_w->bStore->click(); });

    m_w->Action = addMenu(bar, "Action", tr("&Tools"));
    m_w->COMSetup = addItem(m_w->Action, this, "COMSetup", tr("&COM Setup"));
    m_w->Action->addSeparator();
    m_w->LockSetup = addItem(m_w->Action, this, "LockSetup", tr("Lock Setup"));
    m_w->SettingsItem = addItem(m_w->Action, this, "SettingsItem", tr("&Settings..."));
    QAction* compare = addItem(m_w->Action, this, "CompareItem", tr("Co&mpare..."));
    connect(compare, &QAction::triggered, this, [this] {
        // The compare window is modal and lives on the stack, so it is destroyed when exec
        // returns.
        CompareWindow window(presets(), this);
        window.exec();
    });
    // addLockItem reads m_w->Unit and m_w->LockSetup, so it must come after both are created
    // above.
    addLockItem();
    m_w->Action->addSeparator();
    // The caption names the language a click switches to. It starts at Chinese because the window
    // starts in English.
    m_w->Language = addItem(m_w->Action, this, "Language", tr("Chinese"));

    m_w->Help = addMenu(bar, "Help", tr("Help"));
    m_w->About1 = addItem(m_w->Help, this, "About1", tr("About"));
    m_w->Help->addSeparator();
    m_w->SaveTrace = addItem(m_w->Help, this, "SaveTrace", tr("Save Session Trace..."));
    // addSeparator returns the separator's action, which is kept so hideItem can hide it together
    // with its item.
    QAction* beforePhaser = m_w->Help->addSeparator();
    m_w->Phaser1 = addItem(m_w->Help, this, "Phaser1", tr("Phaser"));
    hideItem(beforePhaser, m_w->Phaser1);
    QAction* beforeReverb = m_w->Help->addSeparator();
    m_w->Reverb1 = addItem(m_w->Help, this, "Reverb1", tr("Reverb"));
    hideItem(beforeReverb, m_w->Reverb1);

    // The preset entries (Open, Save, Upload, Download, RestoreBackup, SettingsItem,
    // FactoryDefault, LockSetup) are wired in connectPresetCommands instead.
    connect(m_w->Exit, &QAction::triggered, this, &TfmMain::ExitClick);
    connect(importFilters, &QAction::triggered, this, [this] { ImportFilters(*this); });
    connect(exportFilters, &QAction::triggered, this, [this] { ExportFilters(*this); });
    connect(exportReport, &QAction::triggered, this, [this] { ExportInstallationReport(*this); });
    connect(copyPeq, &QAction::triggered, this, [this] { CopyPeq(*this); });
    connect(exportCurve, &QAction::triggered, this, [this] { ExportCurve(*this); });
    connect(m_w->COMSetup, &QAction::triggered, this, &TfmMain::COMSetupClick);
    connect(m_w->SaveTrace, &QAction::triggered, this, &TfmMain::SaveTraceClick);
}

void TfmMain::addLockItem()
{
    // The lock belongs with the other unit operations too. It is the Tools entry itself
    // that runs, so both reach the same handler, and this one reads and greys as it does
    // in either language.
    m_w->Unit->addSeparator();
    // The entry starts with LockSetup's current text.
    QAction* lock = addItem(m_w->Unit, this, "LockItem", m_w->LockSetup->text());
    connect(lock, &QAction::triggered, m_w->LockSetup, &QAction::trigger);
    // QAction::changed fires on any change of text or enabled state, so both are copied on each
    // emission.
    connect(m_w->LockSetup, &QAction::changed, lock, [this, lock] {
        lock->setText(m_w->LockSetup->text());
        lock->setEnabled(m_w->LockSetup->isEnabled());
    });
}

// This must run after createMenus, createToolBar, createPresetStrip and the creation of m_presets,
// because it connects widgets and an object those create. Each menu entry and its tool button,
// Open with bnOpen and Save with bnSave, reach the same slot.
void TfmMain::connectPresetCommands()
{
    MainPresets* presets = m_presets;
    MainWidgets& w = *m_w;
    connect(w.bStore, &QPushButton::clicked, presets, &MainPresets::bStoreClick);
    connect(w.bRecall, &QPushButton::clicked, presets, &MainPresets::bRecallClick);
    connect(w.Open, &QAction::triggered, presets, &MainPresets::OpenClick);
    connect(w.bnOpen, &QToolButton::clicked, presets, &MainPresets::OpenClick);
    connect(w.Save, &QAction::triggered, presets, &MainPresets::SaveClick);
    connect(w.bnSave, &QToolButton::clicked, presets, &MainPresets::SaveClick);
    connect(w.Upload, &QAction::triggered, presets, &MainPresets::UploadClick);
    connect(w.Download, &QAction::triggered, presets, &MainPresets::DownloadClick);
    connect(w.RestoreBackup, &QAction::triggered, presets, &MainPresets::RestoreBackupClick);
    connect(w.SettingsItem, &QAction::triggered, presets, &MainPresets::SettingsClick);
    connect(w.FactoryDefault, &QAction::triggered, presets, &MainPresets::FactoryDefaultClick);
    connect(w.LockSetup, &QAction::triggered, presets, &MainPresets::LockSetupClick);
    connect(presets, &MainPresets::activePresetShown, this, &TfmMain::showActivePreset);
    connect(presets, &MainPresets::settingsLoaded, this, &TfmMain::RefreshFromModel);
    connect(presets, &MainPresets::presetFileSaved, this,
            [this] { m_editActions->history().markKept(); });
    // Preset notices go to status panel 0, the wide left panel that createStatusBar makes.
    connect(presets, &MainPresets::notice, this,
            [this](const QString& text) { setStatusPanelText(0, text); });
}

void TfmMain::createToolBar()
{
    m_w->ToolBar = new QToolBar(this);
    m_w->ToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_w->ToolBar->setMovable(false);
    m_w->ToolBar->setFloatable(false);
    m_w->ToolBar->setFixedHeight(35);
    // This removes the bar from the window's tool-bar menu. The View menu's Tool Bar entry is a
    // separate checkable action.
    m_w->ToolBar->toggleViewAction()->setVisible(false);
    m_w->bnSave = addToolButton(m_w->ToolBar, "bnSave", QStringLiteral(":/icons/save.png"),
                                tr("Save the preset to a file"));
    m_w->bnOpen = addToolButton(m_w->ToolBar, "bnOpen", QStringLiteral(":/icons/open.png"),
                                tr("Open a preset file"));
    m_w->bnConnect = addToolButton(m_w->ToolBar, "bnConnect", QStringLiteral(":/icons/connect.png"),
                                   tr("Connect to the unit or disconnect"));
    // Pressed in while on-line, so the picture says too whether the unit is connected.
    m_w->bnConnect->setCheckable(true);
    m_w->bnHelp =
        addToolButton(m_w->ToolBar, "bnHelp", QStringLiteral(":/icons/help.png"), tr("About"));
    addToolBar(Qt::TopToolBarArea, m_w->ToolBar);
    // The bar belongs to the window layout: no context menu offers to hide it.
    setContextMenuPolicy(Qt::NoContextMenu);
}
