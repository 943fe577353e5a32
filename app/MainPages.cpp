#include "app/MainPages.h"
#include "app/Fmain.h"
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

    MainPages::buildGainPage(tsPreset, m_editing->bindings());
    MainPages::buildMusicPage(tsMusic, m_editing->bindings());
    MainPages::buildMicPage(tsMic, m_editing->bindings());
    MainPages::buildEffectPage(tsEffect, m_editing->bindings());
    MainPages::buildMainPage(tsMain, m_editing->bindings());
    MainPages::buildCenterPage(tsCenter, m_editing->bindings());
    MainPages::buildSubwooferPage(tsSubwoofer, m_editing->bindings());
}
