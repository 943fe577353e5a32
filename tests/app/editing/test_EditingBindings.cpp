#include "app/editing/ParameterEditing.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/LazyPages.h"
#include "app/support/EditingFixture.h"
#include "controls/Mypeq.h"
#include "response/Lmyfftdraw.h"

#include <QStringList>
#include <QTabWidget>

namespace {

// A parameter control made without its binding row would move without reaching the model
// or the unit; every one of them, wherever it sits, must have its row.
TEST_F(EditingTest, EveryParameterControlOfThePagesIsBound)
{
    LazyPages::of(*window)->buildAll(); // every page's controls are counted
    const BindingTable& table = window->editing().bindings();
    const QStringList kinds{QStringLiteral("tb"), QStringLiteral("ud"), QStringLiteral("cb"),
                            QStringLiteral("rg")};
    int controls = 0;
    for (QWidget* widget : window->widgets().pcMenuTab->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.size() < 3 || !kinds.contains(name.left(2)) || !name.at(2).isUpper())
            continue;
        ++controls;
        bool bound = false;
        for (const Binding& row : table.rows())
            bound = bound || row.control == widget;
        EXPECT_TRUE(bound) << name.toStdString();
    }
    EXPECT_EQ(controls, int(table.rows().size()));
    for (int channel = 0; channel < 6; ++channel) {
        EXPECT_NE(table.channel(channel).graph, nullptr) << channel;
        EXPECT_NE(table.channel(channel).peq, nullptr) << channel;
    }
    for (int key = 0; key <= 10; ++key)
        EXPECT_NE(table.pipe(key), nullptr) << key;
}

} // namespace
