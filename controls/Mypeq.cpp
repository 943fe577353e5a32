/*
 * Builds and runs an equaliser band editor of up to fifteen rows. Each row has frequency, Q and
 * gain text boxes paired with LUpDown steppers, plus a type list and a ByPass box. The steppers'
 * positions hold the values; the text boxes only show them and are rewritten from the position
 * after each edit, Enter or focus loss. Rows are made on demand by band(), which the getters,
 * setters and part accessors go through, and are laid out from PeqLayout when the size or band
 * count changes. Each part carries its row index in the Tag property, and user edits set m_now and
 * emit OnChange.
 */
#include "controls/Mypeq.h"

#include "controls/BandColors.h"
#include "controls/FitItems.h"
#include "controls/Lupdown.h"
#include "controls/PeqText.h"
#include "controls/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

constexpr int kFrequencyMaxLength = 7;
constexpr int kLowShelf = 1;
const char* const kTag = "Tag";

/// Limits what the user may type without touching texts written by the control itself,
/// which may be longer ("20.16KHz").
class TypedLengthValidator : public QValidator
{
public:
    TypedLengthValidator(int maxLength, QObject* parent) : QValidator(parent), m_max(maxLength) {}
    State validate(QString& input, int&) const override
    {
        // Only the length is checked, so any seven characters pass; what they mean is decided when
        // Enter is parsed.
        return input.size() <= m_max ? Acceptable : Invalid;
    }

private:
    int m_max;
};

// Column headers, type names and the ByPass box in the language shown; the English texts
// stand in when the text table cannot be read.
constexpr int kHeaderText = 30201;
constexpr int kTypeText = 30206;
constexpr int kBypassText = 30209;
const char* const kHeaders[] = {"EQ", "Frequency", "Q", "Gain", "Type"};
const char* const kTypes[] = {"Peak", "Low Shelf", "High Shelf"};

QString shownText(int number, const char* english)
{
    const QString text = LoadText(number);
    // Each entry is looked up by number first, e.g. kHeaderText + 1 for the Frequency header.
    return text.isEmpty() ? QString::fromLatin1(english) : text;
}

int tagOf(QObject* sender)
{
    // A null sender yields -1, which band() rejects; an object without the property reads as 0.
    return sender ? sender->property(kTag).toInt() : -1;
}

void rewrite(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // Placing the cursor at the end leaves further typing after the rewritten value.
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

} // namespace

TMyPEQ::TMyPEQ(QWidget* owner) : QGroupBox(owner)
{
    for (int k = 0; k < 5; ++k)
        m_headers[k] = new QLabel(shownText(kHeaderText + k, kHeaders[k]), this);
    // The bands' boxes are made when a band is first shown or asked for: most pages show
    // three to seven of the fifteen rows, and the rest would only slow the start.
    resize(kFirstWidth, kFirstHeight);
    // Only the headers are placed here; rows are laid out later by placeParts, or made by band()
    // on first request.
    placeHeaders(PeqLayout::gridOf(kFirstWidth, kFirstHeight, m_count));
}

void TMyPEQ::ShowLanguage()
{
    for (int k = 0; k < 5; ++k)
        m_headers[k]->setText(shownText(kHeaderText + k, kHeaders[k]));
    for (Band& b : m_bands) {
        // Bands not yet made are skipped, since createBand reads the texts itself when it makes
        // them.
        if (!b.type)
            continue;
        for (int k = 0; k < 3; ++k)
            b.type->setItemText(k, shownText(kTypeText + k, kTypes[k]));
        b.bypass->setText(shownText(kBypassText, "ByPass"));
    }
}

