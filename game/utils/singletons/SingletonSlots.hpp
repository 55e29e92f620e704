#pragma once

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/singletons/TypeName.hpp"

// Per-app state and shared steps of the singleton bases. Each deriving class T has its own slot.
namespace singleton_detail {

// The stored instance of a base without a lookup cache.
template <class T>
struct InstanceSlot {
    engine::Ref<T> instance;

    static InstanceSlot& Get() { return engine::AppStatic<InstanceSlot>::Get(); }
};

// The stored instance of a base that caches whether its last lookup found one.
template <class T>
struct CachedInstanceSlot {
    engine::Ref<T> instance;
    engine::Ref<T> instanceFastAccess;  // a copy of `instance` for direct reads
    bool hasInstanceCached = false;

    static CachedInstanceSlot& Get() { return engine::AppStatic<CachedInstanceSlot>::Get(); }

    void Store(T* object) {
        instance = object;
        instanceFastAccess = object;
        hasInstanceCached = static_cast<bool>(instance);
    }
};

// A live object of type T active in a loaded scene, in creation order; null when none.
template <class T>
T* FindInScenes() {
    return engine::FindObjectOfType<T>();
}

// A new empty object at the origin named after T, holding a new T (its creation step runs now
// unless a construction scope is open).
template <class T>
T& CreateOnNewObject() {
    engine::SceneObject& object = engine::SceneObject::Create(type_name::Short<T>());
    return object.AddComponent<T>();
}

// Detaches the component's object from its parent and keeps it across scene loads.
void KeepAcrossLoads(engine::Component& component);

// Whether the application has started quitting, as the callbacks hub reports it.
bool ApplicationIsQuitting();

// True once the engine quits.
bool EngineIsQuitting();

// Whether a new object has a scene to live in: always before the engine quits, and while it quits
// only until it starts tearing its scenes down (then the scene for new objects may be gone). An
// object destroyed in the quit moment itself counts as the teardown, which errs on the safe side.
bool CanPlaceNewObjects();

}  // namespace singleton_detail
