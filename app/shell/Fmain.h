#pragma once

#include "app/common/ControlLookup.h"
#include "app/session/Session.h"
#include "link/LinkOwner.h"
#include "model/Lunitcontrol.h"
#include "response/Fprocess.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class EditActions;
class Prompts;
class TfmCom;
class QLabel;
class LCommProc;
class UnitSession;
class MainPresets;
class StartUpProgress;
class FlowLabel;
class QColor;
class ParameterEditing;
struct MainWidgets;

/// The editor's main window: menus, tool bar, one page per channel, the preset strip and
/// the status bar. It lives for the whole run and owns the parameter model; the model
/// sends through it.
class TfmMain : public QMainWindow, public LUnitControlOwner
{
    Q_OBJECT
public:
    /// Builds every control, then runs FormCreate. prompts answers every question the
    /// window asks the user and must outlive the window.
    explicit TfmMain(Prompts& prompts, QWidget* parent = nullptr);
    ~TfmMain() override;

    /// The font the pages are laid out for: base at the design's small dialog size.
    static QFont designFont(QFont base);

    /// The window's component of that name, ignoring letter case, or nullptr.
    QObject* findControl(const QString& name) { return m_lookup.find(name); }
    /// As findControl(), cast to T.
    template <typename T> T* findControl(const QString& name) { return m_lookup.find<T>(name); }

    /// Where message boxes and file dialogs go.
    Prompts& prompts() const { return m_prompts; }

    /// The parameter model (exists from construction to destruction).
    LUnitControl& model() const { return *m_model; }

    /// The link to the unit, or nullptr while off-line.
    LCommProc* link() const;
    /// Closes and destroys the current link, if any, and makes a new, unopened one owned
    /// by the session.
    LCommProc& replaceLink();

    /// The port the next connection opens; empty until the COM window picks one.
    QString selectedComPort() const;
    /// Records the port the next connection opens.
    void setSelectedComPort(const QString& port);

    /// The COM window opened by Tools > COM Setup; set once at start-up.
    void setComWindow(TfmCom* window) { m_fmCom = window; }

    /// The text of status panel 0, 1 or 2 (panel 2 reads "OffLine" or "OnLine").
    QString statusPanelText(int panel) const;
    /// Sets the text of status panel 0, 1 or 2.
    void setStatusPanelText(int panel, const QString& text);
    /// The label that shows status panel 0, 1 or 2, or nullptr.
    QLabel* statusPanel(int panel) const;
    /// Shows the active preset's number ("F01", "U03") and name in the preset strip.
    void showActivePreset(const QString& number, const QString& name);
    /// The window's own widgets, for its builders and for tests that drive it as a user.
    MainWidgets& widgets() const { return *m_w; }

    // LUnitControlOwner
    void SendCommand(const LCmd& cmd, bool append) override;
    uint8_t UnitAddress() const override;
    bool IsUpdating() const override;
    /// An edit reached the model: the undo history notes it.
    void RecordEdited() override;
    /// The Edit menu's undo history and A/B slots.
    EditActions& editActions() const { return *m_editActions; }

