#pragma once

#include "response/FloatText.h"
#include "response/GraphGeometry.h"
#include "response/ResponseGraph.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// One plot of the graph: a numbered series of points with its colour and style.
struct TPlotListMember
{
    std::vector<double> x;
    std::vector<double> y;
    QColor colour;
    uint8_t style = 0; //!< 0: a line through the points
    int count = 0;
    int number = 0; //!< the key FFTDraw replaces by
};

/// The plots, newest first; they are drawn in this order.
using TPlotList = std::vector<TPlotListMember>;

/// An off-screen bitmap and where it goes on the control.
struct TPaintPage
{
    QPixmap bitmap;
    GraphGeometry::PixelRect rect;
};

/// A text style of the graph: font and colour.
struct GraphFont
{
    QFont font;
    QColor colour;
};

/// A marker block: a value position in plot units and how it was drawn last.
struct GraphBlock
{
    double x = 0.0;
    double y = 0.0;
    QColor colour;
    double screenX = 0.0; //!< position on the plot page at the last DrawBlock
    double screenY = 0.0;
    QPoint pixel; //!< the same truncated toward zero
    bool hidden = false;
    int shape = 0;       //!< 0 square, 1 cross-hatched circle
    bool placed = false; //!< a block no DrawBlock has placed marks nothing and is not drawn
};

/// The frequency response graph of a channel page: numbered plots over a logarithmic
/// frequency grid and a dB grid, with axis labels, titles and 50 numbered marker blocks.
/// x is a position on the response grid, not a frequency; the grid lines and labels give the
/// logarithmic look. Drawing goes to off-screen pages that a paint copies to the screen.
class LMyFFTDraw : public QWidget, public ResponseGraph
{
    Q_OBJECT

public:
    /// FFT size setting; bins = 256 * 2^setting.
    enum TFFTNumber
    {
        n256,
        n512,
        n1024,
        n2048,
        n4096
    };
    /// Sample rate setting; half rate = 24000 * (setting + 1).
    enum TSampleRate
    {
        n48000,
        n96000,
        n192000
    };

    static constexpr int kBlockCount = 50;

    /// A 500 x 250 black graph with the default properties.
    explicit LMyFFTDraw(QWidget* parent = nullptr);
    ~LMyFFTDraw() override;

    // --- data ---------------------------------------------------------------------------
    /// Adds plot plotNumber with the points (i, values[i]), or replaces the points of an
    /// existing one, which keeps its colour and style. Then autoscales and redraws.
    void FFTDraw(const double* values, int count, int plotNumber, Rgb colour, int style) override;
    /// Stores block index (0..49) at (xValue, yValue) and draws it at once; y comes first.
    /// An index outside 0..49 is ignored.
    void DrawBlock(double yValue, double xValue, Rgb colour, int index, bool hidden,
                   int shape) override;
    /// Shows text in the plot's top right corner in red, or no note for an empty text.
    void ShowNote(const std::string& text) override;
    /// The note shown, empty for none.
    QString Note() const { return m_note; }
    /// Plot-page pixel position of a block at its last DrawBlock; (0, 0) if never drawn.
    QPoint GetBlockPos(int index) const;
    /// Width of the plot page in pixels.
    int GetPlotWidth() const;
    /// Height of the plot page in pixels.
    int GetPlotHeight() const;
    /// The plot page's rectangle on the control, whose corner mouse positions are taken from.
    QRect plotRect() const;
    /// A block's stored state; a blank block for an index outside 0..49.
    const GraphBlock& block(int index) const;
    /// The plots, newest first.
    const TPlotList& plots() const { return m_plots; }
    /// The plot with that number, or null.
    const TPlotListMember* findPlot(int number) const;
    /// Marks every page for redrawing and schedules a paint.
    void Redraw();

    /// @name A faint curve behind the plots, such as another set of settings to compare
    /// with. It is drawn under the plots and markers, takes no part in autoscaling, and no
    /// mouse hit finds it: hit tests go by the markers alone.
    ///@{
    /// Shows the points (i, values[i]) behind the plots in colour, alpha included.
    void SetBackgroundCurve(const std::vector<double>& values, const QColor& colour);
    /// Takes the background curve away.
    void ClearBackgroundCurve();
    /// The background curve, or null when none is shown.
    const TPlotListMember* backgroundCurve() const;
    ///@}

