#include "controls/PeqText.h"

#include "model/Scales.h"

#include <QByteArray>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace PeqText {
namespace {

/// Not empty, not ".", only digits and at most one point: the shape shared by the
/// frequency and Q entries.
bool isUnsignedDecimal(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text.count(QLatin1Char('.')) > 1)
        return false;
    for (QChar c : text) {
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    }
    return true;
}

/// Value of a text that already passed a shape check (optional leading minus, digits, at
/// most one point). Values beyond a double saturate to infinity, values below its smallest
/// step read as zero, so no entry can fail here.
double parseChecked(const QString& text)
{
    QByteArray s = text.toLatin1();
    const bool negative = s.startsWith('-');
    if (negative)
        s.remove(0, 1);
    if (s.startsWith('.'))
        s.prepend('0');
    if (s.endsWith('.'))
        s.append('0');
    double value = 0.0;
    const auto result = std::from_chars(s.constData(), s.constData() + s.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const int dot = s.indexOf('.');
        const QByteArray whole = dot < 0 ? s : s.left(dot);
        const bool large = whole.count('0') != whole.size();
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

/// Whole step of a fractional index: truncated, plus one above an exact half.
int roundHalfDown(float a, int lo, int hi)
{
    if (!(a >= static_cast<float>(lo)))
        return lo;
    if (a >= static_cast<float>(hi) + 1.0f)
        return hi;
    int n = static_cast<int>(a);
    if (a - static_cast<float>(n) > 0.5f)
        ++n;
    return n > hi ? hi : n;
}

QString fromStd(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

int clampTruncate(double value, int lo, int hi)
{
    if (!(value > static_cast<double>(lo)))
        return lo;
    if (value >= static_cast<double>(hi))
        return hi;
    return static_cast<int>(value);
}

double frequencyOfPosition(int position)
{
    return 1000.0 * std::pow(Scales::kFreqStep, position);
}

double qOfPosition(int position)
{
    return Scales::QOfCode(qBound(kQMin, position, kQMax));
}

double gainOfPosition(int position)
{
    return position * 0.5;
}

QString frequencyText(int position)
{
    const int index = qBound(kFreqMin, position, kFreqMax) - kFreqMin;
    return fromStd(Scales::PeqFreqText(Scales::FrequencyOfIndex(index)));
}

QString qText(int position)
{
    return fromStd(Scales::PeqQText(qBound(kQMin, position, kQMax)));
}

QString gainText(int position)
{
    return fromStd(Scales::PeqGainText(gainOfPosition(position)));
}

std::optional<int> parseFrequencyEntry(const QString& entry)
{
    QString text = entry;
    for (const char* unit : {"HZ", "Hz", "hZ", "hz"}) {
        if (text.contains(QLatin1String(unit)))
            text.chop(2);
    }
    bool kilo = false;
    for (const char* unit : {"k", "K"}) {
        if (text.contains(QLatin1String(unit))) {
            text.chop(1);
            kilo = true;
        }
    }
    if (!isUnsignedDecimal(text) || text == QLatin1String("0"))
        return std::nullopt;
    double hz = parseChecked(text);
    if (kilo)
        hz *= 1000.0;
    // Single precision, like the unit's own index arithmetic, so every shown text maps
    // back to its own step.
    const float a = std::log(static_cast<float>(hz / 1000.0)) /
                        std::log(static_cast<float>(Scales::kFreqStep)) +
                    static_cast<float>(-kFreqMin);
    return roundHalfDown(a, 0, kFreqMax - kFreqMin) + kFreqMin;
}

std::optional<int> parseQEntry(const QString& text)
{
    if (!isUnsignedDecimal(text) || text == QLatin1String("0"))
        return std::nullopt;
    const double q = parseChecked(text);
    // Keep the logarithm finite: anything this far outside the table lands on its ends.
    if (!(q > 1e-6))
        return kQMin;
    if (q > 1e9)
        return kQMax;
    return qBound(kQMin, Scales::QCodeOfQ(q), kQMax);
}

std::optional<int> parseGainEntry(const QString& entry)
{
    QString text = entry;
    for (const char* unit : {"DB", "Db", "dB", "db"}) {
        if (text.contains(QLatin1String(unit)))
            text.chop(2);
    }
    // A minus only in front and at least one digit after a point: entries such as "3-" or
    // "3." are not numbers and are refused; ".5" and "-.5" are half a dB.
    static const QRegularExpression shape(QStringLiteral("^-?([0-9]+(\\.[0-9]+)?|\\.[0-9]+)$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    QString kept = text;
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QChar first = text.at(dot + 1);
        if (first < QLatin1Char('5'))
            kept = text.left(dot);
        else if (first > QLatin1Char('5'))
            kept = text.left(dot + 2);
    }
    // ".3" keeps no digit at all: no number to take, so it is refused like "-".
    if (std::none_of(kept.begin(), kept.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const double db = qBound(-12.0, parseChecked(kept), 12.0);
    return clampTruncate(2.0 * db, kGainMin, kGainMax);
}

int frequencyPositionOfHz(double hz)
{
    const double m = std::log(hz / 1000.0) / std::log(Scales::kFreqStep);
    if (std::isnan(m))
        return kFreqMin;
    if (std::isinf(m))
        return m > 0 ? kFreqMax : kFreqMin;
    std::string text = Scales::Format("%.3g", m);
    // Exponent forms only appear for steps below 1e-4 or beyond 999, where truncation
    // and the grid limits give the right step.
    if (text.find_first_of("eE") != std::string::npos)
        return clampTruncate(m, kFreqMin, kFreqMax);
    const auto dot = text.find('.');
    if (dot != std::string::npos && dot + 1 < text.size() && text[dot + 1] >= '6')
        text = Scales::ShortestGeneral(m >= 0 ? m + 1.0 : m - 1.0);
    // The part after the point is dropped: what is left is a whole number below 1000.
    const auto cut = text.find('.');
    const std::string whole = text.substr(0, cut);
    int step = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), step);
    return qBound(kFreqMin, step, kFreqMax);
}

} // namespace PeqText
