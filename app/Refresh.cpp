// Setting the window from the model after the preset record was replaced as a whole.
#include "app/Fmain.h"
#include "model/Scales.h"

#include <QLineEdit>

void TfmMain::RefreshFromModel()
{
    m_updating = true;
    edPresetNum->setText(
        QString::fromStdString(Scales::PresetNumberText(m_session.currentPresetNumber)));
    // One byte per character; a zero byte ends the name as it would on the unit.
    edPreset->setText(QString::fromLatin1(model().name().c_str()));
    m_updating = false;
}
