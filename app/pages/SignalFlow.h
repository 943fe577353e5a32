#pragma once

#include <QColor>
#include <QRect>
#include <Qt>
#include <vector>

class QWidget;

/// The signal-flow diagram of the Block page: the unit's chain per channel as rows of
/// clickable block labels joined by LED arrows, with one channel label per channel. The
/// layout is plain data, so it can be checked without building the page.
namespace SignalFlow {

/// Channels of the diagram, told apart by the labels' Tag: MIC, MUSIC, MAIN, AUX, CENTER,
/// WOOF and EFFECT.
constexpr int kChannels = 7;

/// The diagram's background.
inline QColor skyBlue()
{
    return QColor(166, 202, 240);
}
/// The fill of a channel label selected by a click on one of its block labels.
inline QColor lime()
{
    return QColor(0, 255, 0);
}

/// The fill of an unselected label: the button face.
QColor buttonFace();
/// The fill of a channel label selected by a click on itself: the grey of disabled text.
QColor grayText();

/// One label of the diagram.
struct LabelSpec
{
    const char* name;    //!< objectName
    const char* caption; //!< design caption (the caption routine may replace it)
    int tag;             //!< channel
    bool channel;        //!< the channel's own label rather than one of its blocks
    QRect geometry;      //!< on the diagram panel
    bool visible = true; //!< carried but not shown when false
};

/// One decorative arrow of the diagram.
struct ArrowSpec
{
    QRect geometry;          //!< on the diagram panel
    Qt::ArrowType direction; //!< where the head points
};

/// Every label, channel labels and block labels, row by row.
const std::vector<LabelSpec>& Labels();
/// Every arrow.
const std::vector<ArrowSpec>& Arrows();
/// Size the diagram needs.
QSize DiagramSize();

/// objectName of the label of a channel, or nullptr outside 0..kChannels-1.
const char* ChannelLabelName(int channel);
/// objectName of the titled panel that shows a channel's controls, or nullptr outside
/// 0..kChannels-1. AUX and CENTER share the Center page's panel.
const char* PanelName(int channel);

/// Fills page with the sky-blue diagram panel named "plBlock" and its labels and arrows;
/// every label starts raised on the button face. Returns the panel.
QWidget* BuildDiagram(QWidget* page);

} // namespace SignalFlow
