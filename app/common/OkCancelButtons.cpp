/*
 * Makes the OK and Cancel buttons in parent so that neither is a default button, nor one that
 * becomes default when it takes focus.
 */
#include "app/common/OkCancelButtons.h"

#include <QPushButton>

OkCancelButtons MakeOkCancelButtons(QWidget* parent)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), parent);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), parent);
    cancel->setObjectName(QStringLiteral("bnCancel"));
    for (QPushButton* button : {ok, cancel}) {
        // Auto-default is turned off too, since an auto-default button becomes the default one
        // whenever it has focus.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    return {ok, cancel};
}
