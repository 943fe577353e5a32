#pragma once

/// A PEQ band in the unit's codes (the record's PEQ band fields without the bypass flag).
struct UnitBand
{
    int gainCode = 24;   //!< 0..48, 24 = 0 dB, half-dB steps
    int freqIndex = 170; //!< 0..300, 30 steps per octave
    int qCode = 16;      //!< 0..100, an entry of the Q step table
    int type = 0;        //!< 0 Peak, 1 Low Shelf, 2 High Shelf

    bool operator==(const UnitBand& o) const
    {
        return gainCode == o.gainCode && freqIndex == o.freqIndex && qCode == o.qCode &&
               type == o.type;
    }
};

/// How many bands a channel has and how high their frequency may go.
struct ChannelBands
{
    int count = 0;
    int maxFreqIndex = 300;
};

/// Bands of channel index 0..5: 7 on MIC, 5 on MUSIC, 3 on each output; the subwoofer's
/// stop at index 118 (300.8 Hz). Other indices have none.
ChannelBands BandsOfChannel(int channelIndex);
