#pragma once

#include <QString>
#include <functional>
#include <vector>

class QObject;

/// Finds a control of a window by its name (the window's own lookup, ignoring case).
using ControlFinder = std::function<QObject*(const QString&)>;

/// One switchable text and the controls that show it.
struct CaptionItem
{
    int number;                        //!< English text number
    std::vector<const char*> controls; //!< objectNames of the controls
};

/// Every switchable caption of the main window, in the order the caption routine writes
/// them.
const std::vector<CaptionItem>& CaptionTable();

/// Writes the text of every item of CaptionTable() in that language into its controls, in
/// table order, through SetCaption; controls the finder does not know are skipped. Menu
/// entries and menus that got a text then get access keys again (see WithAccessKeys), so
/// the Language entry reads "C&hinese" in English, "COM Setup" having taken the C. Can run
/// any number of times; each run rewrites every listed caption.
void ApplyCaptions(const ControlFinder& find, bool chinese);

/// Whether choosing the Language entry with this caption switches to Chinese: the entry
/// names the language it switches to, so only its English-mode caption "Chinese" (with or
/// without its access-key mark) means Chinese.
bool LanguageChoiceIsChinese(const QString& languageCaption);

/// The Language entry's action: sets the language flag from the entry's caption (the
/// control named "Language"), then applies every caption in that language. Returns the
/// new flag.
bool SwitchLanguage(const ControlFinder& find);
