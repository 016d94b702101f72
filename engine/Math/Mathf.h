/*
 * Supplies stateless clamping, blending and tolerant comparison of floats.
 */
#pragma once
// Small float helpers shared by the math types, tweens and layout.
#include <algorithm>
#include <cmath>

namespace engine {

class Mathf final {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Epsilon = 1e-6f;

    // min must not exceed max, as std::clamp requires.
    static float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
    static float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static bool Approximately(float a, float b)
    {
        // The tolerance is 1e-6 up to magnitude 1 and grows with the larger value beyond it: near
        // 1000 it is about 0.001.
        return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
};

} // namespace engine
