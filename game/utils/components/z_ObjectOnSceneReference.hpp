#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/Find.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/utils/components/z_ObjectOnSceneReferenceId.hpp"

namespace scene_reference_detail {

// 0 for a missing or destroyed object; else the id of the marker on the object (or on the
// component's object), which is added when missing. Throws NotImplementedError for an object that
// is neither a scene object nor a component.
int32_t GetId(engine::Object* object);

}  // namespace scene_reference_detail

// A stored reference to an object in a scene through the id of its marker: T is the scene object
// type or a component type. The first read searches the loaded scenes and the result is kept.
template <class T>
class z_ObjectOnSceneReference {
public:
    z_ObjectOnSceneReference() = default;
    explicit z_ObjectOnSceneReference(engine::Object* object) : id(scene_reference_detail::GetId(object)) {}

    // None for id 0. The first read takes the first marker with the id, inactive objects included;
    // every later read answers what it found, even none.
    T* Value() {
        if (id == 0) return nullptr;
        if (!initialized && !cachedValue) {
            initialized = true;
            for (auto* marker : engine::FindObjectsOfType<z_ObjectOnSceneReferenceId>(true)) {
                if (marker->id != id) continue;
                if constexpr (std::is_same_v<T, engine::SceneObject>)
                    cachedValue = &marker->gameObject();
                else
                    cachedValue = marker->gameObject().template GetComponent<T>();
                break;
            }
        }
        return cachedValue.get();
    }
    // Changes the id only; what an earlier read found stays.
    void SetValue(engine::Object* object) { id = scene_reference_detail::GetId(object); }

    int32_t id = 0;

private:
    engine::Ref<T> cachedValue;
    bool initialized = false;
};

template <class T>
constexpr auto DriftwoodFields(const z_ObjectOnSceneReference<T>*) {
    return std::tuple{engine::RecordField{"id", &z_ObjectOnSceneReference<T>::id}};
}

// A whole scene by its path.
struct z_SceneReference {
    std::string path;
};
DRIFTWOOD_FIELDS(z_SceneReference, path)
