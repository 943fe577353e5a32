/*
 * Converts between preset numbers, row texts and seven-character names, holding every name to
 * printable ASCII (0x20..0x7E). Labels number F and U presets from 1. RowText builds a row so that
 * its name starts at kNameStart, where NameOfRow reads it back.
 */
#include "app/common/PresetNames.h"

#include <QObject>

#include <QList>
#include <string>

namespace PresetNames {

namespace {
bool printable(char32_t c)
{
    return c >= 0x20 && c <= 0x7E;
}
} // namespace

QString Label(int presetNumber)
{
    if (presetNumber < kFirstUser)
        return QStringLiteral("F%1").arg(presetNumber + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("U%1").arg(presetNumber - kFirstUser + 1, 2, 10, QLatin1Char('0'));
}

QString Padded(const QString& name)
{
    return name.left(kNameLength).leftJustified(kNameLength, QLatin1Char(' '));
}

QString FromTyped(const QString& typed)
{
    QString out;
    // Whole code points, so a character outside the basic plane becomes one "?", not two.
    for (char32_t c : typed.toUcs4()) {
        // Output stops at seven characters, so a longer typed text is cut before padding.
        if (out.size() == kNameLength)
            break;
        out.append(printable(c) ? QChar(char16_t(c)) : QLatin1Char('?'));
    }
    return Padded(out);
}

QString FromReply(const std::vector<uint8_t>& payload)
{
    QString out;
    // Byte 0 of the payload is the preset index, so the name occupies bytes 1 to 7.
    for (int i = 1; i <= kNameLength; ++i) {
        const uint8_t b = std::size_t(i) < payload.size() ? payload[std::size_t(i)] : 0;
        out.append(b == 0         ? QLatin1Char(' ')
                   : printable(b) ? QLatin1Char(char(b))
                                  : QLatin1Char('?'));
    }
    return out;
}

QString RowText(int presetNumber, const QString& name)
{
    // Five spaces, a three-character label, "=" and two spaces make 11 characters, which is
    // kNameStart; the seven-character name brings the row to 18.
    return QStringLiteral("     ") + Label(presetNumber) + QStringLiteral("=  ") + Padded(name);
}

QString NameOfRow(const QString& row)
{
    // A row shorter than the name field is padded, so the result always has seven characters.
    return Padded(row.mid(kNameStart));
}

QString Shown(const QString& name)
{
    const QString field = name.left(kNameLength);
    auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QChar(0);
    };
    int end = field.size();
    // Only trailing blanks are dropped; a zero byte inside the name is kept and shown as a space.
    while (end > 0 && blank(field[end - 1]))
        --end;
    QString out;
    for (int i = 0; i < end; ++i) {
        const char16_t c = field[i].unicode();
        out.append(c == 0 ? QLatin1Char(' ') : printable(c) ? field[i] : QLatin1Char('?'));
    }
    return out;
}

std::string Bytes(const QString& name)
{
    const QByteArray latin = name.toLatin1();
    return std::string(latin.constData(), std::size_t(latin.size()));
}

} // namespace PresetNames

QString PresetNames::Count(int presets)
{
    // Only exactly one takes the singular.
    return presets == 1 ? QObject::tr("1 preset") : QObject::tr("%1 presets").arg(presets);
}