    // ---- Device session: UnitSession does the work, MainSession.cpp wires it here ----
    /// The device session: link, scan, handshake, start-up chain, replies, pending work.
    UnitSession& unitSession() const { return *m_session; }
    /// The session's state beside the link: see UnitSession::state().
    DeviceSession& session();
    /// True while the start-up chain reads the unit's settings after connecting.
    bool readingUnitSettings() const;
    /// The preset side: preset, lock and progress windows, files and transfers.
    MainPresets& presets() const { return *m_presets; }
    /// A frame from the link, as the session's link owner receives it.
    void OnLinkFrame(const std::vector<uint8_t>& frame);
    /// A link error, as the session's link owner receives it.
    void OnLinkError(LinkError code, uint8_t detail);
    /// Connect button: connects while off-line, otherwise goes off-line.
    void bnConnectClick();
    /// Opens the selected port with a fresh link and starts looking for the unit.
    void Connect();
    /// Goes off-line: releases the unit and closes the link; nothing without a link.
    void Disconnect();
    /// Offers connecting, or greys it out when there is no port to connect to: the tool
    /// bar's button and the Unit menu's entry alike, so neither is left as the only way.
    void setConnectAvailable(bool available);
    /// True from an accepted unit until the session goes off-line.
    bool isOnLine() const;
    /// Sets the link's reply wait time; nothing without a link.
    void setReplyWaitTime(int milliseconds);
    /// Sets the controls from the model without sending.
    void RefreshFromModel();
    /// The unit refused (NAK) a step of a longer operation that is not a transfer: the
    /// operation stops where it stood, the user is told, and the session stays on-line.
    void abandonRefusedStep();
    /// A PRESET DATA reply: takes the chunk, then asks for the next or, after the last,
    /// refreshes the window.
    void OnPresetData(uint8_t source, const std::vector<uint8_t>& payload);

private:
    void createSession();
    void initSession();
    void attachReplies();
    void showOnLine(bool onLine);

    UnitSession* m_session = nullptr;
    StartUpProgress* m_progress = nullptr;
    MainPresets* m_presets = nullptr;
    EditActions* m_editActions = nullptr;

public:
    // ---- end of device session ----

    // ---- Parameter editing, refresh from the model, responses and curve editing: names
    //      kept on the window, forwarded to ParameterEditing (EditingForwarding.cpp) ----
    /// @name Parameter handlers. One serves every control of its kind; the binding row of
    /// Sender (the control that raised the event) names the channel and the partner controls,
    /// and a Sender bound to no parameter of the kind is ignored.
    ///@{
    void tbInAGainChange(QObject* Sender);
    void tbInAGainBackupChange(QObject* Sender);
    /// The limit up-downs' changing event: NewValue is the requested position, and the
    /// up-down ends wherever the handler leaves it.
    void udInALimitChangingEx(QObject* Sender, int NewValue);
    void udInALimitBackupChangingEx(QObject* Sender, int NewValue);
    void tbInADelayChange(QObject* Sender);
    void tbInAHpFreqChange(QObject* Sender);
    void tbOut3LpFreqChange(QObject* Sender);
    void tbInARvbHighCutChange(QObject* Sender);
    void tbInAGateChange(QObject* Sender);
    void peqInAPeqChange(QObject* Sender);
    void tbInAEchoDelayChange(QObject* Sender);
    void tbInAEchoRepeatChange(QObject* Sender);
    void tbInARvbGainChange(QObject* Sender);
    void tbInARvbPreDelayChange(QObject* Sender);
    void tbInAEffectBackupChange(QObject* Sender);
    void tbOut1BalChange(QObject* Sender);
    void tbOut3AgcChange(QObject* Sender);
    void cbOut3SyncClick(QObject* Sender);
    void cbCntMicBalClick(QObject* Sender);
    void rgMicFbtClick(QObject* Sender);
    void rgInSelectClick(QObject* Sender);
    void bKeyUpClick(QObject* Sender);
    void plInAMuteClick(QObject* Sender);
    ///@}

