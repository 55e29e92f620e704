/*
 * Turns linear progress into eased progress. Evaluate splits the enum value into a curve family
 * and a form, and Shape derives the out and in-out forms from the family's "in" function. This
 * arithmetic ties the code to the enum's order: Linear first, then each family as In, Out, InOut.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

// Four parabolas that meet at height 1, since n equals d squared. The second, for example, dips to
// 0.75 at t = 1.5 / d and is back at 1 when t = 2 / d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out forms of one curve given by its "in" form.
template <class In>
float Shape(int form, float t, In in) {
    switch (form) {
        case 0:
            return in(t);
        case 1:
            return 1.0f - in(1.0f - t);
        default:
            // The in-out form plays the curve at half size, then its mirror image. For x * x, t =
            // 0.25 gives 0.25 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
            return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
    }
}

float InElastic(float t) {
    // The formula leaves a small remainder at 0, so the ends are pinned.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const int index = static_cast<int>(ease);
    if (ease == Ease::Linear) return t;
    // InOutCubic has index 9: 8 % 3 = 2 picks the in-out form and 8 / 3 = 2 the cubic family.
    const int form = (index - 1) % 3;
    switch ((index - 1) / 3) {
        case 0:
            return Shape(form, t, [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); });
        case 1:
            return Shape(form, t, [](float x) { return x * x; });
        case 2:
            return Shape(form, t, [](float x) { return x * x * x; });
        case 3:
            return Shape(form, t, [](float x) { return x * x * x * x; });
        case 4:
            return Shape(form, t, [](float x) { return x * x * x * x * x; });
        case 5:
            return Shape(form, t,
                         [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * x - 10.0f); });
        case 6:
            return Shape(form, t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
        case 7:
            return Shape(form, t, InElastic);
        case 8: {
            const float s = form == 2 ? kBackOvershootInOut : kBackOvershoot;
            // Negative while x is below s / (s + 1), about 0.63 for the plain constant, which
            // makes the pull back before the start.
            return Shape(form, t, [s](float x) { return x * x * ((s + 1.0f) * x - s); });
        }
        default:
            return Shape(form, t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
}

}  // namespace engine
