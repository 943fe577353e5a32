#include "controls/FitItems.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {

// The style draws the shown item one pixel inside each end of the text field and clips it
// there.
constexpr int kLabelInset = 2;
// Wide enough for any item; only the room the frame and the arrow take is read at it.
constexpr int kProbeWidth = 400;

int fieldWidth(const QComboBox* list, const QFont& font, int width)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.fontMetrics = QFontMetrics(font);
    option.rect = QRect(0, 0, width, list->height());
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
}

// Pixels the widest item covers from where it starts: a glyph may reach past its advance
// (the hook of a final "f"), and clipping that part turns "Shelf" into "Shelt".
int widestItem(const QComboBox* list, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->itemText(i);
        widest = std::max(
            {widest, metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1});
    }
    return widest;
}

QFont parentFont(const QComboBox* list)
{
    return list->parentWidget() ? list->parentWidget()->font() : list->font();
}

} // namespace

int WidthForItems(const QComboBox* list)
{
    const QFont font = parentFont(list);
    const int frame = kProbeWidth - fieldWidth(list, font, kProbeWidth);
    return widestItem(list, font) + kLabelInset + frame;
}

void FitItemsIntoField(QComboBox* list)
{
    // Always from the parent's font, so repeated layouts do not keep shrinking it.
    QFont font = parentFont(list);
    constexpr double kSmallest = 6.0;
    double points = font.pointSizeF();
    if (points > 0) {
        while (points > kSmallest &&
               widestItem(list, font) + kLabelInset > fieldWidth(list, font, list->width())) {
            points -= 0.5;
            font.setPointSizeF(points);
        }
    }
    // A font change makes the list build its drop-down at once; most lists never need one.
    if (font != list->font())
        list->setFont(font);
}