    // --- properties ---------------------------------------------------------------------
    /// @name Properties, with the defaults of a new graph.
    ///@{
    bool AutoRedraw() const { return m_autoRedraw; }
    QColor AxisColor() const { return m_axisColor; }
    FloatFormat YLabelFormat() const { return m_yLabelFormat; }
    FloatFormat XLabelFormat() const { return m_xLabelFormat; }
    int YLabelPrecision() const { return m_yLabelPrecision; }
    int XLabelPrecision() const { return m_xLabelPrecision; }
    int YLabelDigits() const { return m_yLabelDigits; }
    int XLabelDigits() const { return m_xLabelDigits; }
    bool ShowXLabel() const { return m_showXLabel; }
    bool ShowYLabel() const { return m_showYLabel; }
    bool YAutoScale() const { return m_yAutoScale; }
    bool XAutoScale() const { return m_xAutoScale; }
    double YMax() const { return m_yMax; }
    double YMin() const { return m_yMin; }
    double XMax() const { return m_xMax; }
    double XMin() const { return m_xMin; }
    bool ShowHorzGrid() const { return m_showHorzGrid; }
    bool ShowVertGrid() const { return m_showVertGrid; }
    bool ShowHorzTicks() const { return m_showHorzTicks; }
    bool ShowVertTicks() const { return m_showVertTicks; }
    int HorzTickLength() const { return m_horzTickLength; }
    int VertTickLength() const { return m_vertTickLength; }
    int NumHorzGrid() const { return m_numHorzGrid; }
    QColor GridColor() const { return m_gridColor; }
    bool ShowXTitle() const { return m_showXTitle; }
    bool ShowYTitle() const { return m_showYTitle; }
    bool ShowPlotTitle() const { return m_showPlotTitle; }
    QString XTitle() const { return m_xTitle; }
    QString YTitle() const { return m_yTitle; }
    QString PlotTitle() const { return m_plotTitle; }
    GraphFont PlotTitleFont() const { return m_plotTitleFont; }
    GraphFont AxisTitleFont() const { return m_axisTitleFont; }
    GraphFont AxisLabelFont() const { return m_axisLabelFont; }
    TFFTNumber FFTNuimber() const { return m_fftNumber; }
    TSampleRate SampleRate() const { return m_sampleRate; }
    QColor BackgroundColor() const { return m_background; }
    ///@}

    /// @name Property setters. Each stores the value, then redraws what the value shows in
    /// (plots, labels, titles, or all after a new layout), at once only while AutoRedraw is
    /// on; otherwise the change shows at the next paint. Label format, precision and digits
    /// only show at the next drawing of the labels.
    ///@{
    virtual void SetAxisColor(const QColor& colour);
    virtual void SetYLabelFormat(FloatFormat format);
    virtual void SetXLabelFormat(FloatFormat format);
    virtual void SetYLabelPrecision(int precision);
    virtual void SetXLabelPrecision(int precision);
    virtual void SetYLabelDigits(int digits);
    virtual void SetXLabelDigits(int digits);
    virtual void SetShowXLabel(bool show);
    virtual void SetShowYLabel(bool show);
    virtual void SetYAutoScale(bool on);
    virtual void SetXAutoScale(bool on);
    /// Bounds ignore NaN and infinities; equal bounds become min .. min + 1.
    virtual void SetYMax(double value);
    virtual void SetYMin(double value);
    virtual void SetXMax(double value);
    virtual void SetXMin(double value);
    virtual void SetShowHorzGrid(bool show);
    virtual void SetShowVertGrid(bool show);
    virtual void SetShowHorzTicks(bool show);
    virtual void SetShowVertTicks(bool show);
    /// Tick lengths and the grid count below 0 become 0.
    virtual void SetHorzTickLength(int length);
    virtual void SetVertTickLength(int length);
    virtual void SetNumHorzGrid(int count);
    virtual void SetGridColor(const QColor& colour);
    virtual void SetAutoRedraw(bool on);
    virtual void SetShowXTitle(bool show);
    virtual void SetShowYTitle(bool show);
    virtual void SetShowPlotTitle(bool show);
    virtual void SetXTitle(const QString& title);
    virtual void SetYTitle(const QString& title);
    virtual void SetPlotTitle(const QString& title);
    virtual void SetPlotTitleFont(const GraphFont& font);
    virtual void SetAxisTitleFont(const GraphFont& font);
    virtual void SetAxisLabelFont(const GraphFont& font);
    /// FFT size and sample rate move the grid lines and labels.
    void SetFFTNuimber(TFFTNumber number);
    void SetSampleRate(TSampleRate rate);
    void SetBackgroundColor(const QColor& colour);
    ///@}

protected:
    void paintEvent(QPaintEvent* event) override;
    /// A new size maps values to other pixels: the blocks' stored positions follow, so
    /// hit tests keep matching the markers as they are drawn.
    void resizeEvent(QResizeEvent* event) override;

private:
    enum Page
    {
        PlotPage = 1,
        LabelPages = 2,
        TitlePages = 4,
        AllPages = 7
    };

