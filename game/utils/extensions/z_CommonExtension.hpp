#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"
#include "game/utils/extensions/TextForm.hpp"

// Operations on colours, objects and sequences; the value comes first.
namespace z_CommonExtension {

// RRGGBBAA in upper-case hexadecimal, each channel rounded half to even and clamped.
std::string ToHex(const engine::Color& color);
engine::Color SetAlpha(const engine::Color& color, float alpha);

// True when the object is absent or destroyed.
inline bool IsNull(const engine::Object* object) {
    return !engine::IsAlive(object);
}
template <class T>
bool IsNull(const engine::Ref<T>& object) {
    return !object;
}

// A draw in [0, 1] from the engine's shared generator, times `maxValue`, below `value`.
bool TryChance(float value, float maxValue = 1.0f);

// Space of the volume that holds the file's folder; throws std::filesystem::filesystem_error.
std::filesystem::space_info GetDriveInfo(const std::filesystem::path& file);

// Logged at information level as its text form.
template <class T>
void Print(const T& value) {
    engine::LogInfo(text_form::Of(value));
}

// The first component of type T on the object or its ancestors, inactive ones included; null for
// an absent or destroyed object.
template <class T>
T* GetComponentInParents(const engine::SceneObject* object) {
    if (IsNull(object)) return nullptr;
    for (const engine::Transform* t = &object->transform(); t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

// The component of type T on the collider's object, else on the object of the body it is
// attached to; null when neither has one.
template <class T>
T* GetComponentFromColliderOrRigidbody(const engine::Collider& collider) {
    if (T* found = collider.GetComponent<T>()) return found;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->GetComponent<T>() : nullptr;
}

// Logs a text as it is, "Empty" for an empty sequence, else the elements' text forms a line each,
// with the first element as the line's context when it is an engine object.
template <class Sequence>
void DebugLog(const Sequence& sequence) {
    if constexpr (std::is_convertible_v<const Sequence&, std::string_view>) {
        engine::LogInfo(std::string_view(sequence));
    } else {
        if (std::empty(sequence)) {
            engine::LogInfo("Empty");
            return;
        }
        const engine::Object* context = nullptr;
        using Element = std::remove_cvref_t<decltype(*std::begin(sequence))>;
        if constexpr (std::is_convertible_v<Element, const engine::Object*>) context = *std::begin(sequence);
        engine::LogInfo(z_ArrayExtension::Join(sequence, "\n"), context);
    }
}

template <class A, class B>
bool NotEqual(const A& obj1, const B& obj2) {
    return !(obj1 == obj2);
}

}  // namespace z_CommonExtension
