// Setting the window from the model after the preset record was replaced as a whole.
#include "app/common/ChannelNames.h"
#include "app/editing/ParameterEditing.h"
#include "app/editing/RefreshSteps.h"
#include "model/Lunitcontrol.h"

void ParameterEditing::refresh()
{
    std::vector<int> heldBands;
    {
        // Lowered again however the steps end.
        const UpdatingScope updating(*this);
        RefreshSteps::micInput(*this);
        RefreshSteps::musicInput(*this);
        heldBands = RefreshSteps::holdSubwooferBands(*this);
        RefreshSteps::outputs(*this);
        // The key buttons step from the loaded key, whose pipe is the one lit.
        m_keyValue = RefreshSteps::switches(*this);
    }
    // Last, so that the curves are drawn from what the PEQ editors now hold. A page built
    // later draws its curve then.
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel)
        if (!m_table.channel(channel).graph.isNull())
            showChannel(channel);
    // The unit still holds the bands as loaded. Appended, so that no correction replaces
    // the one before it while the line is busy.
    for (int band : heldBands)
        model().SendPeqBand(ChannelNames::groupOf(Out3), ChannelNames::numberOf(Out3), band);
}
