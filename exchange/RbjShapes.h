#pragma once

#include "exchange/SourceFilter.h"
#include "response/Biquad.h"

/// The cookbook biquads the other tools draw, designed at the unit's 48 kHz rate so that
/// their curves can be set against the unit's own sections point by point.
namespace RbjShapes {

/// Coefficients of a source filter, normalised like the unit's sections (a0 = 1).
BiquadCoefficients Design(const SourceFilter& filter);

} // namespace RbjShapes
