#pragma once

#include <map>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

// Object templates in their loaded form: one prototype object per template, built once under an
// inactive holder of the persistent scene, so that no prototype ever runs a moment. A copy is the
// template built anew, with the prototype's own active flag and local scale.
class z_TemplatePrototypes {
public:
    static z_TemplatePrototypes& Current();

    // Null, with a logged error, when no template has that name.
    engine::SceneObject* Get(const std::string& templateName);
    // The template a prototype was built from; empty for any other object.
    std::string TemplateOf(const engine::SceneObject& prototype) const;
    // A copy placed at the world position and rotation under `parent` before it may run a moment.
    // Throws std::invalid_argument for an object that is no prototype.
    engine::SceneObject& Instantiate(const engine::SceneObject& prototype, engine::Transform& parent,
                                     const engine::Vector3& position, const engine::Quaternion& rotation);

private:
    engine::Transform& Holder();

    engine::Ref<engine::SceneObject> holder_;
    std::map<std::string, engine::Ref<engine::SceneObject>> prototypes_;
    std::map<int32_t, std::string> templateOfPrototype_;
};
