// The windows the main window opens from its menus and tool bar besides the preset, lock
// and COM windows: Level Display, Reverb and Phaser Setting, About; and the replies that
// feed the level meters.
#include "app/common/WindowLanguage.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fabout.h"
#include "app/shell/Fmain.h"
#include "app/shell/LazyPages.h"
#include "controls/Flevel.h"
#include "controls/Fphaser.h"
#include "controls/Freverb.h"
#include "link/Commands.h"

#include <QAction>
#include <QToolButton>

void TfmMain::createAuxiliaries()
{
    // The Block page is never offered: it is built only when something asks for it.
    if (LazyPages* pages = LazyPages::of(*this))
        pages->add(m_w->tsBlock, [this](QWidget*, BindingTable&) { createSignalFlow(); });
    else
        createSignalFlow();
    // Few runs open these windows: each is built on its first use, and kept from then on.
    m_w->fmLevel.setFactory([this] { return InWindowLanguage(new TfmLevel(*this, this)); });
    m_w->fmReverb.setFactory([this] { return InWindowLanguage(new TfmReverb(*this, this)); });
    m_w->fmPhaser.setFactory([this] { return InWindowLanguage(new TfmPhaser(*this, this)); });
    // The dispatcher drops a reply too short for nine readings before it gets here. Only an
    // open level window asks for readings, so a reply rarely has to build it.
    session().replies.attach(REPLY_LEVEL_SHOW,
                             [this](uint8_t, const std::vector<uint8_t>& payload) {
                                 m_w->fmLevel->ShowLevels(payload);
                             });

    connect(m_w->LevelDisplay, &QAction::triggered, this, &TfmMain::LevelDisplayClick);
    connect(m_w->Reverb1, &QAction::triggered, this, &TfmMain::Reverb1Click);
    connect(m_w->Phaser1, &QAction::triggered, this, &TfmMain::Phaser1Click);
    connect(m_w->About1, &QAction::triggered, this, &TfmMain::About1Click);
    connect(m_w->bnHelp, &QToolButton::clicked, this, &TfmMain::bnHelpClick);
    connect(m_w->Language, &QAction::triggered, this, &TfmMain::LanguageClick);
    attachViewOptions();
}

void TfmMain::LevelDisplayClick()
{
    m_w->fmLevel->show();
    m_w->fmLevel->raise();
}

void TfmMain::Reverb1Click()
{
    m_w->fmReverb->show();
    m_w->fmReverb->raise();
}

void TfmMain::Phaser1Click()
{
    m_w->fmPhaser->show();
    m_w->fmPhaser->raise();
}

void TfmMain::About1Click()
{
    TfmAbout about(this);
    about.exec();
}

void TfmMain::bnHelpClick()
{
    About1Click();
}
