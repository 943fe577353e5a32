// The caption language of the main window: English at creation, switched by the Language
// entry of the Tools menu.
#include "app/Fmain.h"
#include "controls/Captions.h"
#include "controls/Texts.h"

namespace {

ControlFinder finderOf(TfmMain* window)
{
    return [window](const QString& name) { return window->findControl(name); };
}

} // namespace

void TfmMain::applyStartCaptions()
{
    // Every window starts in English, whatever an earlier window of the process chose.
    SetChineseLanguage(false);
    ApplyCaptions(finderOf(this), false);
}

void TfmMain::LanguageClick()
{
    SwitchLanguage(finderOf(this));
}
