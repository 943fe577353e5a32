/*
 * Keeps a case-insensitive cache from name to descendant of a root, plus the Tag property read and
 * written on controls. find tries the cache, rescans on a miss (with Scan::Once only before the
 * first scan), then asks the make-more callback for further parts, rescanning after each, until
 * the name appears or nothing more can be made. Entries are QPointers, so a destroyed control
 * reads as a miss.
 */
#include "app/common/ControlLookup.h"

#include <QVariant>

namespace {
const char* const kTagProperty = "Tag";
}

int tagOf(const QObject* object)
{
    // A null object, or one without the property, reads as 0, since an invalid variant converts to
    // 0.
    return object ? object->property(kTagProperty).toInt() : 0;
}

void setTag(QObject* object, int tag)
{
    if (object)
        object->setProperty(kTagProperty, tag);
}

ControlLookup::ControlLookup(QObject* root, Scan scan) : m_root(root), m_scan(scan)
{}

QObject* ControlLookup::find(const QString& name)
{
    if (name.isEmpty() || !m_root)
        return nullptr;
    const QString key = name.toLower();
    if (QObject* hit = cached(key, name))
        return hit;
    // With Scan::Once, after the first scan a miss goes straight to making more of the window.
    if (m_scan == Scan::OnMiss || !m_scanned) {
        rescan();
        if (QObject* hit = cached(key, name))
            return hit;
    }
    // Each part made is followed by a full rescan; the loop ends when the callback returns false.
    while (m_makeMore && m_makeMore()) {
        rescan();
        if (QObject* hit = cached(key, name))
            return hit;
    }
    return nullptr;
}

QObject* ControlLookup::cached(const QString& key, const QString& name) const
{
    const auto it = m_cache.constFind(key);
    // isNull is true once the cached control has been destroyed.
    if (it == m_cache.constEnd() || it->isNull())
        return nullptr;
    QObject* object = it->data();
    // A control renamed since the scan must not answer to its old name.
    if (object->objectName().compare(name, Qt::CaseInsensitive) != 0)
        return nullptr;
    return object;
}

void ControlLookup::rescan()
{
    // Clearing first drops the entries of controls destroyed since the last scan.
    m_cache.clear();
    m_scanned = true;
    const auto all = m_root->findChildren<QObject*>();
    for (QObject* object : all) {
        const QString name = object->objectName();
        if (name.isEmpty())
            continue;
        // Depth-first order: the first holder of a name keeps it, as a search would find it.
        const QString key = name.toLower();
        if (!m_cache.contains(key))
            m_cache.insert(key, object);
    }
}
