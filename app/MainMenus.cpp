/*
 * Builds the main window's menu bar and tool bar, giving every item and button an object name so
 * it can be looked up by name later. Handlers that belong to the window itself, and the file
 * exports, are wired here. Open, Save, Upload, Download, Restore Backup, Settings, Factory Default
 * and Lock Setup are left unconnected here; MainPresets connects them once it is built. The Unit
 * menu repeats the tool bar and preset-strip operations, so connecting, recalling, storing and
 * locking still work with the tool bar hidden.
 */
#include "app/CompareWindow.h"
#include "app/CurveExport.h"
#include "app/FilterExport.h"
#include "app/FilterImport.h"
#include "app/Fmain.h"
#include "app/InstallationReport.h"
#include "app/MainPresets.h"
#include "app/PeqCopy.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// The action's parent is the owner, not the menu, so the owner deletes it.
QAction* addItem(QMenu* menu, QObject* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    menu->addAction(action);
    return action;
}

// Items kept for service use: present and callable, never shown.
void hideItem(QAction* separator, QAction* item)
{
    // A null separator means the item has none of its own to hide.
    if (separator)
        separator->setVisible(false);
    // A hidden action stays in the menu and keeps its connections, so triggering it in code still
    // runs its handler.
    item->setVisible(false);
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& title)
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// A flat 28 by 31 button around a 24-pixel icon, so every tool bar button has the same fixed
// footprint.
QToolButton* addToolButton(QToolBar* bar, const char* name, const QString& icon, const QString& tip)
{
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

    File = addMenu(bar, "File", tr("&File"));
    Open = addItem(File, this, "Open", tr("&Open"));
    Save = addItem(File, this, "Save", tr("&Save"));
    File->addSeparator();
    QAction* importFilters = addItem(File, this, "ImportFilters", tr("&Import Filters..."));
    QAction* exportFilters = addItem(File, this, "ExportFilters", tr("E&xport Filters..."));
    QAction* copyPeq = addItem(File, this, "CopyPeq", tr("Copy &PEQ..."));
    QAction* exportCurve = addItem(File, this, "ExportCurve", tr("Export Cur&ve..."));
    QAction* exportReport = addItem(File, this, "ExportReport", tr("Export &Report..."));
    File->addSeparator();
    Upload = addItem(File, this, "Upload", tr("&Upload"));
    Download = addItem(File, this, "Download", tr("&Download"));
    RestoreBackup = addItem(File, this, "RestoreBackup", tr("Restore &Backup..."));
    File->addSeparator();
    FactoryDefault = addItem(File, this, "FactoryDefault", tr("Factory Default"));
    // Hidden but still connected by MainPresets, so its handler can be run without a visible menu
    // entry.
    hideItem(nullptr, FactoryDefault);
    File->addSeparator();
    Exit = addItem(File, this, "Exit", tr("&Exit"));

    Open->setShortcut(QKeySequence::Open);
    Save->setShortcut(QKeySequence::Save);

    View = addMenu(bar, "View", tr("&View"));
    StatusBar1 = addItem(View, this, "StatusBar1", tr("&Status Bar"));
    ToolBar1 = addItem(View, this, "ToolBar1", tr("&Tool Bar"));
    // Both start checked because the status bar and the tool bar are visible when the window
    // opens.
    for (QAction* check : {StatusBar1, ToolBar1}) {
        check->setCheckable(true);
        check->setChecked(true);
    }
    // The level meters are complete and useful while setting levels: offered, not hidden.
    View->addSeparator();
    LevelDisplay = addItem(View, this, "LevelDisplay", tr("Level Display"));

    // Everything the tool bar and the preset strip do with the unit, also from the keyboard,
    // so hiding the tool bar never hides the only way to connect.
    Unit = addMenu(bar, "Unit", tr("&Unit"));
    ConnectItem = addItem(Unit, this, "ConnectItem", tr("&Connect"));
    ConnectItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    Unit->addSeparator();
    QAction* recall = addItem(Unit, this, "RecallItem", tr("&Recall..."));
    QAction* store = addItem(Unit, this, "StoreItem", tr("&Store..."));
    connect(ConnectItem, &QAction::triggered, this, &TfmMain::bnConnectClick);
    // The buttons are read when the item is triggered, not now, so bRecall and bStore only need to
    // exist by the first click; the constructor builds the menus before the pages and the preset
    // strip.
    connect(recall, &QAction::triggered, this, [this] { bRecall->click(); });
    connect(store, &QAction::triggered, this, [this] { bStore->click(); });

    Action = addMenu(bar, "Action", tr("&Tools"));
    COMSetup = addItem(Action, this, "COMSetup", tr("&COM Setup"));
    Action->addSeparator();
    LockSetup = addItem(Action, this, "LockSetup", tr("Lock Setup"));
    SettingsItem = addItem(Action, this, "SettingsItem", tr("&Settings..."));
    QAction* compare = addItem(Action, this, "CompareItem", tr("Co&mpare..."));
    // A new CompareWindow is built on the stack for each click and destroyed when exec returns, so
    // each opening reads presets() afresh.
    connect(compare, &QAction::triggered, this, [this] {
        CompareWindow window(presets(), this);
        window.exec();
    });
    // This must come after LockSetup is created, because the mirror copies its caption and
    // connects to it.
    addLockItem();
    Action->addSeparator();
    Language = addItem(Action, this, "Language", tr("Chinese"));

    Help = addMenu(bar, "Help", tr("Help"));
    About1 = addItem(Help, this, "About1", tr("About"));
    Help->addSeparator();
    SaveTrace = addItem(Help, this, "SaveTrace", tr("Save Session Trace..."));
    // The separator's action is kept so that it can be hidden together with the item after it.
    QAction* beforePhaser = Help->addSeparator();
    Phaser1 = addItem(Help, this, "Phaser1", tr("Phaser"));
    hideItem(beforePhaser, Phaser1);
    QAction* beforeReverb = Help->addSeparator();
    Reverb1 = addItem(Help, this, "Reverb1", tr("Reverb"));
    hideItem(beforeReverb, Reverb1);

    connect(Exit, &QAction::triggered, this, &TfmMain::ExitClick);
    connect(importFilters, &QAction::triggered, this, [this] { ImportFilters(*this); });
    connect(exportFilters, &QAction::triggered, this, [this] { ExportFilters(*this); });
    connect(exportReport, &QAction::triggered, this, [this] { ExportInstallationReport(*this); });
    connect(copyPeq, &QAction::triggered, this, [this] { CopyPeq(*this); });
    connect(exportCurve, &QAction::triggered, this, [this] { ExportCurve(*this); });
    connect(COMSetup, &QAction::triggered, this, &TfmMain::COMSetupClick);
    connect(SaveTrace, &QAction::triggered, this, &TfmMain::SaveTraceClick);
}

