/*
 * Holds the model pointer and the notice callback, and connects controls a batch at a time as
 * pages are built. connectHandlers finds the channels that have gained a graph and the rows added
 * since the last call, and connects only those. It then marks them connected and draws the other
 * slot's curve on each new graph.
 */
#include "app/editing/ParameterEditing.h"

#include "app/editing/ValueEntry.h"

#include <utility>

ParameterEditing::ParameterEditing(LUnitControlOwner& sender) : m_sender(sender)
{}

ParameterEditing::~ParameterEditing() = default;

void ParameterEditing::setModel(LUnitControl& model)
{
    m_model = &model;
}

LUnitControl& ParameterEditing::model() const
{
    Q_ASSERT_X(m_model, "ParameterEditing::model", "used before the model exists");
    return *m_model;
}

void ParameterEditing::setNoticeShown(std::function<void(const QString&)> show)
{
    m_showNotice = std::move(show);
}

void ParameterEditing::showNotice(const QString& text) const
{
    if (m_showNotice)
        m_showNotice(text);
}

void ParameterEditing::connectHandlers()
{
    std::vector<int> newChannels;
    for (int channel = 0; channel < int(m_channelConnected.size()); ++channel)
        if (!m_channelConnected[std::size_t(channel)] && !m_table.channel(channel).graph.isNull())
            newChannels.push_back(channel);
    const std::size_t firstNewRow = m_connectedRows;
    connectSliders(firstNewRow);
    connectChoices(firstNewRow, newChannels);
    connectCurveEditing(newChannels);
    ValueEntry::attach(*this, firstNewRow);
    // Rows are only appended, so the table's size marks where the next call begins.
    m_connectedRows = m_table.rows().size();
    for (int channel : newChannels) {
        m_channelConnected[std::size_t(channel)] = true;
        m_otherSlot.showOn(channel);
    }
}
