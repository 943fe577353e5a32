/*
 * Decides whether one channel's PEQ may be copied onto another, works out the bands the target
 * gets, and runs the menu command. CopyPeq asks PeqCopyDialog for the two channels. CopiedPeqBands
 * reads each band and its bypass flag from the model for the source channel. The result is split
 * into parallel band and bypass lists for TfmMain::ApplyPeqBands.
 */
#include "app/shell/PeqCopy.h"

#include "app/common/ChannelNames.h"
#include "app/editing/EditingSupport.h"
#include "app/shell/FilterImport.h"
#include "app/shell/Fmain.h"
#include "app/shell/PeqCopyDialog.h"
#include "exchange/UnitBand.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"

#include <algorithm>

namespace {

constexpr int kSubwoofer = 4;

bool IsChannel(int channel)
{
    return channel >= 0 && channel < ChannelNames::kChannels;
}

} // namespace

bool CanCopyPeq(int source, int target)
{
    // The range is tested before groupOf is called, and an equal pair is refused.
    return IsChannel(source) && IsChannel(target) && source != target &&
           ChannelNames::groupOf(source) == ChannelNames::groupOf(target);
}

std::vector<CopiedBand> CopiedPeqBands(const LUnitControl& model, int source, int target)
{
    std::vector<CopiedBand> out;
    if (!CanCopyPeq(source, target))
        return out;
    const int group = ChannelNames::groupOf(source);
    const int number = ChannelNames::numberOf(source);
    // A source of 7 bands copied onto a target of 5, say, copies bands 0..4.
    const int count = std::min(BandsOfChannel(source).count, BandsOfChannel(target).count);
    // freq is compared here as an index into the Scales frequencies, not in hertz.
    const int top = Scales::IndexOfFrequency(EditingSupport::kSubwooferBandLimit);
    for (int band = 0; band < count; ++band) {
        CopiedBand copied{model.peqBand(group, number, band), model.peqBypass(group, number, band)};
        if (target == kSubwoofer && copied.band.freq > top)
            copied.band.freq = static_cast<uint16_t>(top);
        out.push_back(copied);
    }
    return out;
}

void CopyPeq(TfmMain& window)
{
    PeqCopyDialog dialog(ShownChannel(window), &window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<CopiedBand> copied =
        CopiedPeqBands(window.model(), dialog.source(), dialog.target());
    if (copied.empty())
        return;
    // ApplyPeqBands takes two parallel lists, where entry i of each describes band i.
    std::vector<PeqBand> bands;
    std::vector<bool> bypass;
    for (const CopiedBand& c : copied) {
        bands.push_back(c.band);
        bypass.push_back(c.bypass);
    }
    window.ApplyPeqBands(dialog.target(), bands, bypass);
}
