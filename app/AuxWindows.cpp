// The windows the main window opens from its menus and tool bar besides the preset, lock
// and COM windows: Level Display, Reverb and Phaser Setting, About; and the replies that
// feed the level meters.
#include "app/Fabout.h"
#include "app/Fmain.h"
#include "app/LazyPages.h"
#include "app/WindowLanguage.h"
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
        pages->add(tsBlock, [this](QWidget*, BindingTable&) { createSignalFlow(); });
    else
        createSignalFlow();
    // Few runs open these windows: each is built on its first use, and kept from then on.
    fmLevel.setFactory([this] { return InWindowLanguage(new TfmLevel(*this, this)); });
    fmReverb.setFactory([this] { return InWindowLanguage(new TfmReverb(*this, this)); });
    fmPhaser.setFactory([this] { return InWindowLanguage(new TfmPhaser(*this, this)); });
    // The dispatcher drops a reply too short for nine readings before it gets here. Only an
    // open level window asks for readings, so a reply rarely has to build it.
    session().replies.attach(
        REPLY_LEVEL_SHOW,
        [this](uint8_t, const std::vector<uint8_t>& payload) { fmLevel->ShowLevels(payload); });

    connect(LevelDisplay, &QAction::triggered, this, &TfmMain::LevelDisplayClick);
    connect(Reverb1, &QAction::triggered, this, &TfmMain::Reverb1Click);
    connect(Phaser1, &QAction::triggered, this, &TfmMain::Phaser1Click);
    connect(About1, &QAction::triggered, this, &TfmMain::About1Click);
    connect(bnHelp, &QToolButton::clicked, this, &TfmMain::bnHelpClick);
    connect(Language, &QAction::triggered, this, &TfmMain::LanguageClick);
    attachViewOptions();
}

void TfmMain::LevelDisplayClick()
{
    fmLevel->show();
    fmLevel->raise();
}

void TfmMain::Reverb1Click()
{
    fmReverb->show();
    fmReverb->raise();
}

void TfmMain::Phaser1Click()
{
    fmPhaser->show();
    fmPhaser->raise();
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
