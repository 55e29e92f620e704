/*
 * Turns an object into the number a scene reference stores, adding a marker to the object when it
 * has none.
 */
#include "game/utils/components/z_ObjectOnSceneReference.hpp"

#include "game/utils/components/NotImplementedError.hpp"
#include "game/utils/extensions/z_BehaviourExtension.hpp"
#include "game/utils/singletons/TypeName.hpp"

namespace scene_reference_detail {

int32_t GetId(engine::Object* object) {
    // Value() answers null for id 0, so pointing a reference at a missing object empties it.
    if (!engine::IsAlive(object)) return 0;
    if (auto* component = dynamic_cast<engine::Component*>(object))
        return z_BehaviourExtension::GetOrAddComponent<z_ObjectOnSceneReferenceId>(*component).id;
    // A component and its scene object share one marker, so both give the same id.
    if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object))
        return z_BehaviourExtension::GetOrAddComponent<z_ObjectOnSceneReferenceId>(*sceneObject).id;
    // typeid of the dereferenced pointer names the object's actual class, not engine::Object.
    throw NotImplementedError("A scene object reference cannot refer to a " +
                              type_name::Demangle(typeid(*object).name()));
}

}  // namespace scene_reference_detail
