#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

/// The Tag of a control: a dynamic int property that handlers shared by many controls read
/// to tell which channel or item raised an event. Controls without one report 0.
int tagOf(const QObject* object);
/// Gives a control its Tag.
void setTag(QObject* object, int tag);

/// Finds a window's components by name, ignoring letter case, for whatever names a control
/// rather than holding it (captions, reports, tests); the editing handlers hold theirs in the
/// binding table. Names are cached after the first search; a miss, a destroyed entry or a
/// renamed entry rescans the window once. Parts of the window made on first use are made
/// for a name the scan does not find, one at a time, until it turns up.
class ControlLookup
{
public:
    /// When the descendants are scanned again.
    enum class Scan
    {
        OnMiss, //!< whenever a name is not found: for a lookup that lives with the window
        Once,   //!< only at the first lookup: for many names looked up at one moment
    };

    /// Looks among every descendant of root; root must outlive the lookup.
    explicit ControlLookup(QObject* root, Scan scan = Scan::OnMiss);

    /// The first descendant whose objectName equals name ignoring case, or nullptr.
    QObject* find(const QString& name);

    /// As find(), cast to T; nullptr when missing or of another kind.
    template <typename T> T* find(const QString& name) { return qobject_cast<T*>(find(name)); }

    /// What makes the next part of the window not yet made, for a name not found: returns
    /// false once everything exists.
    using MakeMore = std::function<bool()>;
    /// Sets how a miss makes more of the window; without it a miss is final.
    void setMakeMore(MakeMore makeMore) { m_makeMore = std::move(makeMore); }

    /// Drops the cache; the next lookup rescans.
    void invalidate()
    {
        m_cache.clear();
        m_scanned = false;
    }

private:
    QObject* cached(const QString& key, const QString& name) const;
    void rescan();

    QObject* m_root;
    Scan m_scan;
    bool m_scanned = false;
    MakeMore m_makeMore;
    QHash<QString, QPointer<QObject>> m_cache;
};
