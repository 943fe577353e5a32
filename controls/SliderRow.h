#pragma once

class QLineEdit;
class QSlider;
class QWidget;

/// What one row of a service window shows: a caption, a horizontal track bar with its
/// range and start, an edit box for its value and a unit label.
struct SliderRowDef
{
    const char* caption;
    const char* barName;
    const char* editName;
    int tag;
    int minimum;
    int maximum;
    int pageStep;
    int start;
    const char* startText;
    const char* unit;
};

/// The controls of one row that handlers use.
struct SliderRow
{
    QSlider* bar;
    QLineEdit* edit;
};

/// Builds a row at that top edge, the bar already at its start and the edit showing the
/// start text; no change signal has fired yet.
SliderRow CreateSliderRow(QWidget* parent, const SliderRowDef& def, int top);
