#pragma once

/// Converts power ratios to decibels in place: 10 log10(r) for each of the count values.
/// A ratio of 0 gives -limitDb, an infinite ratio +limitDb, NaN (0/0) gives 0 dB, so that
/// the results can be summed and drawn. Agrees with std::log10 to better than 1e-12 dB.
void PowerRatiosToDb(double* values, int count, double limitDb);
