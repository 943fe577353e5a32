/*
 * Builds the Level Meter window: nine boxed columns at fixed pixel positions, each with a red
 * title, a dB scale and an LProgressBar. While the window is open, it polls the unit through the
 * owner. showEvent starts the timer and closeEvent stops it, and each clears the meters. Replies
 * return through ShowLevels, which turns the payload into positions with LevelPositions.
 */
#include "controls/Flevel.h"

#include "controls/LevelReadings.h"
#include "controls/Lprogressbar.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace {

// The fixed client width fits all columns: nine columns at a 72-pixel pitch starting at x=5 end at
// 5 + 8*72 + 68 = 649.
constexpr int kClientWidth = 654;
constexpr int kClientHeight = 194;
constexpr int kColumnLeft = 5;
constexpr int kColumnPitch = 72;
constexpr int kColumnWidth = 68;
constexpr int kColumnHeight = 190;

// Titles are in meter order, so entry n labels the column holding pbLevel<n>.
const char* const kTitles[TfmLevel::kMeters] = {"MIC", "IN L", "IN R",  "OUT L", "OUT R",
                                                "CNT", "WOOF", "AUX L", "AUX R"};

struct ScaleMark
{
    const char* text;
    int top;
};
// Tops are pixel offsets inside a column. The meter spans y 33 to 186, so " Clip" lines up with
// its top edge and the marks run down from there.
const ScaleMark kScale[] = {{" Clip", 33}, {"+9dB", 52},   {"+5dB", 72},   {"+0dB", 91},
                            {"-5dB", 111}, {"-10dB", 130}, {"-15dB", 150}, {"-25dB", 170}};

QLabel* createTitle(const QString& text, QWidget* column)
{
    auto* title = new QLabel(text, column);
    title->setGeometry(0, 3, 67, 25);
    title->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(16);
    font.setBold(true);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    title->setPalette(palette);
    return title;
}

void createScale(QWidget* column)
{
    QFont font = column->font();
    font.setPixelSize(10);
    for (const ScaleMark& mark : kScale) {
        auto* label = new QLabel(QLatin1String(mark.text), column);
        label->setFont(font);
        label->setGeometry(4, mark.top, 37, 13);
    }
}

} // namespace

TfmLevel::TfmLevel(LUnitControlOwner& owner, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_owner(owner)
{
    setObjectName(QStringLiteral("fmLevel"));
    setWindowTitle(QStringLiteral("Level Meter"));
    setFixedSize(kClientWidth, kClientHeight);
    // A meter window left open must not keep the program alive after the main window.
    setAttribute(Qt::WA_QuitOnClose, false);

    for (int i = 0; i < kMeters; ++i)
        createColumn(i, QLatin1String(kTitles[i]));

    tmLevel = new QTimer(this);
    tmLevel->setObjectName(QStringLiteral("tmLevel"));
    tmLevel->setInterval(kPollMs);
    connect(tmLevel, &QTimer::timeout, this, &TfmLevel::tmLevelTimer);
}

QWidget* TfmLevel::createColumn(int index, const QString& title)
{
    auto* column = new QFrame(this);
    column->setFrameShape(QFrame::Box);
    column->setFrameShadow(QFrame::Sunken);
    // Column n's left edge is 5 + n*72, so the last column (n = 8) starts at 581.
    column->setGeometry(kColumnLeft + index * kColumnPitch, 1, kColumnWidth, kColumnHeight);
    createTitle(title, column);
    createScale(column);

    auto* meter = new LProgressBar(column);
    meter->setObjectName(QStringLiteral("pbLevel%1").arg(index));
    meter->setGeometry(42, 33, 14, 153);
    meter->setFirstNum(1);
    meter->setSecondNum(2);
    meter->setThirdNum(5);
    meter->setMaximum(9);
    m_meters[index] = meter;
    return column;
}

LProgressBar* TfmLevel::meter(int index) const
{
    return index >= 0 && index < kMeters ? m_meters[index] : nullptr;
}

void TfmLevel::ShowLevels(const std::vector<uint8_t>& payload)
{
    const auto positions = LevelPositions(payload);
    // A payload too short for nine readings yields no positions and leaves every meter untouched.
    if (!positions)
        return;
    for (int i = 0; i < kMeters; ++i)
        m_meters[i]->setPosition((*positions)[i]);
}

void TfmLevel::tmLevelTimer()
{
    const uint8_t address = m_owner.UnitAddress();
    // Address 0 means no unit has been found yet; the timer keeps running and each tick simply
    // sends nothing.
    if (address != 0)
        m_owner.SendCommand(CM_MCS_CMD(address, LEVEL_SHOW), true);
}

void TfmLevel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring from the task bar is not an opening: polling already runs.
    if (!event->spontaneous())
        FormShow();
}

void TfmLevel::closeEvent(QCloseEvent* event)
{
    // Polling stops before the base class handles the close; nothing here sets delete-on-close, so
    // the window is only hidden and can be shown again.
    FormClose();
    QWidget::closeEvent(event);
}

void TfmLevel::FormShow()
{
    // QTimer::start on a running timer restarts it, so repeated opens never stack timers.
    tmLevel->start();
    clearMeters();
}

void TfmLevel::FormClose()
{
    tmLevel->stop();
    clearMeters();
}

void TfmLevel::clearMeters()
{
    // Every meter goes to position 0, so readings from an earlier opening do not linger.
    for (LProgressBar* meter : m_meters)
        meter->setPosition(0);
}
