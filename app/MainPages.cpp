#include "app/MainPages.h"
#include "app/ChannelNames.h"
#include "app/Fmain.h"
#include "app/LazyPages.h"
#include "app/ParameterEditing.h"

#include <QTabWidget>

namespace {

QWidget* addPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, caption);
    return page;
}

} // namespace

void TfmMain::createPages()
{
    pcMenuTab = new QTabWidget(this);
    pcMenuTab->setObjectName(QStringLiteral("pcMenuTab"));
    tsPreset = addPage(pcMenuTab, "tsPreset", tr("Gain"));
    tsMusic = addPage(pcMenuTab, "tsMusic", tr("Music"));
    tsMic = addPage(pcMenuTab, "tsMic", tr("MIC"));
    tsEffect = addPage(pcMenuTab, "tsEffect", tr("Effect"));
    tsMain = addPage(pcMenuTab, "tsMain", tr("L/R"));
    tsCenter = addPage(pcMenuTab, "tsCenter", tr("Center"));
    tsSubwoofer = addPage(pcMenuTab, "tsSubwoofer", tr("Subwoofer"));
    tsBlock = addPage(pcMenuTab, "tsBlock", tr("Block"));
    // The signal-flow page is carried but never offered: no tab, and it cannot be selected.
    const int block = pcMenuTab->indexOf(tsBlock);
    pcMenuTab->setTabVisible(block, false);
    pcMenuTab->setTabEnabled(block, false);
    tsBlock->setEnabled(false);

    // The page shown first is built now; the others when first shown or needed.
    MainPages::buildGainPage(tsPreset, m_editing->bindings());
    auto* pages = new LazyPages(*this, pcMenuTab);
    pages->add(tsMusic, MainPages::buildMusicPage, InB);
    pages->add(tsMic, MainPages::buildMicPage, InA);
    pages->add(tsEffect, MainPages::buildEffectPage, Out4);
    pages->add(tsMain, MainPages::buildMainPage, Out1);
    pages->add(tsCenter, MainPages::buildCenterPage, Out2);
    pages->add(tsSubwoofer, MainPages::buildSubwooferPage, Out3);
    m_editing->setChannelDemand([pages](int channel) { pages->ensureChannel(channel); });
    // A name not found may be on a page not built yet.
    m_lookup.setMakeMore([pages] { return pages->buildNext(); });
}