    /// @name Curve editing on the six response graphs; X and Y are relative to the graph.
    ///@{
    void fftInADrawMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                             int X, int Y);
    void fftInADrawMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void fftInADrawMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                           int X, int Y);
    ///@}

    /// @name Response curves of the graphs; a sender that is not a response graph is ignored.
    ///@{
    /// Recomputes every PEQ band of the graph's channel from its PEQ editor and redraws.
    void UpdatePeqResponse(QObject* graph);
    /// Rebuilds the channel's high-pass filter from the model and redraws.
    void UpdateHighPassResponse(QObject* graph);
    /// Rebuilds the channel's low-pass filter from the model and redraws.
    void UpdateLowPassResponse(QObject* graph);
    /// Fills a filter's cascade and handle slots of the channel's plot and places the handle;
    /// the caller redraws with DrawTotal.
    void BuildFilterResponse(bool isHighPass, int typeCode, double frequencyHz, int firstSlot,
                             int channel);
    /// Sums the channel's slots and hands the total to its graph.
    void DrawTotal(int channel);
    ///@}
    /// Sets bands 0.. of a channel as an import or a copy gives them: stores each with its
    /// bypass bit from bypass (cleared where bypass has no entry), sets the PEQ editor and the
    /// curve, then sends every band appended, so that on a busy line no band takes the place of the
    /// one before it.
    void ApplyPeqBands(int channel, const std::vector<PeqBand>& bands,
                       const std::vector<bool>& bypass = {});
    /// The response computation of channel 0..5, or nullptr.
    Plot* plot(int channel) const;
    /// The key shift the key buttons step from, -1 until it is first taken from the model.
    int keyWorkingValue() const;
    /// The binding table, handlers, refresh, curves and curve editing behind the names above.
    ParameterEditing& editing() const { return *m_editing; }

private:
    std::unique_ptr<ParameterEditing> m_editing;

public:
    // ---- end of parameter editing ----

    // ---- Level, reverb, phaser and About windows, view options, caption language and
    //      the Block page (AuxWindows.cpp, ViewOptions.cpp, Language.cpp, MainBlockPage.cpp) ----
    /// View > Level Display: shows the level meters.
    void LevelDisplayClick();
    /// Help > Reverb: shows the Reverb Setting window.
    void Reverb1Click();
    /// Help > Phaser: shows the Phaser Setting window.
    void Phaser1Click();
    /// Help > About: the About window, modal.
    void About1Click();
    /// The tool bar's help button: the About window, modal.
    void bnHelpClick();
    /// Tools > Language: switches every caption to the language the entry names.
    void LanguageClick();
    /// View > Status Bar: hides or shows the status bar, the window changing height with it.
    void StatusBar1Click();
    /// View > Tool Bar: hides or shows the tool bar; the pages and the preset strip move
    /// with it and the window changes height by the bar's.
    void ToolBar1Click();
    /// A channel page was shown: its tab is drawn highlighted.
    void tsPresetShow(QWidget* page);
    /// A channel page was hidden: its tab is drawn normally.
    void tsPresetHide(QWidget* page);
    /// Whether the tab of page is drawn highlighted.
    bool isTabHighlighted(const QWidget* page) const;
    /// A block label of the Block page: selects its channel, the channel label on lime.
    void ilbMicMuteClick(FlowLabel* sender);
    /// A channel label of the Block page: selects its channel, the label on grey.
    void ilbMicClick(FlowLabel* sender);
    /// The channel selected on the Block page, 0..6 (MIC at start).
    int blockChannel() const { return m_blockChannel; }

private:
    void createAuxiliaries();
    void attachViewOptions();
    void createSignalFlow();
    void applyStartCaptions();
    void selectBlockChannel(int channel, const QColor& fill);

    int m_blockChannel = 0;

public:
    // ---- end of auxiliary windows ----

public slots:
    /// File > Exit: closes the window, which ends the program.
    void ExitClick();
    /// Tools > COM Setup: the COM window, modal.
    void COMSetupClick();
    /// Hidden Clear button of the debug log.
    void bnClearClick();
    /// Help > Save Session Trace...: the newest frames of every session of this run, both
    /// directions, to a text file for a bug report.
    void SaveTraceClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();

    void createMenus();
    void addLockItem();
    /// The menu items and buttons of the preset side, connected to its handlers.
    void connectPresetCommands();
    void createToolBar();
    void createPages();
    QWidget* createPresetStrip();
    void createStatusBar();
    void createHiddenLog(QWidget* parent);
    void placeOnScreen();

    std::unique_ptr<MainWidgets> m_w;
    Prompts& m_prompts;
    ControlLookup m_lookup;
    std::unique_ptr<LUnitControl> m_model;
    TfmCom* m_fmCom = nullptr;
    QLabel* m_statusPanels[3] = {};
};
