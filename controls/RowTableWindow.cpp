/*
 * Stacks one slider row per table entry, the first 12 pixels from the top and each next one 32
 * pixels lower. Every bar's valueChanged signal is routed to the subclass's rowChange, with that
 * bar passed as the sender.
 */
#include "controls/RowTableWindow.h"

#include <QLineEdit>
#include <QSlider>
#include <utility>

namespace {
constexpr int kFirstTop = 12;
constexpr int kRowPitch = 32;
} // namespace

RowTableWindow::RowTableWindow(const std::vector<SliderRowDef>& rows, ValueText text,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_text(std::move(text))
{
    // Closing this window on its own does not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SliderRow row = CreateSliderRow(this, rows[i], kFirstTop + kRowPitch * int(i));
        m_rows.push_back(row);
        // Connected after CreateSliderRow has set the start value, so building the window reports
        // no change. The bar is captured because a lambda slot has no sender of its own.
        connect(row.bar, &QSlider::valueChanged, this, [this, bar = row.bar] { rowChange(bar); });
    }
}

int RowTableWindow::showRowValue(QObject* sender)
{
    auto* moved = qobject_cast<QSlider*>(sender);
    // Reads the Tag that CreateSliderRow stored on the bar; a sender that is not a slider yields
    // -1.
    const int tag = moved ? moved->property("Tag").toInt() : -1;
    if (tag < 0 || tag >= int(m_rows.size()))
        return -1;
    m_rows[std::size_t(tag)].edit->setText(m_text(tag, moved->value()));
    return tag;
}

QSlider* RowTableWindow::bar(int tag) const
{
    return tag >= 0 && tag < int(m_rows.size()) ? m_rows[std::size_t(tag)].bar : nullptr;
}

QLineEdit* RowTableWindow::edit(int tag) const
{
    return tag >= 0 && tag < int(m_rows.size()) ? m_rows[std::size_t(tag)].edit : nullptr;
}
