#pragma once

#include "model/PresetRecord.h"

#include <vector>

class LUnitControl;
class TfmMain;

/// One band as a copy carries it: its values and whether it is bypassed.
struct CopiedBand
{
    PeqBand band;
    bool bypass = false;
};

/// Whether a channel's PEQ can be copied onto another: two different inputs (MIC, MUSIC) or
/// two different outputs (Main, Center, Subwoofer, Effect/Aux), channels 0..5.
bool CanCopyPeq(int source, int target);

/// What target's bands become when source's are copied onto it: as many bands as both
/// channels hold, band 0 first. A subwoofer band above the subwoofer's band limit is held at
/// the limit, as loading a preset does. Empty when the copy is not allowed.
std::vector<CopiedBand> CopiedPeqBands(const LUnitControl& model, int source, int target);

/// Copy PEQ...: asks for the source and target channels and, on OK, sets the target's bands
/// from the source's and sends each of them. Cancel changes nothing.
void CopyPeq(TfmMain& window);
