#pragma once

#include "app/common/RadioGroup.h"
#include "controls/Mypeq.h"

#include <QGroupBox>
#include <QList>
#include <QRect>
#include <QWidget>

/// The named controls on a page; group boxes that only frame other controls are looked into.
inline void CollectPageControls(QWidget* parent, QList<QWidget*>& out)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool frame = qobject_cast<QGroupBox*>(child) && !qobject_cast<TMyPEQ*>(child) &&
                           !qobject_cast<RadioGroup*>(child);
        if (frame)
            CollectPageControls(child, out);
        else if (!child->objectName().isEmpty())
            out << child;
    }
}

/// Where control sits on page.
inline QRect OnPage(const QWidget* control, const QWidget* page)
{
    return QRect(control->mapTo(page, QPoint(0, 0)), control->size());
}