    void invalidate(int pages, bool show);
    void setBound(double& bound, double& low, double& high, double value);

    /// When a property's change reaches the screen: with the automatic redraw, at once, or
    /// at the next drawing.
    enum class WhenShown
    {
        IfAuto,
        AtOnce,
        Later
    };
    /// Stores a property and marks the pages that show it for drawing again.
    template <typename T, typename V>
    void setProperty(T& field, const V& value, int pages, WhenShown when)
    {
        field = value;
        invalidate(pages, when == WhenShown::AtOnce || (when == WhenShown::IfAuto && m_autoRedraw));
    }
    /// Stores a property that moves the plot's margins: the graph is laid out again.
    template <typename T, typename V> void setLayoutProperty(T& field, const V& value)
    {
        field = value;
        m_layoutStale = true;
        invalidate(AllPages, m_autoRedraw);
    }
    const GraphGeometry::GraphLayout& layout() const;
    GraphGeometry::LayoutInput layoutInput() const;
    void autoscale(bool xAxis);
    void preparePages();
    void drawImmediateBlock(const GraphBlock& b);
    /// Stores where the block's values fall on the plot page at the current size.
    void storePosition(GraphBlock& b) const;

    // Drawing (LmyfftdrawPaint.cpp).
    void drawPlotPage();
    void drawGrid(QPainter& p, int w, int h);
    void drawAxis(QPainter& p, int w, int h);
    void drawPlots(QPainter& p, int w, int h);
    void drawPlot(QPainter& p, const TPlotListMember& plot, int w, int h);
    void drawBackgroundCurve(QPainter& p, int w, int h);
    void drawNote(QPainter& p, int w);
    void drawBlocks();
    void drawXLabels();
    void drawYLabels();
    void drawTitles();
    GraphGeometry::PagePoint toPage(double x, double y) const;
    int bins() const;
    double halfRate() const;

    bool m_autoRedraw = true;
    QColor m_axisColor{0, 255, 0};
    FloatFormat m_yLabelFormat = FloatFormat::sffGeneral;
    FloatFormat m_xLabelFormat = FloatFormat::sffGeneral;
    int m_yLabelPrecision = 4;
    int m_xLabelPrecision = 4;
    int m_yLabelDigits = 4;
    int m_xLabelDigits = 4;
    bool m_showXLabel = true;
    bool m_showYLabel = true;
    bool m_yAutoScale = true;
    bool m_xAutoScale = true;
    double m_yMax = 15.0;
    double m_yMin = -15.0;
    double m_xMax = 800.0;
    double m_xMin = 150.0;
    bool m_showHorzGrid = true;
    bool m_showVertGrid = true;
    bool m_showHorzTicks = true;
    bool m_showVertTicks = true;
    int m_horzTickLength = 6;
    int m_vertTickLength = 6;
    int m_numHorzGrid = 5;
    QColor m_gridColor{0, 128, 0};
    bool m_showXTitle = false;
    bool m_showYTitle = false;
    bool m_showPlotTitle = false;
    QString m_xTitle = QStringLiteral("Frequency ");
    QString m_yTitle = QStringLiteral("dB");
    QString m_plotTitle = QStringLiteral("Frequency Response");
    GraphFont m_plotTitleFont;
    GraphFont m_axisTitleFont;
    GraphFont m_axisLabelFont;
    TFFTNumber m_fftNumber = n1024;
    TSampleRate m_sampleRate = n48000;
    QColor m_background{0, 0, 0};

    TPlotList m_plots;
    std::optional<TPlotListMember> m_backgroundCurve;
    QString m_note;
    std::array<GraphBlock, kBlockCount> m_blocks;

    // The layout follows the size lazily, so that readers of the plot size and DrawBlock
    // always get the current one, painted or not.
    mutable GraphGeometry::GraphLayout m_layout;
    mutable QSize m_laidOutSize;
    mutable bool m_layoutStale = true;

    TPaintPage m_plotPage;
    TPaintPage m_xLabelPage;
    TPaintPage m_yLabelPage;
    TPaintPage m_xTitlePage;
    TPaintPage m_yTitlePage;
    TPaintPage m_plotTitlePage;
    TPaintPage m_rightMarginPage;
    int m_stalePages = AllPages;
};
