/*
 * Pure arithmetic for a segmented meter's lit count, segment group and segment rectangle, with no
 * state kept between calls.
 */
#include "controls/MeterSegments.h"

#include <cmath>

namespace MeterSegments {

int litCount(int position, int requested, int max, int count)
{
    if (count <= 0 || max < 1)
        return 0;
    // Example: max 100 and count 10 give step 10; position 35 lights 3 segments, and 4 when
    // requested is 100.
    const float step = static_cast<float>(max) / static_cast<float>(count);
    const double ratio = static_cast<double>(position) / static_cast<double>(step);
    int lit = ratio <= 0.0 ? 0 : static_cast<int>(std::floor(ratio));
    if (lit > count)
        lit = count;
    if (requested >= max && lit < count)
        ++lit;
    return lit;
}

int groupOf(int k, int firstNum, int secondNum)
{
    // With firstNum 5 and secondNum 3, segments 1 to 5 are group 0, 6 to 8 group 1, and 9 onward
    // group 2.
    if (k <= firstNum)
        return 0;
    if (k <= firstNum + secondNum)
        return 1;
    return 2;
}

QRect segmentRect(int k, int count, int width, int height)
{
    if (count <= 0)
        return QRect();
    const int h = height / count;
    return QRect(0, (k - 1) * h, width, h);
}

} // namespace MeterSegments
