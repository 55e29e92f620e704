#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "game/utils/assets/z_AssetType.hpp"

// Reusable instances of one object template, kept inactive under a container object. Instances
// take slots 0 to size - 1; a pool past its maximum size grows, with a warning.
class z_AssetRegistryPool {
public:
    // `templateComponent` is a component of a template prototype (z_TemplatePrototypes).
    z_AssetRegistryPool(std::string name, engine::Component& templateComponent, int32_t initialSize = 10,
                        int32_t maxSize = 1000);

    // Prepares the pool under `parentTransform` once; later calls do nothing. The template's object
    // stays inactive from then on, so every instance is made inactive.
    void Init(engine::Transform& parentTransform);

    // A free instance, or a new one when none is free; activated when `show` is set.
    template <class T>
    T* GetNext(bool show) {
        return static_cast<T*>(GetNextAs(z_AssetType::Of<T>(), show));
    }
    engine::Component* GetNextAs(const z_AssetType& type, bool show);

    void Release(engine::Component& component) { Release(component.gameObject()); }
    // Back under the container, inactive, at the template's local scale. Throws std::out_of_range
    // for an object this pool did not make.
    void Release(engine::SceneObject& object);

    const std::string& name() const { return name_; }
    bool initialized() const { return initialized_; }
    int32_t size() const { return size_; }
    int32_t maxSize() const { return maxSize_; }
    int32_t FreeCount() const;
    engine::Transform* containerTransform() const { return containerTransform_.get(); }
    bool isTemplateActiveByDefault() const { return isTemplateActiveByDefault_; }

private:
    engine::Component* CreateInstance(bool free);
    void UpdateContainerName();

    engine::Ref<engine::Transform> containerTransform_;
    bool initialized_ = false;
    int32_t initialSize_;
    std::vector<engine::Ref<engine::Component>> items_;
    std::vector<bool> itemsStatus_;                             // true: free
    std::unordered_map<int32_t, int32_t> itemsWaitForRelease_;  // instance object id to slot
    int32_t maxSize_;
    std::string name_;
    int32_t size_ = 0;
    int32_t nextId_ = 0;
    engine::Ref<engine::Component> template_;
    engine::Vector3 startLocalScale_{1.0f};
    bool isTemplateActiveByDefault_ = true;
};
