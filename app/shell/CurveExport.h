#pragma once

#include "response/ResponseGrid.h"

#include <QByteArray>
#include <array>

class TfmMain;

/// A total response as a table: a "frequency_hz,db" header, then one line per grid point
/// from 20 Hz to 20 kHz, with "." as decimal point whatever the locale.
QByteArray CurveCsv(const std::array<double, ResponseGrid::kSize>& total);

/// File > Export Curve...: asks for a file and saves the shown channel's graph as a PNG
/// picture or its total response as a CSV table, by the name's extension (.png or .csv).
/// Another extension, or a file that cannot be written, is reported; nothing else changes.
void ExportCurve(TfmMain& window);
