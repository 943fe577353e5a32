/*
 * Turns session events into text for the user and the debug log: it judges a VERSION reply by
 * comparing its leading bytes with two fixed texts, and it words rejected units, failed port
 * opens, lost links, the operation an unanswered request belonged to, and dropped frames. Every
 * function is a free function with no shared state, and all user texts go through the "Session"
 * translation context.
 */
#include "app/session/SessionTexts.h"

#include "link/Commands.h"
#include "link/Lcmd.h"
#include "link/LinkOwner.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>

namespace {

constexpr char kUnitType[] = "4RE VARIZIRO";
constexpr char kUnitVersion[] = "4RE VARIZIRO K470";

// True only when the payload holds at least as many bytes as text and they match; a shorter
// payload fails before memcmp could read past its end, and later bytes are ignored.
bool StartsWith(const std::vector<uint8_t>& payload, const char* text)
{
    const std::size_t length = std::strlen(text);
    return payload.size() >= length && std::memcmp(payload.data(), text, length) == 0;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("Session", text);
}

// The group that may open the device; serial ports belong to dialout on most systems, and
// that is the best guess when the device cannot be looked at.
QString DeviceGroup(const QString& port)
{
    // A failed stat falls back to dialout; a gid with no group entry is shown as its number, for
    // example "20".
    struct stat info = {};
    if (::stat(port.toLocal8Bit().constData(), &info) != 0)
        return QStringLiteral("dialout");
    if (const group* entry = ::getgrgid(info.st_gid))
        return QString::fromLocal8Bit(entry->gr_name);
    return QString::number(info.st_gid);
}

} // namespace

UnitVerdict CheckUnitVersion(const std::vector<uint8_t>& payload)
{
    // The version text begins with the type text, so the type check runs first: a reply matching
    // neither is a TypeMismatch, and one matching only the type is a VersionMismatch.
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
        return tr("The Control Unit's Type is UnMatched!!");
    case UnitVerdict::VersionMismatch:
        return tr("The Control Unit's Version is UnMatched!!");
    // An accepted unit falls out of the switch and gets the empty text below.
    case UnitVerdict::Accepted:
        break;
    }
    return QString();
}

QString PortOpenFailure(const QString& port, const PortOpenError& failure)
{
    if (port.isEmpty())
        return tr("No COM port is chosen: pick one under Tools > COM Setup.");
    // A link still holding a port counts as a busy one; otherwise the system's reason tells.
    const int error = failure.step == PortOpenError::Step::AlreadyOpen ? EBUSY : failure.error;
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return tr("%1 was not found: is the adapter plugged in?").arg(port);
    case EACCES:
    case EPERM: {
        const QString group = DeviceGroup(port);
        return tr("%1: permission denied. Add your user to the %2 group (sudo usermod -aG %2 "
                  "$USER), then log in again.")
            .arg(port, group);
    }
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

QString UnitVerdictMessage(UnitVerdict verdict, const std::vector<uint8_t>& payload)
{
    QString found;
    // Only printable ASCII is shown as it is; any other byte becomes '?', so bytes 'K', 0x00 read
    // "K?". trimmed() then strips only the surrounding whitespace.
    for (uint8_t b : payload)
        found += b >= 0x20 && b < 0x7F ? QChar(b) : QChar(u'?');
    return UnitVerdictMessage(verdict) + QLatin1Char('\n') +
           tr("The unit reports \"%1\"; this editor works with \"%2\".")
               .arg(found.trimmed(), QLatin1String(kUnitVersion));
}

QString LinkLossReason(LinkError linkError)
{
    switch (linkError) {
    case LinkError::LINK_NO_REPLY:
        return tr("the unit stopped answering");
    case LinkError::LINK_WAIT_FAILED:
        return tr("the serial port went away (was the adapter unplugged?)");
    case LinkError::LINK_READ_FAILED:
        return tr("the serial port reported a read error");
    default:
        // Any other link error shows its enum value as a number.
        return tr("the serial port reported an error (%1)").arg(int(linkError));
    }
}

QString OperationOfRequest(uint8_t requestCode, bool storing)
{
    // The preset name command counts as part of an operation only while storing; otherwise it gets
    // no text, before the switch is reached.
    if (requestCode == CM_MCS_PRESETNAME::kCode && !storing)
        return QString();
    switch (requestCode) {
    case VERSION:
    case LOCK_PARAM:
    case SAVE_FLAG:
    case PRESET_NUMBER:
    case PRESET_NAME:
    case PRESET_DATA:
        return tr("Reading the unit's settings");
    case RECALL_PRESET:
        return tr("Recalling the preset");
    case STORE_PRESET:
    case CM_MCS_PRESETNAME::kCode:
        return tr("Storing the preset");
    case FACTORY_DEFAULT:
        return tr("Resetting the unit to its factory presets");
    default:
        return QString();
    }
}

QString DroppedFrameLine(const std::vector<uint8_t>& frame, FrameFault why)
{
    // A checksum fault is logged without decoding the frame.
    if (why == FrameFault::Checksum)
        return QStringLiteral("CHECKSUM ERROR");
    const std::optional<LCmd> reply = LCmd::Decode(frame);
    // A frame that does not decode is logged under the word FRAME.
    const QString word = reply ? QLatin1String(LogWordOf(reply->code)) : QStringLiteral("FRAME");
    switch (why) {
    case FrameFault::Misfit:
        return word + QStringLiteral(" (damaged: asked again)");
    case FrameFault::Late:
        return word + QStringLiteral(" (late repeat: ignored)");
    // Any fault other than Misfit or Late is taken to be a reply that was not the one awaited.
    default:
        return word + QStringLiteral(" (not the awaited reply: ignored)");
    }
}

QString UnitNotFoundNotice(const QString& port)
{
    return tr("No unit answered on %1.").arg(port);
}