void TMyPEQ::createBand(int index)
{
    Band& b = m_bands[index];
    // The box keeps the width the columns have at the control's first size, whenever the
    // band is made.
    const auto grid = PeqLayout::gridOf(kFirstWidth, kFirstHeight, PeqLayout::kMaxBands);
    // Each box starts with the text of the same position its stepper is given below, so box and
    // stepper agree from the start.
    b.frequency = new QLineEdit(PeqText::frequencyText(0), this);
    b.frequency->setValidator(new TypedLengthValidator(kFrequencyMaxLength, b.frequency));
    b.gain = new QLineEdit(PeqText::gainText(0), this);
    b.q = new QLineEdit(PeqText::qText(PeqText::kQStart), this);
    b.number = new QLabel(QString::number(index + 1), this);
    b.number->setAlignment(Qt::AlignCenter);
    b.number->setAutoFillBackground(true);
    QPalette numberPalette = b.number->palette();
    // The number label takes the band's own background colour, with a text colour chosen by
    // BandColors::textOn for that background.
    const QColor colour = BandColors::background(index);
    numberPalette.setColor(QPalette::Window, colour);
    numberPalette.setColor(QPalette::WindowText, BandColors::textOn(colour));
    b.number->setPalette(numberPalette);

    b.frequencyUpDown = new LUpDown(this);
    b.frequencyUpDown->setRange(PeqText::kFreqMin, PeqText::kFreqMax);
    b.frequencyUpDown->setPosition(0);
    b.gainUpDown = new LUpDown(this);
    b.gainUpDown->setRange(PeqText::kGainMin, PeqText::kGainMax);
    b.gainUpDown->setPosition(0);
    b.qUpDown = new LUpDown(this);
    b.qUpDown->setRange(PeqText::kQMin, PeqText::kQMax);
    b.qUpDown->setPosition(PeqText::kQStart);

    b.type = new QComboBox(this);
    b.type->setEditable(false);
    for (int k = 0; k < 3; ++k)
        b.type->addItem(shownText(kTypeText + k, kTypes[k]));
    b.type->setCurrentIndex(kLowShelf);
    b.bypass = new QCheckBox(shownText(kBypassText, "ByPass"), this);
    b.bypass->resize(PeqLayout::bypassWidth(grid), b.bypass->sizeHint().height());

    for (QLineEdit* edit : {b.frequency, b.gain, b.q}) {
        // The right margin of 20 keeps typed text clear of the 20-pixel stepper that upDownOf lays
        // over the box's right edge.
        edit->setTextMargins(0, 0, 20, 0);
        // The filter routes Enter and focus loss in these boxes to the row handlers through
        // eventFilter.
        edit->installEventFilter(this);
    }
    // The Tag lets tagOf map any part back to this row in the handlers and in eventFilter.
    for (QObject* part :
         std::initializer_list<QObject*>{b.frequency, b.gain, b.q, b.frequencyUpDown, b.gainUpDown,
                                         b.qUpDown, b.type, b.bypass})
        part->setProperty(kTag, index);

    // clicked() carries only the Button, so each lambda passes its own stepper as the sender.
    connect(b.frequencyUpDown, &LUpDown::clicked, this,
            [this, ud = b.frequencyUpDown] { FrequencyUpDownClick(ud); });
    connect(b.qUpDown, &LUpDown::clicked, this, [this, ud = b.qUpDown] { QfactorUpDownClick(ud); });
    connect(b.gainUpDown, &LUpDown::clicked, this,
            [this, ud = b.gainUpDown] { GainUpDownClick(ud); });
    // activated fires only on a user choice, so setCurrentIndex in SetTypeValue does not reach
    // PeqTypeChange.
    connect(b.type, &QComboBox::activated, this, [this, list = b.type] { PeqTypeChange(list); });
    // toggled fires on any state change, including one from SetBypassValue, so that call also
    // moves m_now to the band and raises OnChange twice.
    connect(b.bypass, &QCheckBox::toggled, this, [this, box = b.bypass] { ByPassClick(box); });
}

const TMyPEQ::Band* TMyPEQ::band(int index) const
{
    // Indexes outside 0..kMaxBands - 1 give nullptr, which each getter turns into its default: 0,
    // false, kQStart or nullptr.
    if (index < 0 || index >= PeqLayout::kMaxBands)
        return nullptr;
    if (!m_bands[index].frequency) {
        // Made on first use; what it holds is the same as if it had been there all along.
        auto* self = const_cast<TMyPEQ*>(this);
        self->createBand(index);
        // A row at or beyond m_count is made hidden; a shown row is placed with the size of the
        // last layout, not necessarily the current size.
        if (index >= m_count)
            self->hideBand(index);
        else
            self->placeBand(index, PeqLayout::gridOf(m_layoutWidth, m_layoutHeight, m_count));
    }
    return &m_bands[index];
}

