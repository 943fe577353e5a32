#pragma once

#include "controls/LazyWindow.h"

class ClickPanel;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;
class TfmLevel;
class TfmPhaser;
class TfmReverb;

/// The main window's own widgets, named as the handlers know them. The window's builders
/// fill it and the window keeps it private: other code asks the window for what it wants
/// done ("show the active preset"), so a change of a widget touches the shell and the page
/// builders only. Tests reach it through TfmMain::widgets() to drive the window as a user.
struct MainWidgets
{
    // Menus and their items.
    QMenu* File = nullptr;
    QMenu* View = nullptr;
    QMenu* Unit = nullptr;
    QMenu* Action = nullptr;
    QMenu* Help = nullptr;
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* Upload = nullptr;
    QAction* Download = nullptr;
    QAction* RestoreBackup = nullptr;
    QAction* FactoryDefault = nullptr;
    QAction* Exit = nullptr;
    QAction* StatusBar1 = nullptr;
    QAction* ToolBar1 = nullptr;
    QAction* LevelDisplay = nullptr;
    QAction* COMSetup = nullptr;
    QAction* LockSetup = nullptr;
    QAction* SettingsItem = nullptr;
    QAction* Language = nullptr;
    QAction* About1 = nullptr;
    QAction* SaveTrace = nullptr;
    QAction* ConnectItem = nullptr; ///< Unit > Connect, reading Disconnect while on-line
    QAction* Phaser1 = nullptr;
    QAction* Reverb1 = nullptr;

    // Tool bar.
    QToolBar* ToolBar = nullptr;
    QToolButton* bnSave = nullptr;
    QToolButton* bnOpen = nullptr;
    QToolButton* bnConnect = nullptr;
    QToolButton* bnHelp = nullptr;

    // Pages.
    QTabWidget* pcMenuTab = nullptr;
    QWidget* tsPreset = nullptr;
    QWidget* tsMusic = nullptr;
    QWidget* tsMic = nullptr;
    QWidget* tsEffect = nullptr;
    QWidget* tsMain = nullptr;
    QWidget* tsCenter = nullptr;
    QWidget* tsSubwoofer = nullptr;
    QWidget* tsBlock = nullptr;

    // Preset strip.
    QWidget* ipPanelPreset = nullptr;
    QGroupBox* gbPreset = nullptr;
    QLineEdit* edPresetNum = nullptr;
    QLineEdit* edPreset = nullptr;
    QPushButton* bStore = nullptr;
    QPushButton* bRecall = nullptr;
    QGroupBox* gbMicMusicMute = nullptr;
    ClickPanel* plInAMute = nullptr;

    // Status bar and the hidden debug log.
    QStatusBar* StatusBar = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPushButton* bnClear = nullptr;

    // Built when first shown or asked for, then kept for the run.
    LazyWindow<TfmLevel> fmLevel;   //!< Level Display, modeless
    LazyWindow<TfmReverb> fmReverb; //!< Reverb Setting, modeless
    LazyWindow<TfmPhaser> fmPhaser; //!< Phaser Setting, modeless
};
