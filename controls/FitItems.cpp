#include "controls/FitItems.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {

int fieldWidth(const QComboBox* list, const QFont& font)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.fontMetrics = QFontMetrics(font);
    option.rect = list->rect();
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
}

int widestItem(const QComboBox* list, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    return widest;
}

} // namespace

void FitItemsIntoField(QComboBox* list)
{
    // Always from the parent's font, so repeated layouts do not keep shrinking it.
    QFont font = list->parentWidget() ? list->parentWidget()->font() : list->font();
    constexpr double kSmallest = 6.0;
    double points = font.pointSizeF();
    if (points > 0) {
        while (points > kSmallest && widestItem(list, font) > fieldWidth(list, font)) {
            points -= 0.5;
            font.setPointSizeF(points);
        }
    }
    // A font change makes the list build its drop-down at once; most lists never need one.
    if (font != list->font())
        list->setFont(font);
}