void TfmMain::addLockItem()
{
    // The lock belongs with the other unit operations too. It is the Tools entry itself
    // that runs, so both reach the same handler, and this one reads and greys as it does
    // in either language.
    Unit->addSeparator();
    // The first caption is copied now; the changed connection below keeps it current.
    QAction* lock = addItem(Unit, this, "LockItem", LockSetup->text());
    // Triggering LockSetup emits its own triggered signal, so MainPresets::LockSetupClick runs as
    // though the Tools entry had been chosen.
    connect(lock, &QAction::triggered, LockSetup, &QAction::trigger);
    // QAction::changed fires on text and enabled changes, so a caption switch or a greying of
    // LockSetup reaches the mirror.
    connect(LockSetup, &QAction::changed, lock, [this, lock] {
        lock->setText(LockSetup->text());
        lock->setEnabled(LockSetup->isEnabled());
    });
}

void TfmMain::createToolBar()
{
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setFixedHeight(35);
    // Hides the bar's own show/hide action, so the bar offers no toggle of its own.
    ToolBar->toggleViewAction()->setVisible(false);
    bnSave = addToolButton(ToolBar, "bnSave", QStringLiteral(":/icons/save.png"),
                           tr("Save the preset to a file"));
    bnOpen = addToolButton(ToolBar, "bnOpen", QStringLiteral(":/icons/open.png"),
                           tr("Open a preset file"));
    bnConnect = addToolButton(ToolBar, "bnConnect", QStringLiteral(":/icons/connect.png"),
                              tr("Connect to the unit or disconnect"));
    // Pressed in while on-line, so the picture says too whether the unit is connected.
    bnConnect->setCheckable(true);
    bnHelp = addToolButton(ToolBar, "bnHelp", QStringLiteral(":/icons/help.png"), tr("About"));
    addToolBar(Qt::TopToolBarArea, ToolBar);
    // The bar belongs to the window layout: no context menu offers to hide it.
    setContextMenuPolicy(Qt::NoContextMenu);
}
