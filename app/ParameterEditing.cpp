#include "app/ParameterEditing.h"

#include "app/Fmain.h"
#include "app/ValueEntry.h"

ParameterEditing::ParameterEditing(TfmMain& window) : m_window(window)
{}

ParameterEditing::~ParameterEditing() = default;

LUnitControl& ParameterEditing::model() const
{
    return m_window.model();
}

void ParameterEditing::connectHandlers()
{
    connectSliders();
    connectChoices();
    connectCurveEditing();
    ValueEntry::attach(*this);
}
