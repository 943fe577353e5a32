/*
 * Connects the editing handlers for the window's parameter table, adding only the rows and channel
 * graphs that appeared since the last call.
 */
#include "app/ParameterEditing.h"

#include "app/Fmain.h"

ParameterEditing::ParameterEditing(TfmMain& window) : m_window(window)
{}

ParameterEditing::~ParameterEditing() = default;

LUnitControl& ParameterEditing::model() const
{
    return m_window.model();
}

void ParameterEditing::connectHandlers()
{
    // Collects channels whose graph now exists but that were not yet connected. Rows from
    // m_connectedRows onward are new, so a repeated call passes on only the new ones.
    std::vector<int> newChannels;
    for (int channel = 0; channel < int(m_channelConnected.size()); ++channel)
        if (!m_channelConnected[std::size_t(channel)] && !m_table.channel(channel).graph.isNull())
            newChannels.push_back(channel);
    connectSliders(m_connectedRows);
    connectChoices(m_connectedRows, newChannels);
    connectCurveEditing(newChannels);
    m_connectedRows = m_table.rows().size();
    for (int channel : newChannels)
        m_channelConnected[std::size_t(channel)] = true;
}
