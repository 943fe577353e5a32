// The MIC effect chain: echo, reverb and the effect level with its twin on the "Gain" page.
#include "app/EditingSupport.h"
#include "app/Fmain.h"
#include "model/Scales.h"

using namespace EditingSupport;

namespace {

// Tags of the echo sliders that go out together in one echo command.
enum EchoTag
{
    // These values are the sliders' tags, matched case by case in tbInAEchoRepeatChange.
    EchoRepeat = 0,
    EchoDouble = 1,
    EchoLevel = 2
};

// Tags of the reverb sliders and the effect level that share one handler.
enum ReverbTag
{
    // These values are the sliders' tags, matched case by case in tbInARvbPreDelayChange.
    RvbPreDelay = 0,
    RvbTime = 1,
    EffectLevel = 2,
    RvbStereo = 3,
    RvbExciter = 4
};

} // namespace

void TfmMain::tbInAEchoDelayChange(QObject* Sender)
{
    // If either the bar or its box is missing, nothing is shown and nothing is stored.
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    auto* box = findControl<QLineEdit>(QStringLiteral("edInAEchoDelay"));
    if (!bar || !box)
        return;
    // The slider runs upside down: a bar value of -250 stands for a delay of 250.
    const int ms = -bar->value();
    setBoxText(box, Scales::EchoDelayText(ms));
    // The echo delay travels as the delay of input channel 0.
    if (!IsUpdating())
        model().SetDelay(0, 0, ms);
}

void TfmMain::tbInAEchoRepeatChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    if (!bar)
        return;
    // The echo sliders are inverted like the delay: a bar at -3 gives a value of 3.
    const int value = -bar->value();
    const bool updating = IsUpdating();
    QString boxName;
    std::string text;
    switch (tagOf(Sender)) {
    case EchoRepeat:
        if (!updating)
            model().SetEchoRepeat(value);
        boxName = QStringLiteral("edInAEchoRepeat");
        text = Scales::EchoRepeatText(value);
        break;
    case EchoDouble:
        if (!updating)
            model().SetEchoDouble(value);
        boxName = QStringLiteral("edInAEchoDouble");
        text = Scales::EchoDoubleText(value);
        break;
    case EchoLevel:
        if (!updating)
            model().SetEchoLevel(value);
        boxName = QStringLiteral("edInAEchoLevel");
        text = Scales::EchoLevelText(value);
        break;
    default:
        // An unknown tag returns before the command is sent, so it never sends a stale echo
        // command.
        return;
    }
    if (auto* box = findControl<QLineEdit>(boxName))
        setBoxText(box, text);
    // The command is built from the model after the setter above, so it carries the new value
    // together with the other two echo values as the model holds them.
    if (!updating)
        SendCommand(model().EchoCommand(), false);
}

void TfmMain::tbInARvbGainChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    auto* box = findControl<QLineEdit>(QStringLiteral("edInARvbGain"));
    if (!bar || !box)
        return;
    // The reverb level slider is inverted like the others, and its value is stored before the box
    // text is set.
    const int value = -bar->value();
    if (!IsUpdating())
        model().SetReverbLevel(value);
    setBoxText(box, Scales::ReverbLevelText(value));
}

void TfmMain::tbInARvbPreDelayChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    if (!bar)
        return;
    const int value = -bar->value();
    // Read once, so every case below decides the same way about storing.
    const bool store = !IsUpdating();
    const auto show = [this](const char* name, const std::string& text) {
        auto* box = findControl<QLineEdit>(QLatin1String(name));
        if (box)
            setBoxText(box, text);
        return box;
    };
    switch (tagOf(Sender)) {
    case RvbPreDelay:
        if (store)
            model().SetReverbPreDelay(value);
        show("edInARvbPreDelay", Scales::ReverbPreDelayText(value));
        break;
    case RvbTime:
        if (store)
            model().SetReverbTime(value);
        show("edInARvbTime", Scales::ReverbTimeText(value));
        break;
    // The effect level has a twin on the Gain page. The twin is moved with moveQuietly and given
    // this box's finished text rather than formatting its own, so both pages show identical text.
    // If any of the three controls is missing, the level is still stored but the twin is left as
    // it was.
    case EffectLevel: {
        if (store)
            model().SetEffectLevel(value);
        QLineEdit* box = show("edInAEffect", Scales::EffectLevelText(value));
        auto* twin = findControl<QAbstractSlider>(QStringLiteral("tbInAEffectBackup"));
        auto* twinBox = findControl<QLineEdit>(QStringLiteral("edInAEffectBackup"));
        if (box && twin && twinBox) {
            // The raw bar value is passed, not the negated one, because the twin uses the same
            // inverted scale.
            moveQuietly(twin, bar->value());
            twinBox->setText(box->text());
        }
        break;
    }
    case RvbStereo:
        if (store)
            model().SetReverbStereo(value);
        show("edInARvbStereo", Scales::ReverbStereoText(value));
        break;
    case RvbExciter:
        if (store)
            model().SetReverbExciter(value);
        show("edInARvbExciter", Scales::ReverbExciterText(value));
        break;
    // An unknown tag shows nothing and stores nothing.
    default:
        break;
    }
}

// The mirror image of the EffectLevel case: the Gain-page slider stores the level, then drags the
// main slider and its box along. All four controls must exist, or nothing happens at all.
void TfmMain::tbInAEffectBackupChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    auto* twin = findControl<QAbstractSlider>(QStringLiteral("tbInAEffect"));
    auto* box = findControl<QLineEdit>(QStringLiteral("edInAEffectBackup"));
    auto* twinBox = findControl<QLineEdit>(QStringLiteral("edInAEffect"));
    if (!bar || !twin || !box || !twinBox)
        return;
    const int value = -bar->value();
    if (!IsUpdating())
        model().SetEffectLevel(value);
    moveQuietly(twin, bar->value());
    setBoxText(box, Scales::EffectLevelText(value));
    twinBox->setText(box->text());
}
