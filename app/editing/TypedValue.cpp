/*
 * Reads typed or shown box texts as a signed number with a unit, or as one word, and turns a typed
 * value into a control position. Each position of a scale is judged by running its shown text back
 * through read, so typed and shown texts are parsed the same way and compared in a unit family's
 * base, such as Hz.
 */
#include "app/editing/TypedValue.h"

#include <QRegularExpression>

#include <cmath>

namespace TypedValue {

namespace {

// factor converts one of this unit into its family's base, so "khz" and "k" are 1000 in "hz".
struct Unit
{
    const char* name;
    const char* family;
    double factor;
};

// Every unit a value box shows, lower case.
constexpr Unit kUnits[] = {
    {"", "", 1},   {"db", "db", 1}, {"ms", "ms", 1},     {"m", "m", 1},
    {"%", "%", 1}, {"hz", "hz", 1}, {"khz", "hz", 1000}, {"k", "hz", 1000},
};

// The name is compared exactly, so callers lower-case it first; letters that match no entry make
// read reject the whole text.
const Unit* unitNamed(const QString& name)
{
    for (const Unit& unit : kUnits)
        if (name == QLatin1String(unit.name))
            return &unit;
    return nullptr;
}

QString shownText(const PositionText& scale, int position)
{
    return QString::fromStdString(scale(position));
}

// The unit family of a scale: that of its first position that shows a number.
std::optional<QString> familyOf(const PositionText& scale, int min, int max)
{
    // Scans from min until a position shows a number; a scale of words only gives nothing, which
    // then matches no typed family.
    for (int p = min; p <= max; ++p)
        if (const auto r = read(shownText(scale, p)); r && r->isNumber)
            return r->family;
    return std::nullopt;
}

} // namespace

std::optional<Reading> read(const QString& text)
{
    // The sign may be a plus, a hyphen or the Unicode minus; "5", "5." and ".5" are all numbers.
    static const QRegularExpression number(QStringLiteral(
        "^\\s*([+\\-\\x{2212}]?)\\s*(\\d+(?:\\.\\d*)?|\\.\\d+)\\s*([A-Za-z%]*)\\s*$"));
    static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z]+)\\s*$"));
    Reading r;
    if (const auto m = number.match(text); m.hasMatch()) {
        const Unit* unit = unitNamed(m.captured(3).toLower());
        if (!unit)
            return std::nullopt;
        bool ok = false;
        r.value = m.captured(2).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        // Any sign but "+" (hyphen or Unicode minus) negates the value.
        if (!m.captured(1).isEmpty() && m.captured(1) != QLatin1String("+"))
            r.value = -r.value;
        r.isNumber = true;
        r.unit = QLatin1String(unit->name);
        r.family = QLatin1String(unit->family);
        r.factor = unit->factor;
        return r;
    }
    // Tried only after the number pattern fails; "Bypass" reads as the word "bypass".
    if (const auto m = word.match(text); m.hasMatch()) {
        r.word = m.captured(1).toLower();
        return r;
    }
    return std::nullopt;
}

std::optional<int> positionOf(const QString& typed, const QString& shown, int min, int max,
                              const std::vector<PositionText>& scales)
{
    const auto wanted = read(typed);
    if (!wanted || scales.empty() || min > max)
        return std::nullopt;
    if (!wanted->isNumber) {
        for (int p = min; p <= max; ++p)
            if (const auto r = read(shownText(scales[0], p)); r && r->word == wanted->word)
                return p;
        return std::nullopt;
    }

    const PositionText* scale = nullptr;
    double target = 0;
    if (wanted->unit.isEmpty()) {
        // A bare number counts in the unit the box shows now ("5" in a box showing "2.00K"
        // means 5 kHz).
        scale = &scales[0];
        const auto now = read(shown);
        // With shown "2.00K" the factor is 1000, so typed "5" gives a target of 5000; a shown word
        // leaves the factor at 1.
        target = wanted->value * (now && now->isNumber ? now->factor : 1);
    } else {
        for (const PositionText& s : scales)
            if (familyOf(s, min, max) == wanted->family) {
                scale = &s;
                break;
            }
        if (!scale)
            return std::nullopt;
        target = wanted->base();
    }

    std::optional<int> best;
    double bestDistance = 0;
    double bestValue = 0;
    // The tolerance grows with the target, so rounding in shown texts does not turn a tie into a
    // near miss.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(target));
    for (int p = min; p <= max; ++p) {
        const auto r = read(shownText(*scale, p));
        if (!r || !r->isNumber)
            continue;
        const double value = r->base();
        const double distance = std::fabs(value - target);
        const bool nearer = distance < bestDistance - tolerance;
        // On a tie the larger value wins: target 150 between shown 100 and 200 picks 200,
        // whichever comes first in the scan.
        const bool tieAbove = std::fabs(distance - bestDistance) <= tolerance && value > bestValue;
        if (!best || nearer || tieAbove) {
            best = p;
            bestDistance = distance;
            bestValue = value;
        }
    }
    return best;
}

} // namespace TypedValue
