// Binds each parameter control to the handler of its kind. The handlers listen to the
// signals that also fire when code moves a control, so a refresh from the model runs them
// too; the updating flag keeps them from sending then.
#include "app/Fmain.h"
#include "app/RadioGroup.h"
#include "controls/ClickPanel.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QPushButton>
#include <vector>

namespace {

using Handler = void (TfmMain::*)(QObject*);

// One handler shared by several controls; each handler works out its channel from the sender's
// tag, so the names here only choose which controls get bound.
struct Binding
{
    std::vector<const char*> names;
    Handler handler;
};

} // namespace

// Each control is found by object name and a name that is not found is skipped, so a missing
// control simply gets no handler. Qt does not merge repeated connections, so a second call would
// run every handler twice per change.
void TfmMain::connectEditingHandlers()
{
    const Binding sliders[] = {
        {{"tbInAGain", "tbInBGain", "tbOut1Gain", "tbOut2Gain", "tbOut3Gain", "tbOut4Gain"},
         &TfmMain::tbInAGainChange},
        {{"tbInAGainBackup", "tbInBGainBackup", "tbOut1GainBackup", "tbOut2GainBackup",
          "tbOut3GainBackup", "tbOut4GainBackup"},
         &TfmMain::tbInAGainBackupChange},
        {{"tbOut1Delay", "tbOut2Delay", "tbOut3Delay", "tbOut4Delay"}, &TfmMain::tbInADelayChange},
        {{"tbInAHpFreq", "tbInBHpFreq", "tbOut3HpFreq"}, &TfmMain::tbInAHpFreqChange},
        {{"tbOut3LpFreq"}, &TfmMain::tbOut3LpFreqChange},
        {{"tbInARvbHighCut"}, &TfmMain::tbInARvbHighCutChange},
        {{"tbInAGate", "tbInBGate"}, &TfmMain::tbInAGateChange},
        {{"tbInAEchoDelay"}, &TfmMain::tbInAEchoDelayChange},
        {{"tbInAEchoRepeat", "tbInAEchoDouble", "tbInAEchoLevel"}, &TfmMain::tbInAEchoRepeatChange},
        {{"tbInARvbGain"}, &TfmMain::tbInARvbGainChange},
        {{"tbInARvbPreDelay", "tbInARvbTime", "tbInAEffect", "tbInARvbStereo", "tbInARvbExciter"},
         &TfmMain::tbInARvbPreDelayChange},
        {{"tbInAEffectBackup"}, &TfmMain::tbInAEffectBackupChange},
        {{"tbOut1Bal", "tbOut2Bal", "tbOut3Bal", "tbOut4Bal"}, &TfmMain::tbOut1BalChange},
        {{"tbOut3Agc"}, &TfmMain::tbOut3AgcChange},
    };
    // The lambda captures the control and ignores the signal's value; the handler reads the value
    // back from the control it is given.
    for (const Binding& binding : sliders)
        for (const char* name : binding.names)
            if (auto* bar = findControl<QAbstractSlider>(QLatin1String(name)))
                connect(bar, &QAbstractSlider::valueChanged, this,
                        [this, bar, h = binding.handler] { (this->*h)(bar); });

    // Limits listen to the changing signal, which carries the requested position, so the handler
    // can hold the control at the gain before it settles.
    for (const char* name : {"udInALimit", "udInBLimit"})
        if (auto* ud = findControl<LUpDown>(QLatin1String(name)))
            connect(ud, &LUpDown::changing, this,
                    [this, ud](int requested) { udInALimitChangingEx(ud, requested); });
    for (const char* name : {"udInALimitBackup", "udInBLimitBackup"})
        if (auto* ud = findControl<LUpDown>(QLatin1String(name)))
            connect(ud, &LUpDown::changing, this,
                    [this, ud](int requested) { udInALimitBackupChangingEx(ud, requested); });

    // All six PEQ editors share one handler, which resolves the editor passed to it to a channel
    // by its tag.
    for (const char* name :
         {"peqInAPeq", "peqInBPeq", "peqOut1Peq", "peqOut2Peq", "peqOut3Peq", "peqOut4Peq"})
        if (auto* peq = findControl<TMyPEQ>(QLatin1String(name)))
            connect(peq, &TMyPEQ::OnChange, this,
                    [this](TMyPEQ* sender) { peqInAPeqChange(sender); });

    const Binding boxes[] = {{{"cbOut3Sync"}, &TfmMain::cbOut3SyncClick},
                             {{"cbCntMicBal"}, &TfmMain::cbCntMicBalClick}};
    // Toggled fires for a programmatic setChecked as well as a click, so a refresh runs these
    // handlers, which then skip the model write.
    for (const Binding& binding : boxes)
        for (const char* name : binding.names)
            if (auto* box = findControl<QCheckBox>(QLatin1String(name)))
                connect(box, &QCheckBox::toggled, this,
                        [this, box, h = binding.handler] { (this->*h)(box); });

    // The group is captured because the handler needs it as the sender and the item index is read
    // back from it.
    const Binding groups[] = {{{"rgMicFbt"}, &TfmMain::rgMicFbtClick},
                              {{"rgInSelect"}, &TfmMain::rgInSelectClick}};
    for (const Binding& binding : groups)
        for (const char* name : binding.names)
            if (auto* group = findControl<RadioGroup>(QLatin1String(name)))
                connect(group, &RadioGroup::itemIndexChanged, this,
                        [this, group, h = binding.handler] { (this->*h)(group); });

    // The three key buttons share one handler; each button's tag chooses up, normal or down.
    for (const char* name : {"bKeyUp", "bKeyNormal", "bKeuDown"})
        if (auto* button = findControl<QPushButton>(QLatin1String(name)))
            connect(button, &QPushButton::clicked, this, [this, button] { bKeyUpClick(button); });

    // The mute panel is a member rather than a looked-up name, so it is checked for null before it
    // is bound.
    if (plInAMute)
        connect(plInAMute, &ClickPanel::clicked, this, [this] { plInAMuteClick(plInAMute); });
}
