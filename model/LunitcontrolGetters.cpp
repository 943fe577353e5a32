/*
 * Read single parameters of m_record for a channel given by group and number. Each getter turns
 * the pair into a channel index with ChannelIndex, asks FieldsOf for that channel's field pointers
 * and returns the pointed value or a default. Nothing is cached, so every call sees the record as
 * it stands.
 */
#include "model/Lunitcontrol.h"

// Getters read through the same field map as the setters, so a channel without a field
// reads 0 wherever it is asked.

int LUnitControl::gain(int group, int number) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    return f.gain ? *f.gain : 0;
}

int LUnitControl::limit(int group, int number) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    return f.limit ? *f.limit : 0;
}

GateSetting LUnitControl::gate(int group, int number) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    return f.gate ? *f.gate : GateSetting{};
}

PeqBand LUnitControl::peqBand(int group, int number, int band) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    // A band outside 0..peqCount-1 gives a default PeqBand: a channel with 3 bands asked for band
    // 3 gets PeqBand{}.
    return band >= 0 && band < f.peqCount ? f.peq[band] : PeqBand{};
}

bool LUnitControl::peqBypass(int group, int number, int band) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    // Reads bit band of the channel's mask: with mask 0b101, band 2 gives (5 >> 2) & 1 = 1. A
    // channel with peqCount 0 answers false before the mask is read.
    return band >= 0 && band < f.peqCount && ((*f.bypassMask >> band) & 1);
}

FilterSetting LUnitControl::highPass(int group, int number) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    return f.highPass ? *f.highPass : FilterSetting{};
}

FilterSetting LUnitControl::lowPass(int group, int number) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    return f.lowPass ? *f.lowPass : FilterSetting{};
}

int LUnitControl::balance(int group, int number) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    return f.balance ? *f.balance : 0;
}

int LUnitControl::delay(int group, int number) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    return f.delay ? *f.delay : 0;
}

int LUnitControl::micEffect(int group, int number) const
{
    const auto f = FieldsOf(m_record, ChannelIndex(group, number));
    return f.micEffect ? *f.micEffect : 0;
}
