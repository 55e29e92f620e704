#pragma once

#include <concepts>

#include "engine/core/Transform.hpp"
#include "engine/tween/Tweener.hpp"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // through the Euler angles, so whole turns count
};

// Transforms; each tween's target is the transform.
TweenerHandle<Vector3> DOMove(Transform& transform, const Vector3& end, float duration);
TweenerHandle<float> DOMoveX(Transform& transform, float end, float duration);
TweenerHandle<float> DOMoveY(Transform& transform, float end, float duration);
TweenerHandle<float> DOMoveZ(Transform& transform, float end, float duration);
TweenerHandle<Vector3> DOLocalMove(Transform& transform, const Vector3& end, float duration);
TweenerHandle<float> DOLocalMoveY(Transform& transform, float end, float duration);
Tween DORotate(Transform& transform, const Vector3& endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const Vector3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
TweenerHandle<Quaternion> DORotateQuaternion(Transform& transform, const Quaternion& end, float duration);
TweenerHandle<Quaternion> DOLocalRotateQuaternion(Transform& transform, const Quaternion& end,
                                                  float duration);
TweenerHandle<Vector3> DOScale(Transform& transform, const Vector3& end, float duration);
TweenerHandle<Vector3> DOScale(Transform& transform, float end, float duration);

// A body moved through MovePosition (a physics body); its position and target are its own.
template <class Body>
concept MovableBody = std::derived_from<Body, Object> && requires(Body& body, Vector3 point) {
    { body.position() } -> std::convertible_to<Vector3>;
    body.MovePosition(point);
};

template <MovableBody Body>
TweenerHandle<Vector3> DOMove(Body& body, const Vector3& end, float duration) {
    return Tweens::To<Vector3>(
        body, [&body] { return Vector3(body.position()); },
        [&body](const Vector3& p) { body.MovePosition(p); }, end, duration);
}

template <MovableBody Body>
TweenerHandle<float> DOMoveY(Body& body, float end, float duration) {
    return Tweens::To<float>(
        body, [&body] { return Vector3(body.position()).y; },
        [&body](const float& y) {
            Vector3 p = body.position();
            p.y = y;
            body.MovePosition(p);
        },
        end, duration);
}

// Anything with a colour (images, texts, sprite renderers).
template <class T>
concept HasColor = std::derived_from<T, Object> && requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept HasAlpha = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept HasVolume = std::derived_from<T, Object> && requires(T& t, float v) {
    { t.volume() } -> std::convertible_to<float>;
    t.SetVolume(v);
};
template <class T>
concept HasFillAmount = std::derived_from<T, Object> && requires(T& t, float v) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(v);
};

template <HasColor T>
TweenerHandle<Color> DOColor(T& target, const Color& end, float duration) {
    return Tweens::To<Color>(
        target, [&target] { return Color(target.color()); },
        [&target](const Color& c) { target.SetColor(c); }, end, duration);
}

// Fades an alpha (canvas groups), a volume (audio sources) or a colour's alpha.
template <class T>
requires HasAlpha<T> || HasVolume<T> || HasColor<T> TweenerHandle<float> DOFade(T& target, float end,
                                                                                float duration) {
    if constexpr (HasAlpha<T>) {
        return Tweens::To<float>(
            target, [&target] { return float(target.alpha()); },
            [&target](const float& a) { target.SetAlpha(a); }, end, duration);
    } else if constexpr (HasVolume<T>) {
        return Tweens::To<float>(
            target, [&target] { return float(target.volume()); },
            [&target](const float& v) { target.SetVolume(v); }, end, duration);
    } else {
        return Tweens::To<float>(
            target, [&target] { return Color(target.color()).a; },
            [&target](const float& a) {
                Color c = target.color();
                c.a = a;
                target.SetColor(c);
            },
            end, duration);
    }
}

template <HasFillAmount T>
TweenerHandle<float> DOFillAmount(T& target, float end, float duration) {
    return Tweens::To<float>(
        target, [&target] { return float(target.fillAmount()); },
        [&target](const float& v) { target.SetFillAmount(v); }, end, duration);
}

// A float from `from` to `to`, handed to `onUpdate` each step.
TweenerHandle<float> DOVirtualFloat(float from, float to, float duration,
                                    std::function<void(float)> onUpdate);

}  // namespace engine
