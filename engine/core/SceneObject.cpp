/*
 * Builds scene objects, attaches their components and passes activation and destruction on to
 * Lifecycle. Create registers an object before anything else, because the registry sets the index_
 * that Attach and the component lookups go through. components_ and componentClasses_ run in
 * parallel, the second with one end marker more, so whatever changes one must change the other.
 * Destroyed components keep their slots until CompactComponents runs.
 */
#include "engine/core/SceneObject.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene) : Object(std::move(name)), scene_(&scene) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform->unusedMoments_ = kAllFrameMoments;
    transform_ = transform.get();
    // Pushed directly, not through Attach, since index_ is still null here; ObjectRegistry::Add
    // lists the class later. The transform thus takes slot 0 and attach order 0.
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    App& app = App::Current();
    Scene& scene = parent ? parent->gameObject().scene() : app.scenes().sceneForNewObjects();
    SceneObject& object =
        app.objects().Add(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene)));
    // Each new object starts as a root, even one with a parent, and is moved under the parent only
    // after Lifecycle has been told of it.
    scene.roots_.push_back(object.transform_);
    object.activeInHierarchy_ = true;
    Lifecycle::ObjectCreated(object);
    if (parent) object.transform_->SetParent(parent, false);
    return object;
}

void SceneObject::SetActive(bool active) {
    if (IsDestroyed() || activeSelf_ == active) return;
    // Read before the change, so Lifecycle gets the earlier hierarchy state along with the object.
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    Lifecycle::ActiveChanged(*this, was);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LogError("A layer must be in the range 0 to 31", this);
        return;
    }
    layer_ = layer;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->attachOrder_ = nextAttachOrder_++;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // The component is already in its slot here, so both lists match again before Lifecycle hears
    // of it.
    ListClass(index_->Add(attached));
    Lifecycle::ComponentAttached(attached);
}

void SceneObject::ListClass(uint32_t number) {
    // The new number overwrites the end marker and a fresh marker follows: 4, end becomes 4, 7,
    // end.
    componentClasses_.back() = number;
    componentClasses_.push_back(ComponentIndex::kEndOfList);
}

void SceneObject::CompactComponents() {
    if (!hasDeadComponents_) return;
    size_t kept = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->IsDestroyed()) continue;
        // Closes the gaps in order: if the second of three is destroyed, the third moves to index
        // 1 and kept ends at 2. Before the first gap a slot moves onto itself, which unique_ptr
        // allows.
        components_[kept] = std::move(components_[i]);
        componentClasses_[kept] = componentClasses_[i];
        ++kept;
    }
    components_.resize(kept);
    componentClasses_[kept] = ComponentIndex::kEndOfList;
    componentClasses_.resize(kept + 1);
    hasDeadComponents_ = false;
}

void Destroy(SceneObject& object) {
    Lifecycle::RequestDestroy(object);
}
void Destroy(Component& component) {
    Lifecycle::RequestDestroy(component);
}
void Destroy(SceneObject& object, float delaySeconds) {
    // A zero or negative delay acts like the call without one.
    if (delaySeconds <= 0.0f) {
        Lifecycle::RequestDestroy(object);
    } else {
        App::Current().DestroyLater(object, delaySeconds);
    }
}
void DestroyImmediate(SceneObject& object) {
    Lifecycle::DestroyNow(object);
}
void DestroyImmediate(Component& component) {
    Lifecycle::DestroyNow(component);
}

void DontDestroyOnLoad(SceneObject& object) {
    // Only roots can change scene, so calling this on a child keeps its whole hierarchy.
    SceneObject& root = object.transform().root().gameObject();
    SceneManager& scenes = App::Current().scenes();
    scenes.MoveGameObjectToScene(root, scenes.persistentScene());
}

}  // namespace engine
