#include "engine/net/NetObjectPool.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

SceneObject* TemplatePool::Instantiate(const std::string& templateName, const Vector3& position,
                                       const Quaternion& rotation) {
    // Deactivated before the construction scope closes, so no moment runs before set-up.
    Lifecycle::ConstructionScope scope;
    SceneObject* object = App::Current().templates().Instantiate(templateName, position, rotation);
    if (object) object->SetActive(false);
    return object;
}

void TemplatePool::Destroy(SceneObject& object) {
    engine::Destroy(object);
}

}  // namespace engine
