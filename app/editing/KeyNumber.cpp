/*
 * Turns a key shift into signed steps from Scales::kKeyNoShift, adding a plus sign only above it,
 * and writes the text into the registered key label.
 */
#include "app/editing/KeyNumber.h"

#include "app/editing/EditingBindings.h"
#include "model/Scales.h"

#include <QLabel>

namespace KeyNumber {

QString text(int key)
{
    const int steps = key - Scales::kKeyNoShift;
    return steps > 0 ? QStringLiteral("+%1").arg(steps) : QString::number(steps);
}

void show(const BindingTable& table, int key)
{
    if (QLabel* number = table.keyNumber())
        number->setText(text(key));
}

} // namespace KeyNumber
