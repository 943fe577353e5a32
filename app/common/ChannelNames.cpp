/*
 * Builds control-name pieces and user names from a channel index; any index outside 0..5 gives an
 * empty result.
 */
#include "app/common/ChannelNames.h"

namespace ChannelNames {

QString channelPart(int channel)
{
    if (channel == 0 || channel == 1)
        return QStringLiteral("In") + QChar(QLatin1Char('A').unicode() + channel);
    if (channel >= 2 && channel < kChannels)
        return QStringLiteral("Out") + QString::number(channel - 1);
    return QString();
}

QString controlName(const char* kind, int channel, const char* parameter)
{
    const QString part = channelPart(channel);
    if (part.isEmpty())
        return QString();
    return QLatin1String(kind) + part + QLatin1String(parameter);
}

const char* displayName(int channel)
{
    static const char* const names[kChannels] = {"MIC",    "MUSIC",     "Main L/R",
                                                 "Center", "Subwoofer", "Effect/Aux"};
    // The bounds check keeps a stray index out of the array.
    return channel >= 0 && channel < kChannels ? names[channel] : "";
}

} // namespace ChannelNames
