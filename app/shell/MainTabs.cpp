#include "app/common/ChannelNames.h"
#include "app/editing/ParameterEditing.h"
#include "app/pages/MainPages.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "app/shell/LazyPages.h"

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
    m_w->pcMenuTab = new QTabWidget(this);
    m_w->pcMenuTab->setObjectName(QStringLiteral("pcMenuTab"));
    m_w->tsPreset = addPage(m_w->pcMenuTab, "tsPreset", tr("Gain"));
    m_w->tsMusic = addPage(m_w->pcMenuTab, "tsMusic", tr("Music"));
    m_w->tsMic = addPage(m_w->pcMenuTab, "tsMic", tr("MIC"));
    m_w->tsEffect = addPage(m_w->pcMenuTab, "tsEffect", tr("Effect"));
    m_w->tsMain = addPage(m_w->pcMenuTab, "tsMain", tr("L/R"));
    m_w->tsCenter = addPage(m_w->pcMenuTab, "tsCenter", tr("Center"));
    m_w->tsSubwoofer = addPage(m_w->pcMenuTab, "tsSubwoofer", tr("Subwoofer"));
    m_w->tsBlock = addPage(m_w->pcMenuTab, "tsBlock", tr("Block"));
    // The signal-flow page is carried but never offered: no tab, and it cannot be selected.
    const int block = m_w->pcMenuTab->indexOf(m_w->tsBlock);
    m_w->pcMenuTab->setTabVisible(block, false);
    m_w->pcMenuTab->setTabEnabled(block, false);
    m_w->tsBlock->setEnabled(false);

    // The page shown first is built now; the others when first shown or needed.
    MainPages::buildGainPage(m_w->tsPreset, m_editing->bindings());
    auto* pages = new LazyPages(*this, m_w->pcMenuTab);
    pages->add(m_w->tsMusic, MainPages::buildMusicPage, InB);
    pages->add(m_w->tsMic, MainPages::buildMicPage, InA);
    pages->add(m_w->tsEffect, MainPages::buildEffectPage, Out4);
    pages->add(m_w->tsMain, MainPages::buildMainPage, Out1);
    pages->add(m_w->tsCenter, MainPages::buildCenterPage, Out2);
    pages->add(m_w->tsSubwoofer, MainPages::buildSubwooferPage, Out3);
    m_editing->setChannelDemand([pages](int channel) { pages->ensureChannel(channel); });
    // A name not found may be on a page not built yet.
    m_lookup.setMakeMore([pages] { return pages->buildNext(); });
}
