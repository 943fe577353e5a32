#pragma once

class QPushButton;
class QWidget;

/// The OK and Cancel buttons of a window whose edit box takes Enter itself.
struct OkCancelButtons
{
    QPushButton* ok;     //!< "OK", named btnOK
    QPushButton* cancel; //!< "Cancel", named bnCancel
};

/// Makes both buttons in parent. Neither is a default button: Enter is the edit box's own
/// key, and a default button would act on it a second time.
OkCancelButtons MakeOkCancelButtons(QWidget* parent);
