#pragma once

/// Marks a loop function to be compiled twice, for 256-bit vectors and for the baseline,
/// with the loader picking the one the processor runs. The response loops are a few
/// thousand independent points, so the wider vectors halve their time where available.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(__AVX2__)
#define KDE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KDE_WIDE_VECTORS
#endif
