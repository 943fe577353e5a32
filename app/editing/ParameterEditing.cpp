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
    connectSliders();
    connectChoices();
    connectCurveEditing();
    ValueEntry::attach(*this);
}
