#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentIndex.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Scene;

inline constexpr const char* kUntagged = "Untagged";

// An object in a scene: a transform, components in order, children, a layer and a tag.
class SceneObject final : public Object {
public:
    // Made in the scene that receives new objects (the active one, or the one being built).
    static SceneObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);

    ~SceneObject() override;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    template <class T, class... CtorArgs>
    T& AddComponent(CtorArgs&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<CtorArgs>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        T* found = nullptr;
        index_->ForEachOn<T>(components_, componentClasses_, [&](T* match) {
            found = match;
            return false;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        index_->ForEachOn<T>(components_, componentClasses_, [&](T* match) {
            found.push_back(match);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const SceneObject& o) {
            for (T* c : o.GetComponents<T>()) found.push_back(c);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->parent()) {
            const SceneObject& o = t->gameObject();
            if (!includeInactive && !o.activeInHierarchy()) continue;
            if (T* found = o.GetComponent<T>()) return found;
        }
        return nullptr;
    }

    size_t componentCount() const { return components_.size(); }
    ComponentIndex& componentIndex() const { return *index_; }
    Component& componentAt(size_t index) const { return *components_.at(index); }

    // Marked to go at the end of the frame.
    bool pendingDestroy() const { return pendingDestroy_; }

private:
    friend class App;
    friend class ComponentIndex;
    friend class Lifecycle;
    friend class ObjectRegistry;
    friend class SceneManager;
    friend class Transform;

    SceneObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component);
    // Lists the class of the component just added.
    void ListClass(uint32_t number);
    void CompactComponents();

    // Pre-order walk of this object and its descendants; `visit` returns false to stop.
    template <class Visit>
    bool VisitHierarchy(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : transform_->children())
            if (!child->gameObject().VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }

    std::vector<std::unique_ptr<Component>> components_;
    // Each component's class number in the index, then the index's end of list.
    std::vector<uint32_t> componentClasses_{ComponentIndex::kEndOfList};
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    ComponentIndex* index_ = nullptr;  // the app's, which knows every class by number
    std::string tag_ = kUntagged;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool awaitingCreation_ = true;
    bool hasDeadComponents_ = false;
    uint32_t creationOrder_ = 0;    // place in the app's registry
    uint32_t nextAttachOrder_ = 1;  // the transform is 0
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

// The component as a T, or null: a dynamic_cast that asks the app's index, which casts once per pair
// of classes.
template <class T>
T* ComponentCast(Component& component) {
    return component.gameObject().componentIndex().As<T>(component);
}

// Destroys at the end of the frame: the object with its children, or one component.
void Destroy(SceneObject& object);
void Destroy(Component& component);
void Destroy(SceneObject& object, float delaySeconds);
// Destroys at once.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);
// Keeps a root object (the root of `object`) across single scene loads.
void DontDestroyOnLoad(SceneObject& object);

}  // namespace engine
