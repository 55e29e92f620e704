/*
 * Tracks which kept objects exist by reading marker components off the persistent scene's root
 * objects, so asking again for a name already present makes nothing.
 */
#include "content/scenes/KeptObjects.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Templates.hpp"

namespace content {

KeptObjects::KeptObjects() {
    for (engine::SceneObject* root : engine::App::Current().scenes().persistentScene().GetRootGameObjects())
        if (const auto* marker = root->GetComponent<KeptObjectKey>()) present_.insert(marker->key);
}

void KeptObjects::Template(const std::string& name) {
    if (Has(name)) return;
    engine::SceneObject* object = engine::App::Current().templates().Instantiate(name);
    if (!object) return;
    Mark(*object, name);
    engine::DontDestroyOnLoad(*object);
}

void KeptObjects::Mark(engine::SceneObject& object, const std::string& key) {
    // The marker stays with the object, so a KeptObjects built later can still find the key.
    object.AddComponent<KeptObjectKey>().key = key;
    present_.insert(key);
}

}  // namespace content
