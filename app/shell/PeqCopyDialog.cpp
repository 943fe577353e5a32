/*
 * Lets the user pick a source channel and a target for a PEQ copy. Both combo boxes carry the
 * channel number as item data. The target list is rebuilt from CanCopyPeq each time the source
 * changes, so it holds only allowed targets.
 */
#include "app/shell/PeqCopyDialog.h"

#include "app/common/ChannelNames.h"
#include "app/shell/PeqCopy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {} // namespace

PeqCopyDialog::PeqCopyDialog(int source, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Copy PEQ"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_source = new QComboBox(this);
    m_source->setObjectName(QStringLiteral("cbCopySource"));
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel)
        m_source->addItem(QLatin1String(ChannelNames::displayName(channel)), channel);
    // Items are added in channel order, so the combo index equals the channel. An out-of-range
    // source falls back to index 0.
    m_source->setCurrentIndex(source >= 0 && source < ChannelNames::kChannels ? source : 0);
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("cbCopyTarget"));
    form->addRow(tr("Copy from:"), m_source);
    form->addRow(tr("Copy to:"), m_target);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("bnCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_source, &QComboBox::currentIndexChanged, this, &PeqCopyDialog::fillTargets);
    // The source was set before the connection existed, so the first target list is filled here.
    fillTargets();
}

int PeqCopyDialog::source() const
{
    return m_source->currentData().toInt();
}

int PeqCopyDialog::target() const
{
    // -1 with no allowed target, which CopiedPeqBands then turns into an empty result.
    return m_target->count() > 0 ? m_target->currentData().toInt() : -1;
}

void PeqCopyDialog::fillTargets()
{
    // After clear, QComboBox makes the first added item current, so the first allowed channel is
    // preselected.
    m_target->clear();
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel)
        if (CanCopyPeq(source(), channel))
            m_target->addItem(QLatin1String(ChannelNames::displayName(channel)), channel);
}