// --- getters ---------------------------------------------------------------------------

double TMyPEQ::GetFreqValue(int index) const
{
    const Band* b = band(index);
    return b ? PeqText::frequencyOfPosition(b->frequencyUpDown->position()) : 0.0;
}

double TMyPEQ::GetQValue(int index) const
{
    const Band* b = band(index);
    return b ? PeqText::qOfPosition(b->qUpDown->position()) : 0.0;
}

int TMyPEQ::qPosition(int index) const
{
    const Band* b = band(index);
    return b ? b->qUpDown->position() : PeqText::kQStart;
}

double TMyPEQ::GetGainValue(int index) const
{
    const Band* b = band(index);
    return b ? PeqText::gainOfPosition(b->gainUpDown->position()) : 0.0;
}

int TMyPEQ::GetTypeValue(int index) const
{
    const Band* b = band(index);
    return b ? b->type->currentIndex() : 0;
}

bool TMyPEQ::GetBypassValue(int index) const
{
    const Band* b = band(index);
    return b ? b->bypass->isChecked() : false;
}

int TMyPEQ::GetNowIndex() const
{
    return m_now;
}

int TMyPEQ::GetChannelNumber() const
{
    return m_count;
}

// --- setters ---------------------------------------------------------------------------

void TMyPEQ::SetFreqValue(int index, float hz)
{
    const Band* b = band(index);
    if (!b)
        return;
    // setPosition from code emits no clicked(), so the text is rewritten here and Change is raised
    // directly.
    b->frequencyUpDown->setPosition(PeqText::frequencyPositionOfHz(hz));
    showFrequency(index);
    Change();
}

void TMyPEQ::SetQValue(int index, float position)
{
    const Band* b = band(index);
    if (!b)
        return;
    // The float is a stepper position, limited and truncated into kQMin..kQMax; no Change follows.
    b->qUpDown->setPosition(PeqText::clampTruncate(position, PeqText::kQMin, PeqText::kQMax));
    showQ(index);
}

void TMyPEQ::SetGainValue(int index, float db)
{
    const Band* b = band(index);
    if (!b)
        return;
    // Gain positions are half-dB steps: 3.7 dB doubles to 7.4 and is stored as position 7.
    const double doubled = 2.0 * static_cast<double>(db);
    b->gainUpDown->setPosition(
        PeqText::clampTruncate(doubled, PeqText::kGainMin, PeqText::kGainMax));
    // The text follows the stored step, so a value off the grid or beyond +-12 dB is
    // never shown as if it were held.
    showGain(index);
    Change();
}

void TMyPEQ::SetTypeValue(int index, int type)
{
    const Band* b = band(index);
    if (!b)
        return;
    // A type outside the list is clamped: -1 gives Peak and 5 gives the last entry; m_now does not
    // move.
    b->type->setCurrentIndex(qBound(0, type, b->type->count() - 1));
    Change();
}

void TMyPEQ::SetBypassValue(int index, bool bypass)
{
    const Band* b = band(index);
    if (!b)
        return;
    b->bypass->setChecked(bypass);
    Change();
}

void TMyPEQ::SetChannelNumber(int count)
{
    // The early return compares the raw count, before it is clamped to 0..kMaxBands.
    if (count == m_count)
        return;
    m_count = qBound(0, count, PeqLayout::kMaxBands);
    // Recording the current size means a following RePaint at the same size returns without laying
    // out again.
    m_layoutWidth = width();
    m_layoutHeight = height();
    placeParts();
}

void TMyPEQ::SetColor(int index, const QColor& color)
{
    const Band* b = band(index);
    if (!b)
        return;
    // Only the text role changes; the rest of each palette is kept.
    for (QLineEdit* edit : {b->frequency, b->q, b->gain}) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, color);
        edit->setPalette(palette);
    }
    QPalette palette = b->bypass->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    b->bypass->setPalette(palette);
}

void TMyPEQ::Change()
{
    emit OnChange(this);
}

// --- parts -----------------------------------------------------------------------------

