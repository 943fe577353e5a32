// Compare's sources on the unit itself: each saved user preset, offered while on-line and
// read from the unit when chosen, one reading at a time and never beside another operation.
#include "app/common/PresetNames.h"
#include "app/editing/CompareWindow.h"
#include "app/session/PresetHost.h"
#include "model/Lunitcontrol.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>

QString CompareWindow::unitPresetsState() const
{
    QString state = m_host.hasLink() ? QStringLiteral("on") : QStringLiteral("off");
    const SavedFlags& saved = m_host.model().savedFlags();
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        state += QLatin1Char('|');
        if (saved[std::size_t(k)])
            state += QLatin1Char('=') + m_host.listedName(k + Preset::kFirstUserPreset);
    }
    return state;
}

void CompareWindow::watchUnit()
{
    const QString state = unitPresetsState();
    if (state == m_unitState)
        return;
    const bool connected =
        state.startsWith(QLatin1String("on|")) && !m_unitState.startsWith(QLatin1String("on|"));
    m_unitState = state;
    // A new connection may be to another unit: what was read before is read again.
    if (connected)
        for (Source& source : m_sources)
            if (source.storedPreset != 0) {
                source.read = false;
                source.failure.clear();
            }
    rebuildItems();
    refresh();
}

int CompareWindow::unitPresetSource(int presetNumber)
{
    const auto found = std::find_if(m_sources.begin(), m_sources.end(), [&](const Source& s) {
        return s.storedPreset == presetNumber;
    });
    std::size_t index = std::size_t(found - m_sources.begin());
    if (found == m_sources.end()) {
        Source source;
        source.storedPreset = presetNumber;
        m_sources.push_back(source);
    }
    // Named as the preset lists name it, which may change while the window is up.
    const QString name = m_host.listedName(presetNumber);
    m_sources[index].label =
        PresetNames::Label(presetNumber) + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
    return int(index);
}

bool CompareWindow::chosenAreRead()
{
    for (int side = 0; side < 2; ++side) {
        const int index = std::max(0, chosen(side));
        const Source& source = m_sources[std::size_t(index)];
        if (source.storedPreset == 0 || source.read)
            continue;
        if (!source.failure.isEmpty())
            m_summary->setText(source.failure);
        else
            startReading(index);
        return false;
    }
    return true;
}

void CompareWindow::startReading(int index)
{
    const QString label = m_sources[std::size_t(index)].label;
    // One reading at a time: the end of the one under way looks at the choices again.
    if (m_readingSource >= 0) {
        m_summary->setText(
            tr("Reading %1 from the unit...").arg(m_sources[std::size_t(m_readingSource)].label));
        return;
    }
    m_readingSource = index;
    const QPointer<CompareWindow> self(this);
    const QString waitFor = m_host.readStoredPreset(
        m_sources[std::size_t(index)].storedPreset,
        [self, index](bool ok, const PresetImage& image, const QString& why) {
            // A window closed meanwhile has nobody to show the preset to.
            if (self)
                self->storedRead(index, ok, image, why);
        });
    if (!waitFor.isEmpty()) {
        m_readingSource = -1;
        m_summary->setText(tr("%1 Then %2 is read from the unit.").arg(waitFor, label));
        m_retry->start();
        return;
    }
    // A reading that could not start has already said why.
    if (m_readingSource == index)
        m_summary->setText(tr("Reading %1 from the unit...").arg(label));
}

void CompareWindow::storedRead(int index, bool ok, const PresetImage& image, const QString& why)
{
    m_readingSource = -1;
    Source& source = m_sources[std::size_t(index)];
    if (ok) {
        source.image = image;
        source.read = true;
        source.failure.clear();
    } else {
        source.failure = why.isEmpty() ? tr("%1 could not be read.").arg(source.label) : why;
    }
    refresh();
}
