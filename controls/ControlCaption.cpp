/*
 * Writes and reads a control's caption by its kind, checked in the same order in both SetCaption
 * and CaptionOf. The order is action, menu, tab page, button, group box, label, and then a
 * writable QString "Caption" or "Title" property found through the meta-object.
 */
#include "controls/ControlCaption.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMetaProperty>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>

namespace {

// The names are tried in this order, so a control that has both properties takes "Caption".
const char* const kCaptionProperties[] = {"Caption", "Title"};

// A page of a tab widget sits in the tab widget's internal stack.
QTabWidget* tabWidgetOf(const QWidget* page)
{
    // A tab page's parent must be a QStackedWidget whose parent is a QTabWidget that lists the
    // page. A plain stacked page, or a widget placed inside a page, is not treated as a tab.
    const QWidget* stack = qobject_cast<const QStackedWidget*>(page->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(const_cast<QWidget*>(page)) >= 0 ? tabs : nullptr;
}

QString literalAmpersands(QString text)
{
    // For example, "A&&B" becomes "A&B", while a single '&' is left in place.
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

const char* captionPropertyOf(const QObject* control)
{
    const QMetaObject* meta = control->metaObject();
    for (const char* name : kCaptionProperties) {
        // An index of -1 means the property is absent. A read-only or non-string property with the
        // same name is skipped as well.
        const int index = meta->indexOfProperty(name);
        if (index >= 0 && meta->property(index).isWritable() &&
            meta->property(index).metaType().id() == QMetaType::QString)
            return name;
    }
    return nullptr;
}

} // namespace

bool SetCaption(QObject* control, const QString& text)
{
    if (control == nullptr)
        return false;
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
    } else if (auto* widget = qobject_cast<QWidget*>(control); widget && tabWidgetOf(widget)) {
        QTabWidget* tabs = tabWidgetOf(widget);
        tabs->setTabText(tabs->indexOf(widget), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label draws '&' as a mark only when it has a buddy to pass the focus to.
        label->setText(label->buddy() ? text : literalAmpersands(text));
    } else if (const char* property = captionPropertyOf(control)) {
        // Property captions are treated like literal text, so "&&" is collapsed as it is for a
        // label without a buddy.
        control->setProperty(property, literalAmpersands(text));
    } else {
        // Returning false makes ApplyCaptions skip the control and not record it for access keys.
        return false;
    }
    return true;
}

QString CaptionOf(const QObject* control)
{
    if (control == nullptr)
        return QString();
    if (auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    if (auto* menu = qobject_cast<const QMenu*>(control))
        return menu->title();
    if (auto* widget = qobject_cast<const QWidget*>(control)) {
        if (QTabWidget* tabs = tabWidgetOf(widget))
            return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(widget)));
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    // Returns the stored text, so a label without a buddy reads back with "&&" already collapsed
    // to "&".
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const char* property = captionPropertyOf(control))
        return control->property(property).toString();
    return QString();
}
