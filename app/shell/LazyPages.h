#pragma once

#include <QObject>

#include <functional>
#include <vector>

class BindingTable;
class QTabWidget;
class QWidget;
class TfmMain;

/// The main window's pages that are built when first needed rather than with the window:
/// when their tab is first selected, when a name on them is looked up, or when their
/// channel's curve is asked for. A page built late is connected to its handlers, set from
/// the model and given the captions of the language shown, so it looks as it would have
/// had it been built at start; it is then kept for the run.
class LazyPages : public QObject
{
    Q_OBJECT
public:
    /// Builds the controls of one page and adds their rows to the binding table.
    using Builder = std::function<void(QWidget* page, BindingTable& table)>;

    /// Follows tabs' page changes; window must own tabs and outlive this.
    LazyPages(TfmMain& window, QTabWidget* tabs);

    /// Registers an empty page and what fills it; channel is the channel whose graph the
    /// page holds, or -1.
    void add(QWidget* page, Builder build, int channel = -1);
    /// Builds page if it is registered and not built yet; true when it was built now.
    bool ensure(QWidget* page);
    /// Builds the page holding the graph of channel, if it is not built yet.
    void ensureChannel(int channel);
    /// Builds the first page not built yet, in tab order; false when all are built.
    bool buildNext();
    /// Builds every page not built yet.
    void buildAll();
    /// Whether page is built (a page never registered counts as built).
    bool isBuilt(const QWidget* page) const;

    /// From now on a page built is connected to the handlers, set from the model and
    /// captioned; before, the window does that itself for what exists. Call once the window
    /// has done so.
    void followModel() { m_following = true; }

    /// The window's page set, or nullptr.
    static LazyPages* of(const TfmMain& window);

private:
    struct Entry
    {
        QWidget* page;
        Builder build;
        int channel;
        bool built;
    };

    void build(Entry& entry);
    void finish(QWidget* page);

    TfmMain& m_window;
    std::vector<Entry> m_entries;
    bool m_following = false;
};
