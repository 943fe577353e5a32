#pragma once

#include "app/editing/EditingBindings.h"

#include <QRect>
#include <QString>
#include <functional>
#include <string>

class InstrumentPanel;
class LMyFFTDraw;
class LMyTrackBar;
class LUpDown;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class TMyPEQ;

/// Builders shared by the channel pages: every control gets its name, its Tag and its
/// design state here, so the pages only say what goes where.
namespace PageBuilder {

/// The parameter a control shows and the channel it belongs to.
struct Bind
{
    Param param;
    int channel;
};

/// One slider with its caption above and its read-only value box below.
struct SliderSpec
{
    const char* caption; //!< name of the caption label, or nullptr for none
    QString captionText; //!< design caption
    const char* bar;     //!< name of the LMyTrackBar
    const char* box;     //!< name of the value box
    int tag;             //!< Tag of the bar and its box
    int min;             //!< range of the bar
    int max;
    PositionText text; //!< design text of the box at the bar's first position
    bool gate = false; //!< gate sliders have a blue thumb
};

/// Height of a caption label and of a value box.
constexpr int kCaptionHeight = 16;
constexpr int kBoxHeight = 22;

/// The titled panel that fills a page and holds its controls.
InstrumentPanel* titledPanel(QWidget* page, const char* name, const QString& title);

/// A static caption label.
QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                Qt::Alignment alignment = Qt::AlignHCenter);

/// A read-only value box with its Tag and design text; ValueEntry later lets the user type
/// a value into the boxes of the bound sliders and up-downs.
QLineEdit* valueBox(QWidget* parent, const char* name, int tag, const QString& text,
                    const QRect& geometry);

/// A vertical LMyTrackBar as the channel pages use it: ticks on both sides, thumb length
/// 25, ten positions per arrow key, a silver thumb (blue for the gates), at the middle of
/// its range.
LMyTrackBar* slider(QWidget* parent, const char* name, int tag, int min, int max,
                    const QRect& geometry, bool gate = false);

/// Places a slider column in column: caption on top, bar, value box at the bottom, and
/// adds the bar's row to table, its box showing the design text. extraBelow leaves room
/// under the box (for a second box); endRoom leaves room above and below the bar (for the
/// names of its ends). Returns the bar.
LMyTrackBar* sliderColumn(BindingTable& table, Bind bind, QWidget* parent, const SliderSpec& def,
                          const QRect& column, int extraBelow = 0, int endRoom = 0);

/// The limit column: caption, up-down (-90..24, at 0) and value box, bound as param of the
/// input tag.
LUpDown* limitColumn(BindingTable& table, Param param, QWidget* parent, const char* captionName,
                     const QString& captionText, const char* upDown, const char* box, int tag,
                     const QRect& column);

/// Registers a channel's response graph and PEQ editor with the binding table.
void bindChannel(BindingTable& table, int channel, LMyFFTDraw* graph, TMyPEQ* peq);

/// A response graph with the main window's settings: fixed ranges -18..18 dB and
/// xMin..xMax grid units, five dB grid lines, lime axis and labels, 4096 bins.
LMyFFTDraw* graph(QWidget* parent, const char* name, int tag, const QRect& geometry,
                  double xMin = 1100, double xMax = 4096);

/// A PEQ band editor with its band count and caption.
TMyPEQ* peq(QWidget* parent, const char* name, int tag, int bands, const QRect& geometry,
            const QString& caption = QStringLiteral("PEQ"));

/// A captioned group box.
QGroupBox* group(QWidget* parent, const char* name, const QString& title, const QRect& geometry);

/// Where the controls of a page go when its panel is larger than its design size: the graph
/// takes the extra width and height, the PEQ editor the extra width (half each where they
/// sit side by side), controls to their right move right by as much as those grew, and
/// controls below the graph's row move down by the extra height. Other controls keep their
/// design places. dx and dy below 0 count as 0.
struct StretchPlan
{
    QRect graph; //!< design rectangle of the graph
    QRect peq;   //!< design rectangle of the PEQ editor
    /// The graph's and the editor's rectangles on a page dx wider and dy taller.
    QRect graphAt(int dx, int dy) const;
    QRect peqAt(int dx, int dy) const;
    /// Any other control of the page designed at design.
    QRect controlAt(const QRect& design, int dx, int dy) const;
};

/// Makes the panel's graph and PEQ editor take the room the page control it sits in has
/// beyond its minimum size, which is its design size once fixDesignSize has set it; until
/// then nothing moves.
void stretchWith(QWidget* panel, QWidget* graph, QWidget* peq);

/// Makes the window's design size its minimum size: the page control gets the size it has
/// when the window has its design size (with its bars shown) as its minimum, so the
/// window's layout keeps it from getting any smaller and hiding a bar still shrinks it.
/// Call once, after every part of the window exists.
void fixDesignSize(QWidget* window, QWidget* pages, const QSize& design);

/// Position text helpers shared by several pages.
PositionText gainText();                            //!< channel gain: code 90 - position
PositionText negatedText(std::string (*text)(int)); //!< effect values: code -position
PositionText delayMsText();                         //!< output delay in ms: samples -position

} // namespace PageBuilder
