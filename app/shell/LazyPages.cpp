/*
 * Keeps a list of registered pages, each with a builder, a channel and a built flag, and builds
 * each page at most once when it is needed. A page is built when its tab becomes current, when it
 * is asked for by page or by channel, or one at a time in the order of add. Every build goes
 * through build, which marks the entry, runs the builder against the editing bindings and
 * recreates the plots. Once followModel has been called, build also connects handlers, refreshes
 * the page from the model and applies captions. Entries are never removed, so a page stays built
 * for the rest of the run.
 */
#include "app/shell/LazyPages.h"

#include "app/common/ControlLookup.h"
#include "app/editing/ParameterEditing.h"
#include "app/editing/RefreshSteps.h"
#include "app/shell/Fmain.h"
#include "controls/Captions.h"
#include "controls/Mypeq.h"
#include "controls/Texts.h"

#include <QLayout>
#include <QTabWidget>

LazyPages::LazyPages(TfmMain& window, QTabWidget* tabs) : QObject(&window), m_window(window)
{
    // For index -1 (no current tab), tabs->widget returns nullptr, so ensure matches no entry and
    // does nothing.
    connect(tabs, &QTabWidget::currentChanged, this,
            [this, tabs](int index) { ensure(tabs->widget(index)); });
}

void LazyPages::add(QWidget* page, Builder build, int channel)
{
    m_entries.push_back({page, std::move(build), channel, false});
}

bool LazyPages::ensure(QWidget* page)
{
    // Only the first entry for page that is not yet built is built. A page that is already built,
    // or was never added, returns false.
    for (Entry& entry : m_entries)
        if (entry.page == page && !entry.built) {
            build(entry);
            return true;
        }
    return false;
}

void LazyPages::ensureChannel(int channel)
{
    // Unlike ensure, this builds every unbuilt entry with that channel, so ensureChannel(-1)
    // builds all pages registered without a channel.
    for (Entry& entry : m_entries)
        if (entry.channel == channel && !entry.built)
            build(entry);
}

bool LazyPages::buildNext()
{
    for (Entry& entry : m_entries)
        if (!entry.built) {
            build(entry);
            return true;
        }
    return false;
}

void LazyPages::buildAll()
{
    while (buildNext()) {
    }
}

bool LazyPages::isBuilt(const QWidget* page) const
{
    // Returns the flag of the first entry for page. An unregistered page falls through to true, so
    // callers treat it as ready.
    for (const Entry& entry : m_entries)
        if (entry.page == page)
            return entry.built;
    return true;
}

LazyPages* LazyPages::of(const TfmMain& window)
{
    return window.findChild<LazyPages*>(QString(), Qt::FindDirectChildrenOnly);
}

void LazyPages::build(Entry& entry)
{
    // Marked first: whatever the build asks for must not build the page again.
    entry.built = true;
    ParameterEditing& editing = m_window.editing();
    entry.build(entry.page, editing.bindings());
    editing.createPlots();
    // Before followModel, a page built here is left for the window's own pass over the existing
    // pages.
    if (m_following)
        finish(entry.page);
    if (entry.page->isVisible()) {
        // Children made on a page already shown stay hidden until shown themselves.
        for (QWidget* child : entry.page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        if (QLayout* layout = entry.page->layout())
            layout->activate();
    }
}

void LazyPages::finish(QWidget* page)
{
    ParameterEditing& editing = m_window.editing();
    editing.connectHandlers();
    // Sets the new page's controls from the model before captions are applied, as on pages built
    // with the window.
    RefreshSteps::page(editing, page);
    // The captions of the language shown replace the design texts, as they did on the
    // pages built with the window.
    ControlLookup onPage(page, ControlLookup::Scan::Once);
    ApplyCaptions([&onPage](const QString& name) { return onPage.find(name); },
                  IsChineseLanguage());
    for (TMyPEQ* peq : page->findChildren<TMyPEQ*>())
        peq->ShowLanguage();
}