QLineEdit* TMyPEQ::frequencyEdit(int index) const
{
    const Band* b = band(index);
    return b ? b->frequency : nullptr;
}

QLineEdit* TMyPEQ::qEdit(int index) const
{
    const Band* b = band(index);
    return b ? b->q : nullptr;
}

QLineEdit* TMyPEQ::gainEdit(int index) const
{
    const Band* b = band(index);
    return b ? b->gain : nullptr;
}

LUpDown* TMyPEQ::frequencyUpDown(int index) const
{
    const Band* b = band(index);
    return b ? b->frequencyUpDown : nullptr;
}

LUpDown* TMyPEQ::qUpDown(int index) const
{
    const Band* b = band(index);
    return b ? b->qUpDown : nullptr;
}

LUpDown* TMyPEQ::gainUpDown(int index) const
{
    const Band* b = band(index);
    return b ? b->gainUpDown : nullptr;
}

QComboBox* TMyPEQ::typeList(int index) const
{
    const Band* b = band(index);
    return b ? b->type : nullptr;
}

QCheckBox* TMyPEQ::bypassBox(int index) const
{
    const Band* b = band(index);
    return b ? b->bypass : nullptr;
}

QLabel* TMyPEQ::numberLabel(int index) const
{
    const Band* b = band(index);
    return b ? b->number : nullptr;
}

// --- layout ----------------------------------------------------------------------------

void TMyPEQ::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    RePaint();
}

void TMyPEQ::RePaint()
{
    // Until placeParts has run once, any size lays out; afterwards only a change of size does.
    if (m_partsPlaced && width() == m_layoutWidth && height() == m_layoutHeight)
        return;
    m_layoutWidth = width();
    m_layoutHeight = height();
    placeParts();
}

void TMyPEQ::placeParts()
{
    m_partsPlaced = true;
    const auto grid = PeqLayout::gridOf(m_layoutWidth, m_layoutHeight, m_count);
    placeHeaders(grid);
    // Rows never made beyond m_count stay unmade, while rows made earlier are hidden rather than
    // destroyed, keeping their values if the count grows again.
    for (int i = 0; i < PeqLayout::kMaxBands; ++i) {
        if (i < m_count)
            placeBand(i, grid);
        else if (m_bands[i].frequency)
            hideBand(i);
    }
}

void TMyPEQ::placeHeaders(const PeqLayout::Grid& grid)
{
    const auto headerRects = PeqLayout::headers(grid);
    for (int k = 0; k < 5; ++k)
        m_headers[k]->setGeometry(headerRects[k]);
}

void TMyPEQ::placeBand(int index, const PeqLayout::Grid& grid)
{
    if (!m_bands[index].frequency)
        createBand(index);
    const Band& b = m_bands[index];
    // WidthForItems gives the width the list's entries want, and bandRow limits it to between the
    // column width and the room before the ByPass box.
    const auto row = PeqLayout::bandRow(grid, m_count, index, WidthForItems(b.type));
    b.number->setGeometry(row.number);
    b.frequency->setGeometry(row.frequency);
    b.q->setGeometry(row.q);
    b.gain->setGeometry(row.gain);
    b.type->setGeometry(row.type);
    FitItemsIntoField(b.type);
    b.bypass->move(row.bypass);
    b.frequencyUpDown->setGeometry(row.frequencyUpDown);
    b.qUpDown->setGeometry(row.qUpDown);
    b.gainUpDown->setGeometry(row.gainUpDown);
    // The type selection is left alone: a layout may come after the owner has written
    // the bands (a deferred resize), and must not change what they hold.
    for (QWidget* part :
         std::initializer_list<QWidget*>{b.number, b.frequency, b.q, b.gain, b.type, b.bypass,
                                         b.frequencyUpDown, b.qUpDown, b.gainUpDown})
        part->setVisible(true);
}

void TMyPEQ::hideBand(int index)
{
    const Band& b = m_bands[index];
    for (QWidget* part :
         std::initializer_list<QWidget*>{b.number, b.frequency, b.q, b.gain, b.type, b.bypass,
                                         b.frequencyUpDown, b.qUpDown, b.gainUpDown}) {
        part->setVisible(false);
        // Hidden parts are also moved to kHiddenTop, keeping their x.
        part->move(part->x(), PeqLayout::kHiddenTop);
    }
}

