#include "app/common/RadioGroup.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "app/support/FakePrompts.h"
#include "app/support/PageControls.h"
#include "controls/Mypeq.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

// The text a control shows, and the width it has for it.
bool textFits(const QWidget* control, QString& text)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        text = box->text();
        return box->fontMetrics().horizontalAdvance(text) <= box->width() - 6;
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
        return label->fontMetrics().horizontalAdvance(text) <= label->width();
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        text = check->text();
        return check->sizeHint().width() <= check->width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
        return button->fontMetrics().horizontalAdvance(text) + 8 <= button->width();
    }
    return true;
}

// Pictures of a scaled screen are told apart by their names.
QString shotPrefix(const QWidget& window)
{
    return window.devicePixelRatioF() > 1 ? QStringLiteral("hidpi-") : QString();
}

// Lays out every channel page at the design size: each control inside its page, clear of
// the others, its text fitting its box. With KDE_SCREENSHOT_DIR set, each page is also
// saved there as a picture (scripts/screenshots).
TEST(MainLayout, EveryControlIsInsideItsPageClearOfTheOthersAndLegible)
{
    FakePrompts prompts;
    TfmMain window(prompts);
    window.show();
    const QString shots = qEnvironmentVariable("KDE_SCREENSHOT_DIR");
    for (int i = 0; i < 7; ++i) {
        window.widgets().pcMenuTab->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* page = window.widgets().pcMenuTab->widget(i);
        const std::string pageName = page->objectName().toStdString();
        QList<QWidget*> controls;
        CollectPageControls(page, controls);
        ASSERT_FALSE(controls.isEmpty()) << pageName;
        QList<QWidget*> placed;
        for (QWidget* panel : controls)
            CollectPageControls(panel, placed);
        for (QWidget* c : placed) {
            const std::string name = c->objectName().toStdString();
            EXPECT_TRUE(c->isVisibleTo(page)) << name;
            EXPECT_TRUE(page->rect().contains(OnPage(c, page)))
                << pageName << ": " << name << " lies outside the page";
            QString text;
            EXPECT_TRUE(textFits(c, text)) << name << " cuts \"" << text.toStdString() << '"';
            // The longest delay texts, at the longest delay.
            auto* box = qobject_cast<QLineEdit*>(c);
            const QString longest = c->objectName().endsWith(QLatin1String("Delay"))
                                        ? QStringLiteral("100.000 ms")
                                        : QStringLiteral("34.400 M");
            const bool output = c->objectName().startsWith(QLatin1String("edOut"));
            if (box && output &&
                (c->objectName().endsWith(QLatin1String("Delay")) ||
                 c->objectName().endsWith(QLatin1String("Meter")))) {
                const QString design = box->text();
                box->setText(longest);
                EXPECT_TRUE(textFits(box, text))
                    << name << " cuts \"" << text.toStdString() << "\" "
                    << box->fontMetrics().horizontalAdvance(text) << " in " << box->width();
                box->setText(design);
            }
        }
        for (int a = 0; a < placed.size(); ++a)
            for (int b = a + 1; b < placed.size(); ++b)
                EXPECT_FALSE(OnPage(placed[a], page).intersects(OnPage(placed[b], page)))
                    << placed[a]->objectName().toStdString() << " overlaps "
                    << placed[b]->objectName().toStdString();
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(QStringLiteral("%1%2-%3.png")
                                                        .arg(shotPrefix(window))
                                                        .arg(i + 1)
                                                        .arg(page->objectName())));
    }
}

// The rightmost column of the text field, from its left edge, that the shown item darkens.
int textExtent(QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    // In the picture's own pixels, which a scaled screen makes smaller than the field's.
    const QImage image = list->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(
        QPoint(qFloor(field.left() * ratio), qFloor(field.top() * ratio)),
        QPoint(qCeil((field.right() + 1) * ratio) - 1, qCeil((field.bottom() + 1) * ratio) - 1));
    const QRect inside = pixels & image.rect();
    int right = -1;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (QColor(image.pixel(x, y)).lightness() < 128)
                right = x - inside.left();
    return right;
}

// On every page each band's type list keeps its editor's font and shows "High Shelf" as far
// to the right as the same list does with all the room it could want.
TEST(MainLayout, EveryPeqTypeListShowsHighShelfWholeInTheEditorsFont)
{
    FakePrompts prompts;
    TfmMain window(prompts);
    window.show();
    int checked = 0;
    for (int i = 0; i < window.widgets().pcMenuTab->count(); ++i) {
        window.widgets().pcMenuTab->setCurrentIndex(i);
        QApplication::processEvents();
        for (const TMyPEQ* peq : window.widgets().pcMenuTab->widget(i)->findChildren<TMyPEQ*>()) {
            const std::string name = peq->objectName().toStdString();
            for (int band = 0; band < peq->GetChannelNumber(); ++band) {
                QComboBox* list = peq->typeList(band);
                EXPECT_EQ(list->font(), peq->font()) << name << " band " << band;
                const int shown = list->currentIndex();
                list->setCurrentIndex(2);
                QComboBox roomy;
                roomy.setFont(list->font());
                roomy.addItem(list->itemText(2));
                roomy.resize(300, list->height());
                EXPECT_EQ(textExtent(list), textExtent(&roomy)) << name << " band " << band;
                list->setCurrentIndex(shown);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 7 + 5 + 3 * 4);
}

} // namespace
