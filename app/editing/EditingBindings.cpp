/*
 * Indexes the editor's widgets. BindingTable holds rows that tie a parameter and channel to a
 * control and its text boxes. It also holds, for each channel, a graph and PEQ editor, and keeps
 * the key buttons, key pipes, mute panel and key-number label. Rows of mirrored parameters are
 * linked to each other as they are added. A control's pointer maps to its row index, so a signal's
 * sender can be turned back into its row. BindingText writes and reads the text of a box that may
 * be a QLineEdit or a QLabel.
 */
#include "app/editing/EditingBindings.h"

#include "app/common/ControlLookup.h"
#include "controls/ClickPanel.h"
#include "controls/Mypeq.h"
#include "response/Lmyfftdraw.h"
#include "widgets/PipeIndicator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The pairs of rows that show one parameter on two pages.
constexpr std::pair<Param, Param> kTwins[] = {
    {Param::Gain, Param::GainMirror},
    {Param::Limit, Param::LimitMirror},
    {Param::Effect, Param::EffectMirror},
};

// Links one direction only, so a pair needs two calls; add makes both.
void linkTwin(Binding& row, const Binding& other)
{
    row.twin = other.control;
    row.twinBox = other.box;
}

} // namespace

void BindingTable::add(Binding entry)
{
    Q_ASSERT_X(entry.control, "BindingTable::add", "a row without its control");
    Q_ASSERT_X(!entry.text || entry.box, "BindingTable::add", "a row's text without its box");
    Q_ASSERT_X(!row(entry.param, entry.channel), "BindingTable::add", "a parameter bound twice");
    // The Tag is stored now so rowOf can later tell whether the control has been given a different
    // one.
    entry.tag = tagOf(entry.control);
    // For a mirrored parameter, any row already added for its partner on the same channel is
    // linked both ways. For example, adding GainMirror on channel 2 after Gain on channel 2 links
    // the two rows, whichever was added first.
    for (const auto& [first, second] : kTwins) {
        const Param partner =
            entry.param == first ? second : (entry.param == second ? first : entry.param);
        if (partner == entry.param)
            continue;
        for (Binding& other : m_rows)
            if (other.param == partner && other.channel == entry.channel) {
                linkTwin(entry, other);
                linkTwin(other, entry);
            }
    }
    // Stores an index rather than a pointer, so later growth of m_rows leaves the map valid. The
    // index equals the position the row takes at push_back.
    m_rowOfControl.insert(entry.control.data(), int(m_rows.size()));
    m_rows.push_back(std::move(entry));
}

void BindingTable::addSecondBox(Param param, int channel, QWidget* box)
{
    Q_ASSERT_X(box, "BindingTable::addSecondBox", "a missing second box");
    // Only the first row for the parameter and channel takes the box, and that row must already
    // have its second text.
    for (Binding& r : m_rows)
        if (r.param == param && r.channel == channel) {
            Q_ASSERT_X(r.secondText, "BindingTable::addSecondBox", "a second box without text");
            r.secondBox = box;
            return;
        }
    Q_ASSERT_X(false, "BindingTable::addSecondBox", "a second box for a row not yet added");
}

void BindingTable::addChannel(int channel, LMyFFTDraw* graph, TMyPEQ* peq)
{
    Q_ASSERT_X(channel >= 0 && channel < int(m_channels.size()) && graph && peq,
               "BindingTable::addChannel", "a channel without its graph or PEQ editor");
    // Besides the assertion, an out-of-range channel is ignored, so nothing is written outside the
    // array.
    if (channel >= 0 && channel < int(m_channels.size()))
        m_channels[std::size_t(channel)] = {graph, peq};
}

void BindingTable::addKeys(const std::array<QPushButton*, 3>& buttons,
                           const std::array<PipeIndicator*, 11>& pipes)
{
    // Keeps all 3 key buttons and all 11 key pipes, in the order given.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Q_ASSERT_X(buttons[i], "BindingTable::addKeys", "a missing key button");
        m_keyButtons[i] = buttons[i];
    }
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        Q_ASSERT_X(pipes[i], "BindingTable::addKeys", "a missing key pipe");
        m_pipes[i] = pipes[i];
    }
}

void BindingTable::addMute(ClickPanel* panel)
{
    Q_ASSERT_X(panel, "BindingTable::addMute", "a missing mute panel");
    m_mute = panel;
}

ClickPanel* BindingTable::mute() const
{
    return m_mute;
}

void BindingTable::addKeyNumber(QLabel* number)
{
    Q_ASSERT_X(number, "BindingTable::addKeyNumber", "a missing key number");
    m_keyNumber = number;
}

const Binding* BindingTable::row(Param param, int channel) const
{
    // Linear search that returns the first match, or null.
    for (const Binding& r : m_rows)
        if (r.param == param && r.channel == channel)
            return &r;
    return nullptr;
}

const Binding* BindingTable::rowOf(const QObject* sender, std::initializer_list<Param> params) const
{
    const auto it = m_rowOfControl.constFind(sender);
    if (!sender || it == m_rowOfControl.constEnd())
        return nullptr;
    const Binding& r = m_rows[std::size_t(*it)];
    // A control whose Tag was changed since is not the control its row describes, and must
    // not be taken for another channel's.
    if (r.control != sender || tagOf(sender) != r.tag)
        return nullptr;
    // Returns the row only if its parameter is one of those the caller accepts, and null
    // otherwise.
    for (Param p : params)
        if (p == r.param)
            return &r;
    return nullptr;
}

ChannelWidgets BindingTable::channel(int channel) const
{
    if (channel < 0 || channel >= int(m_channels.size()))
        return {};
    return m_channels[std::size_t(channel)];
}

int BindingTable::channelOfGraph(const QObject* sender) const
{
    // Returns the channel index whose graph is the sender, or -1 for a null or unregistered
    // sender.
    if (!sender)
        return -1;
    for (std::size_t c = 0; c < m_channels.size(); ++c)
        if (m_channels[c].graph == sender)
            return int(c);
    return -1;
}

PipeIndicator* BindingTable::pipe(int key) const
{
    // Returns null for a key outside 0 to 10.
    return key >= 0 && key < int(m_pipes.size()) ? m_pipes[std::size_t(key)].data() : nullptr;
}

QLabel* BindingTable::keyNumber() const
{
    return m_keyNumber.data();
}

namespace BindingText {

void set(QWidget* box, const QString& text)
{
    // A box that is neither a QLineEdit nor a QLabel is left unchanged.
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(box))
        label->setText(text);
}

QString of(const QWidget* box)
{
    // An empty string comes back for a null box or a widget of another type.
    if (const auto* edit = qobject_cast<const QLineEdit*>(box))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(box))
        return label->text();
    return QString();
}

} // namespace BindingText
