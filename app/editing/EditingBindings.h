#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class ClickPanel;
class LMyFFTDraw;
class LUnitControl;
class PipeIndicator;
class QLabel;
class QPushButton;
class TMyPEQ;

/// The parameters of the main window's pages, one binding row each per channel that has it.
enum class Param
{
    Gain,
    GainMirror, //!< the channel gain's twin on the "Gain" page
    Limit,
    LimitMirror,
    Delay,
    HighPass,
    LowPass,
    HighCut,
    Gate,
    EchoDelay,
    EchoRepeat,
    EchoDouble,
    EchoLevel,
    ReverbLevel,
    ReverbPreDelay,
    ReverbTime,
    ReverbStereo,
    ReverbExciter,
    Effect,
    EffectMirror,
    Balance,
    Agc,
    Sync,
    MicEffect,
    Fbt,
    InputSelect,
};

/// Which response curve a parameter's control moves, if any.
enum class CurvePart
{
    None,
    HighPass,
    LowPass,
};

/// Text shown for a control position.
using PositionText = std::function<std::string(int position)>;
/// Stores a control position in the model (which sends it unless the window is updating).
using ModelSetter = std::function<void(LUnitControl& model, int position)>;
/// The highest-allowed position the model leaves a control (an input gain stays at or below
/// its limit); returns the position unchanged when it is allowed.
using PositionHold = std::function<int(const LUnitControl& model, int position)>;

/// One parameter control and everything its change touches. Built with the page, so the
/// handlers never look a partner up by name.
struct Binding
{
    Param param;
    int channel = 0;           //!< channel index the row edits
    int tag = 0;               //!< the control's Tag when the row was made
    QPointer<QWidget> control; //!< track bar, up-down, check box or radio group
    QPointer<QWidget> box;     //!< value box (or caption label) the text goes to, if any
    QPointer<QWidget> secondBox;
    QPointer<QWidget> twin; //!< the same parameter's control on the other page, if any
    QPointer<QWidget> twinBox;
    PositionText text;       //!< text of box
    PositionText secondText; //!< text of secondBox
    ModelSetter store;
    PositionHold hold;
    CurvePart curve = CurvePart::None;
    bool sendsEcho = false; //!< the echo values go out together once stored
};

/// The widgets of one channel that are not a single parameter.
struct ChannelWidgets
{
    QPointer<LMyFFTDraw> graph;
    QPointer<TMyPEQ> peq;
};

/// The binding table of the main window: filled by the page builders as they create the
/// controls, read by the editing handlers, the refresh and the curve editing.
class BindingTable
{
public:
    /// Adds a row. Every control the row names must exist: a missing one is a mistake in a
    /// page builder.
    void add(Binding row);
    /// Gives an existing row its second value box (the delay's distance) and that box's text.
    void addSecondBox(Param param, int channel, QWidget* box);
    /// Registers a channel's response graph and PEQ editor.
    void addChannel(int channel, LMyFFTDraw* graph, TMyPEQ* peq);
    /// Registers the key buttons (up, normal, down) and the eleven key pipes.
    void addKeys(const std::array<QPushButton*, 3>& buttons,
                 const std::array<PipeIndicator*, 11>& pipes);
    /// Registers the MIC & MUSIC mute panel of the preset strip.
    void addMute(ClickPanel* panel);
    /// Registers the label that shows the key shift as a number beside the pipes.
    void addKeyNumber(QLabel* number);

    /// The row of a parameter of a channel, or nullptr when that channel has none.
    const Binding* row(Param param, int channel) const;
    /// The row of a control of one of the parameters, or nullptr when sender is no such
    /// control or its Tag no longer names the row it was built for.
    const Binding* rowOf(const QObject* sender, std::initializer_list<Param> params) const;
    /// Every row, in the order the pages were built.
    const std::vector<Binding>& rows() const { return m_rows; }

    /// The graph and PEQ editor of channel 0..5 (both null for another value).
    ChannelWidgets channel(int channel) const;
    /// The channel whose response graph sender is, or -1.
    int channelOfGraph(const QObject* sender) const;

    /// Key buttons by their Tag (0 up, 1 normal, 2 down) and the pipes by key value.
    const std::array<QPointer<QPushButton>, 3>& keyButtons() const { return m_keyButtons; }
    PipeIndicator* pipe(int key) const;
    /// The mute panel, or nullptr before the preset strip is built.
    ClickPanel* mute() const;
    /// The key shift's number label, or nullptr.
    QLabel* keyNumber() const;

private:
    std::vector<Binding> m_rows;
    QHash<const QObject*, int> m_rowOfControl;
    std::array<ChannelWidgets, 6> m_channels;
    std::array<QPointer<QPushButton>, 3> m_keyButtons;
    std::array<QPointer<PipeIndicator>, 11> m_pipes;
    QPointer<ClickPanel> m_mute;
    QPointer<QLabel> m_keyNumber;
};

/// Text helpers for the value boxes, which may be edit boxes or caption labels.
namespace BindingText {
/// Writes text into a value box or label; nothing for a destroyed one.
void set(QWidget* box, const QString& text);
/// The text of a value box or label.
QString of(const QWidget* box);
} // namespace BindingText
