// The caption language of the main window: English at creation, switched by the Language
// entry of the Tools menu. Besides the captions of the table, the texts the window made
// itself (menu entries added since, tool-bar tips, the status bar, the PEQ editors' headers)
// and those of its small windows follow the switch, and texts made from then on (messages,
// the filter, copy and report windows) come in the chosen language.
#include "app/common/ControlLookup.h"
#include "app/common/WindowLanguage.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "controls/Captions.h"
#include "controls/ControlCaption.h"
#include "controls/Mypeq.h"
#include "controls/TextTranslator.h"
#include "controls/Texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QChildEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include <memory>

namespace {

// One scan of what exists serves a whole pass over the names; pages built later take the
// captions of the language shown then.
ControlFinder finderOf(TfmMain* window)
{
    auto lookup = std::make_shared<ControlLookup>(window, ControlLookup::Scan::Once);
    return [lookup](const QString& name) { return lookup->find(name); };
}

// Menu entries and tool-bar buttons of the window whose texts the caption table leaves alone.
constexpr const char* kOwnTexts[] = {
    "ImportFilters", "ExportFilters", "CopyPeq",    "ExportCurve", "ExportReport", "RestoreBackup",
    "Unit",          "ConnectItem",   "RecallItem", "StoreItem",   "SettingsItem", "SaveTrace",
    "bnSave",        "bnOpen",        "bnConnect",  "bnHelp",      "bnClear",      "Edit",
    "SwitchAB",      "CompareItem",   "bnAB"};

// The main window's small windows made after a switch, or given new texts before they are
// shown again, appear in the language shown at the time.
class LanguageWatch : public QObject
{
public:
    static constexpr char kName[] = "languageWatch";

    explicit LanguageWatch(QWidget* window) : QObject(window)
    {
        setObjectName(QLatin1String(kName));
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->installEventFilter(this);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched == parent()) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        } else if (event->type() == QEvent::Show && IsChineseLanguage() && watched != parent()) {
            if (auto* small = qobject_cast<QWidget*>(watched); small && small->isWindow())
                ShowWindowInLanguage(small, true);
        }
        return false;
    }
};

// Everything of the window outside the caption table that follows the language.
void showOwnTextsIn(TfmMain& window, bool chinese)
{
    const ControlFinder find = finderOf(&window);
    for (const char* name : kOwnTexts) {
        if (QObject* control = find(QLatin1String(name)))
            ShowInLanguage(control, chinese);
    }
    for (int panel = 0; panel < 3; ++panel)
        ShowInLanguage(window.statusPanel(panel), chinese);
    for (TMyPEQ* peq : window.findChildren<TMyPEQ*>())
        peq->ShowLanguage();
    // The small windows made once at start-up, with everything on them.
    for (QWidget* small : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (small->isWindow())
            ShowWindowInLanguage(small, chinese);
    }
}

} // namespace

void TfmMain::applyStartCaptions()
{
    // Every window starts in English, whatever an earlier window of the process chose. Its
    // own texts were made in the language shown while it was built: only Chinese ones need
    // rewriting, and looking every text up costs a good part of the start-up.
    const bool madeInChinese = IsChineseLanguage();
    SetChineseLanguage(false);
    if (!findChild<QObject*>(QLatin1String(LanguageWatch::kName), Qt::FindDirectChildrenOnly))
        new LanguageWatch(this);
    if (madeInChinese)
        showOwnTextsIn(*this, false);
    ApplyCaptions(finderOf(this), false);
}

void TfmMain::LanguageClick()
{
    // The entry names the language it switches to. The window's own texts go first, so that
    // the captions' access keys are chosen around the keys those entries hold.
    const bool chinese = LanguageChoiceIsChinese(CaptionOf(m_w->Language));
    SetChineseLanguage(chinese);
    showOwnTextsIn(*this, chinese);
    ApplyCaptions(finderOf(this), chinese);
}
