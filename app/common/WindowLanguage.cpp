/*
 * Rewrites the visible texts of controls between English and Chinese through the text table's
 * lookups. It works on one control, on a window with all its descendant widgets, or on a
 * late-built window when Chinese is the current language.
 */
#include "app/common/WindowLanguage.h"

#include "controls/TextTranslator.h"
#include "controls/Texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {

QString inLanguage(const QString& text, bool chinese)
{
    return chinese ? ChineseOfMessage(text) : EnglishOfMessage(text);
}

} // namespace

void ShowInLanguage(QObject* control, bool chinese)
{
    // A menu's title lives on its menu action, so the action branch below rewrites it.
    if (auto* menu = qobject_cast<QMenu*>(control))
        control = menu->menuAction();
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(inLanguage(action->text(), chinese));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(inLanguage(label->text(), chinese));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(inLanguage(button->text(), chinese));
        button->setToolTip(inLanguage(button->toolTip(), chinese));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(inLanguage(group->title(), chinese));
    }
    // Checked apart from the chain above, so a top-level widget of any kind also gets its window
    // title rewritten.
    if (auto* widget = qobject_cast<QWidget*>(control); widget && widget->isWindow())
        widget->setWindowTitle(inLanguage(widget->windowTitle(), chinese));
}

void ShowWindowInLanguage(QWidget* window, bool chinese)
{
    ShowInLanguage(window, chinese);
    // findChildren searches recursively, so nested widgets are reached too.
    for (QWidget* part : window->findChildren<QWidget*>())
        ShowInLanguage(part, chinese);
}

void ShowInWindowLanguage(QWidget* small)
{
    // Its texts were made in English unless Chinese is shown.
    if (small && IsChineseLanguage())
        ShowWindowInLanguage(small, true);
}