// --- row handlers ----------------------------------------------------------------------

bool TMyPEQ::eventFilter(QObject* watched, QEvent* event)
{
    // The Tag finds the row; an event for anything other than that row's three edits goes to
    // QGroupBox.
    const int index = tagOf(watched);
    const Band* b = band(index);
    if (!b || (watched != b->frequency && watched != b->q && watched != b->gain))
        return QGroupBox::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Other keys return false, so they reach the edit and typing works as usual.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (watched == b->frequency)
            FrequencyKeyDown(watched);
        else if (watched == b->q)
            QfactorKeyDown(watched);
        else
            GainKeyDown(watched);
        // Returning true consumes Enter, so the edit does nothing further with it.
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a context menu is not leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // Leaving a box drops unconfirmed typing: the text is rebuilt from the stepper's position,
        // and nothing is reported.
        if (watched == b->frequency)
            FrequencyExit(watched);
        else if (watched == b->q)
            QfactorExit(watched);
        else
            GainExit(watched);
    }
    // Focus loss still returns false, so the edit gets its own focus handling.
    return false;
}

void TMyPEQ::showFrequency(int index)
{
    // Each show method writes the text for the stored position, so after it runs the box matches
    // the stepper.
    rewrite(m_bands[index].frequency,
            PeqText::frequencyText(m_bands[index].frequencyUpDown->position()));
}

void TMyPEQ::showQ(int index)
{
    rewrite(m_bands[index].q, PeqText::qText(m_bands[index].qUpDown->position()));
}

void TMyPEQ::showGain(int index)
{
    rewrite(m_bands[index].gain, PeqText::gainText(m_bands[index].gainUpDown->position()));
}

void TMyPEQ::FrequencyKeyDown(QObject* sender)
{
    const int index = tagOf(sender);
    const Band& b = m_bands[index];
    // Text that does not parse leaves the position unchanged; the text is rewritten either way and
    // OnChange is still raised.
    if (const auto position = PeqText::parseFrequencyEntry(b.frequency->text()))
        b.frequencyUpDown->setPosition(*position);
    showFrequency(index);
    m_now = index;
    Change();
}

void TMyPEQ::QfactorKeyDown(QObject* sender)
{
    const int index = tagOf(sender);
    const Band& b = m_bands[index];
    if (const auto position = PeqText::parseQEntry(b.q->text()))
        b.qUpDown->setPosition(*position);
    showQ(index);
    m_now = index;
    Change();
}

void TMyPEQ::GainKeyDown(QObject* sender)
{
    const int index = tagOf(sender);
    const Band& b = m_bands[index];
    if (const auto position = PeqText::parseGainEntry(b.gain->text()))
        b.gainUpDown->setPosition(*position);
    showGain(index);
    m_now = index;
    Change();
}

void TMyPEQ::FrequencyExit(QObject* sender)
{
    showFrequency(tagOf(sender));
}

void TMyPEQ::QfactorExit(QObject* sender)
{
    showQ(tagOf(sender));
}

void TMyPEQ::GainExit(QObject* sender)
{
    showGain(tagOf(sender));
}

void TMyPEQ::FrequencyUpDownClick(QObject* sender)
{
    const int index = tagOf(sender);
    // clicked() arrives after the stepper has applied and clamped its position, so this only
    // updates the text and reports.
    showFrequency(index);
    m_now = index;
    Change();
}

void TMyPEQ::QfactorUpDownClick(QObject* sender)
{
    const int index = tagOf(sender);
    showQ(index);
    m_now = index;
    Change();
}

void TMyPEQ::GainUpDownClick(QObject* sender)
{
    const int index = tagOf(sender);
    showGain(index);
    m_now = index;
    Change();
}

void TMyPEQ::PeqTypeChange(QObject* sender)
{
    // Type and ByPass changes need no text rewrite; they only record the row and report.
    m_now = tagOf(sender);
    Change();
}

void TMyPEQ::ByPassClick(QObject* sender)
{
    m_now = tagOf(sender);
    Change();
}
