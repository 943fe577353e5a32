/*
 * Builds the fixed parts of the main window around its pages. These are the preset strip
 * (read-only preset number and name, Store and Recall buttons, and the MIC and MUSIC mute panel),
 * the three-panel status bar, and a hidden debug log with its clear button. Widgets are stored in
 * MainWidgets and given object names, so later code can find them by name. Panel 0 carries
 * notices, panel 1 the "Status:" label and panel 2 the on-line word.
 */
#include "app/editing/ParameterEditing.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "controls/ClickPanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

QLabel* makePanel(QStatusBar* bar, int width, Qt::Alignment align, const QString& text, bool bevel)
{
    // Panels are fixed-width labels added left to right in call order, so the order of calls in
    // createStatusBar fixes indices 0 to 2. Vertical centring is always added to align.
    auto* label = new QLabel(text, bar);
    label->setFixedWidth(width);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFrameStyle(bevel ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    bar->addWidget(label);
    return label;
}

QLineEdit* makeReadOnlyEdit(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    // Read-only, because the text is set only from code, through showActivePreset.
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

} // namespace

QWidget* TfmMain::createPresetStrip()
{
    m_w->ipPanelPreset = new QFrame(this);
    m_w->ipPanelPreset->setObjectName(QStringLiteral("ipPanelPreset"));
    m_w->ipPanelPreset->setFixedHeight(58);
    auto* strip = new QHBoxLayout(m_w->ipPanelPreset);
    strip->setContentsMargins(8, 2, 8, 4);

    m_w->gbPreset = new QGroupBox(tr("Preset"), m_w->ipPanelPreset);
    m_w->gbPreset->setObjectName(QStringLiteral("gbPreset"));
    auto* preset = new QHBoxLayout(m_w->gbPreset);
    preset->setContentsMargins(8, 2, 8, 4);
    preset->addWidget(makeLabel(m_w->gbPreset, "lPstNum", tr("Preset Number")));
    // "F01" and "NORMAL" show until showActivePreset replaces them.
    m_w->edPresetNum = makeReadOnlyEdit(m_w->gbPreset, "edPresetNum", QStringLiteral("F01"), 48);
    preset->addWidget(m_w->edPresetNum);
    preset->addSpacing(12);
    preset->addWidget(makeLabel(m_w->gbPreset, "lPstName", tr("Preset Name")));
    m_w->edPreset = makeReadOnlyEdit(m_w->gbPreset, "edPreset", QStringLiteral("NORMAL"), 90);
    preset->addWidget(m_w->edPreset);
    preset->addSpacing(12);
    m_w->bStore = new QPushButton(tr("Store"), m_w->gbPreset);
    m_w->bStore->setObjectName(QStringLiteral("bStore"));
    m_w->bRecall = new QPushButton(tr("Recall"), m_w->gbPreset);
    m_w->bRecall->setObjectName(QStringLiteral("bRecall"));
    preset->addWidget(m_w->bStore);
    preset->addWidget(m_w->bRecall);
    strip->addWidget(m_w->gbPreset);

    // The doubled && shows one ampersand instead of marking an access key.
    m_w->gbMicMusicMute = new QGroupBox(tr(" MIC && MUSIC "), m_w->ipPanelPreset);
    m_w->gbMicMusicMute->setObjectName(QStringLiteral("gbMicMusicMute"));
    auto* mute = new QHBoxLayout(m_w->gbMicMusicMute);
    mute->setContentsMargins(8, 2, 8, 4);
    m_w->plInAMute = new ClickPanel(tr("Mute"), m_w->gbMicMusicMute);
    m_w->plInAMute->setObjectName(QStringLiteral("plInAMute"));
    m_w->plInAMute->setFixedSize(72, 24);
    // The tag is set before addMute registers the panel with the editing bindings, so m_editing
    // must exist before the strip is built.
    setTag(m_w->plInAMute, 0);
    m_editing->bindings().addMute(m_w->plInAMute);
    mute->addWidget(m_w->plInAMute);
    strip->addWidget(m_w->gbMicMusicMute);
    // The stretch keeps both groups packed at the left of the strip.
    strip->addStretch(1);
    return m_w->ipPanelPreset;
}

void TfmMain::showActivePreset(const QString& number, const QString& name)
{
    m_w->edPresetNum->setText(number);
    m_w->edPreset->setText(name);
}

void TfmMain::createStatusBar()
{
    m_w->StatusBar = new QStatusBar(this);
    m_w->StatusBar->setObjectName(QStringLiteral("StatusBar"));
    m_w->StatusBar->setFixedHeight(30);
    m_w->StatusBar->setSizeGripEnabled(false);
    // At 650 wide, this panel holds the notices. initSession also reads its starting text as the
    // session's idle notice.
    m_statusPanels[0] =
        makePanel(m_w->StatusBar, 650, Qt::AlignLeft,
                  tr("Every change is sent to the unit while on-line; off-line it edits "
                     "the preset only."),
                  false);
    m_statusPanels[1] = makePanel(m_w->StatusBar, 60, Qt::AlignHCenter, tr("Status: "), true);
    // This starts as OffLine. showOnLine overwrites the word and recolours the bar.
    m_statusPanels[2] = makePanel(m_w->StatusBar, 50, Qt::AlignHCenter, tr("OffLine"), true);
    setStatusBar(m_w->StatusBar);
}

void TfmMain::createHiddenLog(QWidget* parent)
{
    // Memo and Clear are created hidden. initSession caps Memo's line count and appends each
    // logged frame to it.
    m_w->Memo = new QPlainTextEdit(parent);
    m_w->Memo->setObjectName(QStringLiteral("Memo"));
    m_w->Memo->setReadOnly(true);
    m_w->Memo->setVisible(false);
    m_w->bnClear = new QPushButton(tr("Clear"), parent);
    m_w->bnClear->setObjectName(QStringLiteral("bnClear"));
    m_w->bnClear->setVisible(false);
    connect(m_w->bnClear, &QPushButton::clicked, this, &TfmMain::bnClearClick);
}
