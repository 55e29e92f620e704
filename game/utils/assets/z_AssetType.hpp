#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/files/z_AnyRecord.hpp"
#include "game/utils/singletons/TypeName.hpp"

// The engine object type a request for an asset asks for, usable where the request is no template.
struct z_AssetType {
    const std::type_info& type;
    // The object as this type; null when it is another type (or null).
    engine::Object* (*cast)(engine::Object* object);
    // The first component of this type on the object; null when it has none.
    engine::Object* (*componentOn)(engine::SceneObject& object);

    template <class T>
    static const z_AssetType& Of() {
        static const z_AssetType type{typeid(T), &CastTo<T>, &ComponentOn<T>};
        return type;
    }

private:
    template <class T>
    static engine::Object* CastTo(engine::Object* object) {
        return dynamic_cast<T*>(object);
    }
    template <class T>
    static engine::Object* ComponentOn(engine::SceneObject& object) {
        if constexpr (std::is_base_of_v<engine::Component, T>)
            return object.GetComponent<T>();
        else
            return nullptr;
    }
};

// The object as a T: null for null; throws InvalidCastError for an object of another type.
template <class T>
T* AssetAs(engine::Object* object) {
    if (!object) return nullptr;
    if (T* typed = dynamic_cast<T*>(object)) return typed;
    throw InvalidCastError("The asset '" + object->name() + "' of type " +
                           type_name::Demangle(typeid(*object).name()) + " is no " + type_name::Full<T>());
}
