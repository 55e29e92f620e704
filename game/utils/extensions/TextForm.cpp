/*
 * Builds the label of an engine object; typeid on the reference yields the dynamic type, so a
 * derived class shows its own name.
 */
#include "game/utils/extensions/TextForm.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/utils/singletons/TypeName.hpp"

namespace text_form {

std::string OfObject(const engine::Object& object) {
    const auto* component = dynamic_cast<const engine::Component*>(&object);
    const std::string& name = component ? component->gameObject().name() : object.name();
    return name + " (" + type_name::WithoutNamespace(type_name::Demangle(typeid(object).name())) + ")";
}

}  // namespace text_form
