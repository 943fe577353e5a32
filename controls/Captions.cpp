/*
 * Switches the main window's captions between languages. ApplyCaptions writes each table text
 * through SetCaption and records which actions received a text and which menus or menu bars hold
 * them. It then re-keys each container once, after every text is in place, so key choices see the
 * menu's final captions. SwitchLanguage decides the language from the Language entry's current
 * caption before applying.
 */
#include "controls/Captions.h"

#include "controls/AccessKeys.h"
#include "controls/ControlCaption.h"
#include "controls/Texts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// Text number of the word that the Language entry shows in English mode.
constexpr int kLanguageText = 30013;

// The menus and menu bars an entry sits in: access keys are unique within each of them.
void addContainersOf(QAction* action, QList<QWidget*>& containers)
{
    for (QObject* owner : action->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(owner);
        if ((qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) &&
            !containers.contains(widget))
            containers.append(widget);
    }
}

void rekey(QWidget* container, const QSet<QAction*>& captioned)
{
    const QList<QAction*> actions = container->actions();
    QStringList captions;
    QVector<bool> assign;
    for (QAction* action : actions) {
        // Separators get an empty caption so the caption and flag lists stay index-aligned with
        // the actions.
        captions.append(action->isSeparator() ? QString() : action->text());
        assign.append(captioned.contains(action));
    }
    const QStringList keyed = WithAccessKeys(captions, assign);
    for (int i = 0; i < actions.size(); ++i) {
        // Only assigned entries that actually gained a mark are rewritten; every other entry keeps
        // its text untouched.
        if (assign[i] && keyed[i] != captions[i])
            actions[i]->setText(keyed[i]);
    }
}

} // namespace

void ApplyCaptions(const ControlFinder& find, bool chinese)
{
    QSet<QAction*> captioned;
    QList<QWidget*> containers;
    for (const CaptionItem& item : CaptionTable()) {
        const QString text = LoadText(item.number, chinese);
        for (const char* name : item.controls) {
            QObject* control = find(QLatin1String(name));
            if (!SetCaption(control, text))
                continue;
            QAction* action = qobject_cast<QAction*>(control);
            // A menu's caption belongs to its menuAction, which is the entry its parent menu or
            // menu bar lists.
            if (auto* menu = qobject_cast<QMenu*>(control))
                action = menu->menuAction();
            if (action) {
                captioned.insert(action);
                addContainersOf(action, containers);
            }
        }
    }
    for (QWidget* container : containers)
        rekey(container, captioned);
}

bool LanguageChoiceIsChinese(const QString& languageCaption)
{
    return StripAccessKeys(languageCaption) == LoadText(kLanguageText, false);
}

bool SwitchLanguage(const ControlFinder& find)
{
    QObject* entry = find(QStringLiteral("Language"));
    // When there is no Language entry, the choice reads as English.
    const bool chinese = entry != nullptr && LanguageChoiceIsChinese(CaptionOf(entry));
    SetChineseLanguage(chinese);
    ApplyCaptions(find, chinese);
    return chinese;
}
