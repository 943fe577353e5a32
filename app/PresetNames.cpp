/*
 * Formats preset labels and the fixed-width name fields used by the lists, the strip and the unit,
 * reducing typed or received names to printable ASCII.
 */
#include "app/PresetNames.h"

#include <QList>
#include <string>

namespace PresetNames {

namespace {
bool printable(char32_t c)
{
    // Printable ASCII, from space through tilde.
    return c >= 0x20 && c <= 0x7E;
}
} // namespace

QString Label(int presetNumber)
{
    // Factory presets count from F01 at 0; user presets count from U01 at kFirstUser.
    if (presetNumber < kFirstUser)
        return QStringLiteral("F%1").arg(presetNumber + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("U%1").arg(presetNumber - kFirstUser + 1, 2, 10, QLatin1Char('0'));
}

QString Padded(const QString& name)
{
    // Cuts to kNameLength, then fills with spaces to exactly that length.
    return name.left(kNameLength).leftJustified(kNameLength, QLatin1Char(' '));
}

QString FromTyped(const QString& typed)
{
    QString out;
    // Whole code points, so a character outside the basic plane becomes one "?", not two.
    for (char32_t c : typed.toUcs4()) {
        if (out.size() == kNameLength)
            break;
        out.append(printable(c) ? QChar(char16_t(c)) : QLatin1Char('?'));
    }
    return Padded(out);
}

QString FromReply(const std::vector<uint8_t>& payload)
{
    QString out;
    for (int i = 1; i <= kNameLength; ++i) {
        // The name starts at payload byte 1. A missing or zero byte becomes a space, and any other
        // unprintable byte becomes '?'.
        const uint8_t b = std::size_t(i) < payload.size() ? payload[std::size_t(i)] : 0;
        out.append(b == 0         ? QLatin1Char(' ')
                   : printable(b) ? QLatin1Char(char(b))
                                  : QLatin1Char('?'));
    }
    return out;
}

QString RowText(int presetNumber, const QString& name)
{
    return QStringLiteral("     ") + Label(presetNumber) + QStringLiteral("=  ") + Padded(name);
}

QString NameOfRow(const QString& row)
{
    return Padded(row.mid(kNameStart));
}

QString Trimmed(const QString& name)
{
    int end = name.size();
    // Strips trailing spaces and carriage returns: "AB  \r" gives "AB".
    while (end > 0 && (name[end - 1] == QLatin1Char(' ') || name[end - 1] == QLatin1Char('\r')))
        --end;
    return name.left(end);
}

std::string Bytes(const QString& name)
{
    const QByteArray latin = name.toLatin1();
    return std::string(latin.constData(), std::size_t(latin.size()));
}

} // namespace PresetNames
