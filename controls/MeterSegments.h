#pragma once

#include <QRect>

/// Arithmetic of the segmented meter: how many segments a position lights, which group a
/// segment belongs to and where it sits. Segments are numbered 1..N from the top.
namespace MeterSegments {

/// Segments lit from the bottom: floor(position / (max / count)) with max / count in
/// single precision, at most count, and the last one added when the requested value
/// reaches max. Never negative; zero segments or a max below 1 light nothing.
int litCount(int position, int requested, int max, int count);

/// Group (0 first, 1 second, 2 third) of segment k.
int groupOf(int k, int firstNum, int secondNum);

/// Segment k of count across the full width: height H / count, top (k - 1) x (H / count).
QRect segmentRect(int k, int count, int width, int height);

} // namespace MeterSegments
