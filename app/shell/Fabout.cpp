/*
 * Builds the fixed-size About dialog by hand: a sunken framed panel holding the product name in
 * bold and a version line, and a default OK button that accepts the dialog.
 */
#include "app/shell/Fabout.h"

#include "app/common/ProductInfo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kClientWidth = 332;
constexpr int kClientHeight = 114;

// Places a 300 by 18 label at a fixed left margin and the given top inside parent, so lines stack
// at the tops chosen by the caller.
QLabel* addLine(const QString& text, int top, QWidget* parent)
{
    auto* line = new QLabel(text, parent);
    line->setGeometry(12, top, 300, 18);
    return line;
}

} // namespace

TfmAbout::TfmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(QStringLiteral("About"));
    // The size is fixed and the window carries the fixed-size hint, so the absolute geometries
    // below keep their places.
    setFixedSize(kClientWidth, kClientHeight);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(8, 8, 316, 64);
    QLabel* product = addLine(QLatin1String(kProductTitle), 12, panel);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    addLine(QStringLiteral("Version : V1.0"), 36, panel)->setObjectName(QStringLiteral("Version"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(128, 80, 75, 25);
    // As the default button it also answers Enter, which leads to OKButtonClick and accept.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TfmAbout::OKButtonClick);
}

void TfmAbout::OKButtonClick()
{
    accept();
}
