/*
 * Builds the main window's fixed parts: the preset strip with its number and name boxes, Store and
 * Recall buttons and a mute panel, a status bar of three panels, a hidden log with its Clear
 * button, and the upload timer. The helpers in the anonymous namespace create each widget with a
 * parent, so the parent's object tree owns and deletes it. They also give it an object name by
 * which other code can look it up. Each create method keeps its widgets in TfmMain members that
 * later code reads and writes.
 */
#include "app/Fmain.h"
#include "controls/ClickPanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Adds a fixed-width text panel to the bar's normal area. Vertical centring is always added, so
// callers pass only the horizontal alignment. bevel chooses a sunken panel frame; without it the
// panel has no frame.
QLabel* makePanel(QStatusBar* bar, int width, Qt::Alignment align, const QString& text, bool bevel)
{
    auto* label = new QLabel(text, bar);
    label->setFixedWidth(width);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFrameStyle(bevel ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    bar->addWidget(label);
    return label;
}

// For boxes the program fills itself: read-only, so the user can see but not type, and fixed in
// width.
QLineEdit* makeReadOnlyEdit(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFixedWidth(width);
    return edit;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Configures the timer but does not start it; owner deletes it.
QTimer* makeTimer(QObject* owner, const char* name, int interval, bool singleShot)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(singleShot);
    return timer;
}

} // namespace

QWidget* TfmMain::createPresetStrip()
{
    ipPanelPreset = new QFrame(this);
    ipPanelPreset->setObjectName(QStringLiteral("ipPanelPreset"));
    ipPanelPreset->setFixedHeight(58);
    auto* strip = new QHBoxLayout(ipPanelPreset);
    strip->setContentsMargins(8, 2, 8, 4);

    gbPreset = new QGroupBox(tr("Preset"), ipPanelPreset);
    gbPreset->setObjectName(QStringLiteral("gbPreset"));
    auto* preset = new QHBoxLayout(gbPreset);
    preset->setContentsMargins(8, 2, 8, 4);
    preset->addWidget(makeLabel(gbPreset, "lPstNum", tr("Preset Number")));
    // Placeholder texts, shown until the window is refreshed from the model.
    edPresetNum = makeReadOnlyEdit(gbPreset, "edPresetNum", QStringLiteral("F01"), 48);
    preset->addWidget(edPresetNum);
    preset->addSpacing(12);
    preset->addWidget(makeLabel(gbPreset, "lPstName", tr("Preset Name")));
    edPreset = makeReadOnlyEdit(gbPreset, "edPreset", QStringLiteral("NORMAL"), 90);
    preset->addWidget(edPreset);
    preset->addSpacing(12);
    bStore = new QPushButton(tr("Store"), gbPreset);
    bStore->setObjectName(QStringLiteral("bStore"));
    bRecall = new QPushButton(tr("Recall"), gbPreset);
    bRecall->setObjectName(QStringLiteral("bRecall"));
    preset->addWidget(bStore);
    preset->addWidget(bRecall);
    strip->addWidget(gbPreset);

    // The doubled ampersand shows one literal '&' in the title instead of marking a shortcut key.
    gbMicMusicMute = new QGroupBox(tr(" MIC && MUSIC "), ipPanelPreset);
    gbMicMusicMute->setObjectName(QStringLiteral("gbMicMusicMute"));
    auto* mute = new QHBoxLayout(gbMicMusicMute);
    mute->setContentsMargins(8, 2, 8, 4);
    plInAMute = new ClickPanel(tr("Mute"), gbMicMusicMute);
    plInAMute->setObjectName(QStringLiteral("plInAMute"));
    plInAMute->setFixedSize(72, 24);
    setTag(plInAMute, 0);
    mute->addWidget(plInAMute);
    strip->addWidget(gbMicMusicMute);
    // The stretch keeps both group boxes packed at the left of the strip.
    strip->addStretch(1);
    return ipPanelPreset;
}

void TfmMain::createStatusBar()
{
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(30);
    StatusBar->setSizeGripEnabled(false);
    // Panel 0 carries the hint, panel 1 a fixed caption and panel 2 the link state, which starts
    // at OffLine. Other code reaches them by these indices, so the order matters.
    m_statusPanels[0] =
        makePanel(StatusBar, 650, Qt::AlignLeft,
                  tr("Every change is sent to the unit while on-line; off-line it edits "
                     "the preset only."),
                  false);
    m_statusPanels[1] = makePanel(StatusBar, 60, Qt::AlignHCenter, tr("Status: "), true);
    m_statusPanels[2] = makePanel(StatusBar, 50, Qt::AlignHCenter, tr("OffLine"), true);
    setStatusBar(StatusBar);
}

void TfmMain::createHiddenLog(QWidget* parent)
{
    Memo = new QPlainTextEdit(parent);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    // Created hidden, and nothing here shows it.
    Memo->setVisible(false);
    bnClear = new QPushButton(tr("Clear"), parent);
    bnClear->setObjectName(QStringLiteral("bnClear"));
    bnClear->setVisible(false);
    connect(bnClear, &QPushButton::clicked, this, &TfmMain::bnClearClick);
}

void TfmMain::createTimers()
{
    // 300 ms and repeating; no slot is connected and the timer is not started here.
    tmUpload = makeTimer(this, "tmUpload", 300, false);
}
