/*
 * Builds ready-made tweens for a transform's position, rotation and scale, and for a plain float.
 * Each one passes Tweens::To a function that reads the current value, one that writes a new value,
 * the end value and the duration. The transform functions capture the transform by reference, so
 * it must outlive any use the tween makes of them.
 */
#include "engine/tween/Shortcuts.hpp"

#include <memory>

namespace engine {
namespace {

template <int Axis>
TweenerHandle<float> MoveAxis(Transform& transform, float end, float duration) {
    return Tweens::To<float>(
        transform, [&transform] { return transform.position()[Axis]; },
        [&transform](const float& value) {
            // The position is read afresh on each write and only one axis changes. Tweens on
            // different axes of the same transform can therefore run together without undoing each
            // other's movement.
            Vector3 p = transform.position();
            p[Axis] = value;
            transform.SetPosition(p);
        },
        end, duration);
}

// Rotation through Euler angles from the current ones.
Tween RotateByEuler(Transform& transform, const Vector3& endEuler, float duration, bool local) {
    // The flag is captured by value because these functions are used after this call has returned;
    // reader and writer must agree on the space, or the tween would start from the wrong angles.
    const auto read = [&transform, local] {
        return local ? transform.localEulerAngles() : transform.eulerAngles();
    };
    const auto write = [&transform, local](const Vector3& e) {
        if (local)
            transform.SetLocalEulerAngles(e);
        else
            transform.SetEulerAngles(e);
    };
    // Interpolating the angles as plain numbers keeps full turns: from 0 to 720 on one axis passes
    // through 360 and spins twice.
    return Tweens::To<Vector3>(transform, read, write, endEuler, duration);
}

}  // namespace

TweenerHandle<Vector3> DOMove(Transform& transform, const Vector3& end, float duration) {
    return Tweens::To<Vector3>(
        transform, [&transform] { return transform.position(); },
        [&transform](const Vector3& p) { transform.SetPosition(p); }, end, duration);
}

TweenerHandle<float> DOMoveX(Transform& transform, float end, float duration) {
    return MoveAxis<0>(transform, end, duration);
}
TweenerHandle<float> DOMoveY(Transform& transform, float end, float duration) {
    return MoveAxis<1>(transform, end, duration);
}
TweenerHandle<float> DOMoveZ(Transform& transform, float end, float duration) {
    return MoveAxis<2>(transform, end, duration);
}

TweenerHandle<Vector3> DOLocalMove(Transform& transform, const Vector3& end, float duration) {
    return Tweens::To<Vector3>(
        transform, [&transform] { return transform.localPosition(); },
        [&transform](const Vector3& p) { transform.SetLocalPosition(p); }, end, duration);
}

TweenerHandle<float> DOLocalMoveY(Transform& transform, float end, float duration) {
    return Tweens::To<float>(
        transform, [&transform] { return transform.localPosition().y; },
        [&transform](const float& y) {
            // Rereads the local position so that x and z keep whatever else has set them.
            Vector3 p = transform.localPosition();
            p.y = y;
            transform.SetLocalPosition(p);
        },
        end, duration);
}

TweenerHandle<Quaternion> DORotateQuaternion(Transform& transform, const Quaternion& end, float duration) {
    return Tweens::To<Quaternion>(
        transform, [&transform] { return transform.rotation(); },
        [&transform](const Quaternion& q) { transform.SetRotation(q); }, end, duration);
}

TweenerHandle<Quaternion> DOLocalRotateQuaternion(Transform& transform, const Quaternion& end,
                                                  float duration) {
    return Tweens::To<Quaternion>(
        transform, [&transform] { return transform.localRotation(); },
        [&transform](const Quaternion& q) { transform.SetLocalRotation(q); }, end, duration);
}

// Without FastBeyond360 the end angles become a quaternion, which holds an orientation and no
// count of turns, so an end of 360 is the same orientation as 0. The two branches tween different
// value types, hence the plain Tween as the common return type.
Tween DORotate(Transform& transform, const Vector3& endEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) return RotateByEuler(transform, endEuler, duration, false);
    return DORotateQuaternion(transform, Euler(endEuler), duration);
}

// Makes the same choice as DORotate, but reads and writes the rotation relative to the parent.
Tween DOLocalRotate(Transform& transform, const Vector3& endEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) return RotateByEuler(transform, endEuler, duration, true);
    return DOLocalRotateQuaternion(transform, Euler(endEuler), duration);
}

TweenerHandle<Vector3> DOScale(Transform& transform, const Vector3& end, float duration) {
    return Tweens::To<Vector3>(
        transform, [&transform] { return transform.localScale(); },
        [&transform](const Vector3& s) { transform.SetLocalScale(s); }, end, duration);
}

TweenerHandle<Vector3> DOScale(Transform& transform, float end, float duration) {
    // The single value fills all three axes, so a non-uniform scale ends up uniform.
    return DOScale(transform, Vector3{end}, duration);
}

TweenerHandle<float> DOVirtualFloat(float from, float to, float duration,
                                    std::function<void(float)> onUpdate) {
    // The reader and writer share this value on the heap, because a local variable would be gone
    // once the function returns. The reader yields from until the first write, and then the last
    // value written.
    auto value = std::make_shared<float>(from);
    return Tweens::To<float>([value] { return *value; },
                             [value, onUpdate = std::move(onUpdate)](const float& v) {
                                 *value = v;
                                 // The value is stored before the callback runs, and an empty
                                 // callback is allowed.
                                 if (onUpdate) onUpdate(v);
                             },
                             to, duration);
}

}  // namespace engine
