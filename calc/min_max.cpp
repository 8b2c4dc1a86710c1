/*
 * Both functions copy their arguments into an array and scan it with a strict comparison, so the
 * first of equal values wins.
 */
#include "calc/min_max.h"

namespace lodrex {
namespace {

template <typename Better>
float pick(int n, const float (&v)[4], Better better) {
    // Example: n = 6 scans all four values and n = 0 returns v1.
    const int count = n < 1 ? 1 : (n > 4 ? 4 : n);
    float result = v[0];
    for (int i = 1; i < count; ++i)
        if (better(v[i], result)) result = v[i];
    return result;
}

}  // namespace

float min_of(int n, float v1, float v2, float v3, float v4) {
    const float v[4] = {v1, v2, v3, v4};
    return pick(n, v, [](float a, float b) { return a < b; });
}

float max_of(int n, float v1, float v2, float v3, float v4) {
    const float v[4] = {v1, v2, v3, v4};
    return pick(n, v, [](float a, float b) { return a > b; });
}

}  // namespace lodrex
