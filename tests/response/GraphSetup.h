#pragma once

#include "response/Lmyfftdraw.h"

/// A graph set up as the main window sets up its MIC graph.
inline void SetUpLikeMainWindow(LMyFFTDraw& g, int width, int height)
{
    g.resize(width, height);
    g.SetXAutoScale(false);
    g.SetYAutoScale(false);
    g.SetYMax(18);
    g.SetYMin(-18);
    g.SetXMax(4096);
    g.SetXMin(1100);
    g.SetFFTNuimber(LMyFFTDraw::n4096);
}
