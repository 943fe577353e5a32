#pragma once

#include <QString>

class QObject;

/// Writes a caption into a control the way its kind shows one: a menu entry's or menu's
/// text, a page's tab text, a button's, check box's, group box's or label's text, or the
/// "Caption" or else "Title" property of any other control. Kinds that draw '&' as an
/// access-key mark get the text as it stands, so "&&" shows as "&"; kinds that draw text
/// literally get "&&" already turned into "&". Returns false when the control has no
/// caption it could take.
bool SetCaption(QObject* control, const QString& text);

/// The caption as SetCaption stored it; empty for a control without one.
QString CaptionOf(const QObject* control);
