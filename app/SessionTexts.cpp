/*
 * Turns the unit's version reply and a failed port open into verdicts and user messages for the
 * session code. CheckUnitVersion compares the payload's leading bytes with two expected prefixes,
 * the type first, so a reply of the right type but another version gives VersionMismatch.
 * PortOpenFailure maps the errno from opening the port to a hint, falling back to the C library's
 * text.
 */
#include "app/SessionTexts.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace {

constexpr char kUnitType[] = "4RE VARIZIRO";
constexpr char kUnitVersion[] = "4RE VARIZIRO K470";

// True when the payload begins with the text's bytes, not counting its terminating zero; a payload
// shorter than the text never matches, so memcmp never reads past its end.
bool StartsWith(const std::vector<uint8_t>& payload, const char* text)
{
    const std::size_t length = std::strlen(text);
    return payload.size() >= length && std::memcmp(payload.data(), text, length) == 0;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("Session", text);
}

} // namespace

UnitVerdict CheckUnitVersion(const std::vector<uint8_t>& payload)
{
    if (!StartsWith(payload, kUnitType))
        return UnitVerdict::TypeMismatch;
    if (!StartsWith(payload, kUnitVersion))
        return UnitVerdict::VersionMismatch;
    return UnitVerdict::Accepted;
}

QString UnitVerdictMessage(UnitVerdict verdict)
{
    switch (verdict) {
    case UnitVerdict::TypeMismatch:
        return QStringLiteral("The Control Unit's Type is UnMatched!!");
    case UnitVerdict::VersionMismatch:
        return QStringLiteral("The Control Unit's Version is UnMatched!!");
    case UnitVerdict::Accepted:
        break;
    }
    // Accepted gets an empty string, which callers can test for.
    return QString();
}

QString PortOpenFailure(const QString& port, int error)
{
    // An empty port name is reported as no port chosen, whatever the error code says.
    if (port.isEmpty())
        return tr("No COM port is chosen: pick one under Tools > COM Setup.");
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return tr("%1 was not found: is the adapter plugged in?").arg(port);
    case EACCES:
    case EPERM:
        return tr("%1: permission denied. Add your user to the dialout group, then log in "
                  "again.")
            .arg(port);
    case EBUSY:
    case EWOULDBLOCK:
        return tr("%1 is busy: another program is using it.").arg(port);
    case ENOTTY:
        return tr("%1 is not a serial port.").arg(port);
    default:
        return tr("%1 could not be opened: %2")
            .arg(port, QString::fromLocal8Bit(std::strerror(error)));
    }
}
