// View > Status Bar and View > Tool Bar, and the highlighted tab of the shown page.
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"

#include <QAction>
#include <QEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

constexpr int kStatusBarHeight = 30;

// Passes the show and hide events of the channel pages to the window's page handlers.
class PageVisibilityWatch : public QObject
{
public:
    explicit PageVisibilityWatch(TfmMain* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's QWidget destructor hides the pages after the TfmMain part is gone;
        // the cast then finds only a QWidget, so no handler runs on a destroyed window.
        auto* window = qobject_cast<TfmMain*>(parent());
        if (!window)
            return false;
        if (event->type() == QEvent::Show)
            window->tsPresetShow(static_cast<QWidget*>(watched));
        else if (event->type() == QEvent::Hide)
            window->tsPresetHide(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void TfmMain::attachViewOptions()
{
    // A checkable entry flips its own tick before it reports the choice; the handlers
    // decide from the tick as it was when the user chose, so put it back first.
    connect(m_w->StatusBar1, &QAction::triggered, this, [this](bool checked) {
        m_w->StatusBar1->setChecked(!checked);
        StatusBar1Click();
    });
    connect(m_w->ToolBar1, &QAction::triggered, this, [this](bool checked) {
        m_w->ToolBar1->setChecked(!checked);
        ToolBar1Click();
    });
    auto* watch = new PageVisibilityWatch(this);
    for (QWidget* page : {m_w->tsPreset, m_w->tsMusic, m_w->tsMic, m_w->tsEffect, m_w->tsMain,
                          m_w->tsCenter, m_w->tsSubwoofer})
        page->installEventFilter(watch);
}

void TfmMain::StatusBar1Click()
{
    const int height = m_w->StatusBar->height();
    if (m_w->StatusBar1->isChecked()) {
        m_w->StatusBar->hide();
        m_w->StatusBar1->setChecked(false);
        resize(width(), this->height() - height);
    } else {
        resize(width(), this->height() + height);
        m_w->StatusBar->setFixedHeight(kStatusBarHeight);
        m_w->StatusBar->show();
        m_w->StatusBar1->setChecked(true);
    }
}

void TfmMain::ToolBar1Click()
{
    // The window's layout moves the pages and the preset strip with the bar, so the
    // window only changes its height by the bar's.
    const int height = m_w->ToolBar->height();
    if (m_w->ToolBar1->isChecked()) {
        m_w->ToolBar->hide();
        m_w->ToolBar1->setChecked(false);
        resize(width(), this->height() - height);
        m_w->StatusBar->setFixedHeight(kStatusBarHeight);
    } else {
        resize(width(), this->height() + height);
        m_w->StatusBar->setFixedHeight(kStatusBarHeight);
        m_w->ToolBar->show();
        m_w->ToolBar1->setChecked(true);
    }
}

void TfmMain::tsPresetShow(QWidget* page)
{
    const int index = m_w->pcMenuTab->indexOf(page);
    if (index >= 0)
        m_w->pcMenuTab->tabBar()->setTabTextColor(index, palette().color(QPalette::Highlight));
}

void TfmMain::tsPresetHide(QWidget* page)
{
    const int index = m_w->pcMenuTab->indexOf(page);
    if (index >= 0)
        m_w->pcMenuTab->tabBar()->setTabTextColor(index, QColor());
}

bool TfmMain::isTabHighlighted(const QWidget* page) const
{
    const int index = m_w->pcMenuTab->indexOf(const_cast<QWidget*>(page));
    return index >= 0 && m_w->pcMenuTab->tabBar()->tabTextColor(index).isValid();
}
