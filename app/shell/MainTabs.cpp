#include "app/editing/ParameterEditing.h"
#include "app/pages/MainPages.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"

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

    MainPages::buildGainPage(m_w->tsPreset, m_editing->bindings());
    MainPages::buildMusicPage(m_w->tsMusic, m_editing->bindings());
    MainPages::buildMicPage(m_w->tsMic, m_editing->bindings());
    MainPages::buildEffectPage(m_w->tsEffect, m_editing->bindings());
    MainPages::buildMainPage(m_w->tsMain, m_editing->bindings());
    MainPages::buildCenterPage(m_w->tsCenter, m_editing->bindings());
    MainPages::buildSubwooferPage(m_w->tsSubwoofer, m_editing->bindings());
}
