// The smallest or largest of the first n (2 to 4) of up to four values. The values are taken in
// order and a later one replaces the running result only when it is strictly smaller (larger),
// so the order of the arguments is the order of the comparisons.
#pragma once

namespace lodrex {

float min_of(int n, float v1, float v2, float v3 = 0.0f, float v4 = 0.0f);
float max_of(int n, float v1, float v2, float v3 = 0.0f, float v4 = 0.0f);

}  // namespace lodrex
