/*
 * Hands out copies of one template component and takes them back for reuse. Init has to run before
 * the first GetNext, because copies are parented to the container it makes. Each copy keeps one
 * slot number for good; that number ties together its entry in items_, its free flag in
 * itemsStatus_ and its object id in itemsWaitForRelease_, which is how Release finds the flag to
 * set.
 */
#include "game/utils/assets/z_AssetRegistryPool.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/utils/assets/z_TemplatePrototypes.hpp"

namespace {

// The index serves to find the matching component on a copy: a template component at index 2 is
// read back as copy.componentAt(2). This relies on a copy having its components in the template's
// order.
size_t ComponentIndex(const engine::Component& component) {
    const engine::SceneObject& object = component.gameObject();
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (&object.componentAt(i) == &component) return i;
    throw std::logic_error("A component is missing from its own object");
}

}  // namespace

// The maximum is at least 1 because growth doubles it, and 0 doubled stays 0.
z_AssetRegistryPool::z_AssetRegistryPool(std::string name, engine::Component& templateComponent,
                                         int32_t initialSize, int32_t maxSize)
    : initialSize_(initialSize),
      maxSize_(std::max(maxSize, 1)),
      name_(std::move(name)),
      template_(&templateComponent) {}

void z_AssetRegistryPool::Init(engine::Transform& parentTransform) {
    if (initialized_) return;
    engine::SceneObject& templateObject = template_->gameObject();
    startLocalScale_ = templateObject.transform().localScale();
    containerTransform_ = &engine::SceneObject::Create("pool", &parentTransform).transform();
    items_.resize(static_cast<size_t>(maxSize_));
    // Unused slots start as false, that is not free, so FreeCount counts only slots that hold an
    // instance.
    itemsStatus_.resize(static_cast<size_t>(maxSize_));
    itemsWaitForRelease_.reserve(static_cast<size_t>(maxSize_));
    isTemplateActiveByDefault_ = templateObject.activeSelf();
    templateObject.SetActive(false);
    for (int32_t i = 0; i < initialSize_; ++i) CreateInstance(true);
    UpdateContainerName();
    initialized_ = true;
}

engine::Component* z_AssetRegistryPool::CreateInstance(bool free) {
    if (size_ == maxSize_) {
        engine::LogWarning("Pool " + name_ + " is past its maximum size of " + std::to_string(maxSize_) +
                           " instances; it grows to " + std::to_string(maxSize_ * 2));
        maxSize_ *= 2;
        items_.resize(static_cast<size_t>(maxSize_));
        itemsStatus_.resize(static_cast<size_t>(maxSize_));
    }
    const int32_t slot = size_++;
    const engine::Component& templateComponent = *template_;
    engine::SceneObject& copy = z_TemplatePrototypes::Current().Instantiate(
        templateComponent.gameObject(), *containerTransform_, engine::vec3::zero, engine::kIdentityRotation);
    engine::Component& instance = copy.componentAt(ComponentIndex(templateComponent));
    items_[static_cast<size_t>(slot)] = &instance;
    itemsStatus_[static_cast<size_t>(slot)] = free;
    itemsWaitForRelease_[copy.GetInstanceID()] = slot;
    UpdateContainerName();
    return &instance;
}

engine::Component* z_AssetRegistryPool::GetNextAs(const z_AssetType& type, bool show) {
    engine::Object* taken = nullptr;
    for (int32_t visits = 0; visits < size_; ++visits) {
        // The search resumes after the last slot visited and wraps: with size_ 3 and nextId_ 2 it
        // visits 2, 0, 1.
        const int32_t slot = nextId_++;
        if (nextId_ >= size_) nextId_ = 0;
        if (!itemsStatus_[static_cast<size_t>(slot)]) continue;
        itemsStatus_[static_cast<size_t>(slot)] = false;
        taken = type.cast(items_[static_cast<size_t>(slot)].get());
        break;
    }
    // Reached when no slot is free, or when the free slot's instance casts to null, as a destroyed
    // one does; that slot stays marked taken, so it is not tried again.
    if (!taken) taken = type.cast(CreateInstance(false));
    auto* instance = static_cast<engine::Component*>(taken);
    if (instance && show) instance->gameObject().SetActive(true);
    UpdateContainerName();
    return instance;
}

void z_AssetRegistryPool::Release(engine::SceneObject& object) {
    const auto it = itemsWaitForRelease_.find(object.GetInstanceID());
    if (it == itemsWaitForRelease_.end())
        throw std::out_of_range("The object '" + object.name() + "' is not from the pool " + name_);
    // The id entry stays in the map after a release, so releasing an object twice just sets the
    // same flag again.
    itemsStatus_[static_cast<size_t>(it->second)] = true;
    object.transform().SetParent(containerTransform_.get());
    object.SetActive(false);
    object.transform().SetLocalScale(startLocalScale_);
    UpdateContainerName();
}

int32_t z_AssetRegistryPool::FreeCount() const {
    return static_cast<int32_t>(std::count(itemsStatus_.begin(), itemsStatus_.end(), true));
}

void z_AssetRegistryPool::UpdateContainerName() {
    if (!containerTransform_) return;
    const int32_t free = FreeCount();
    // Taken, free and maximum: a pool "Coin" with 10 instances, 7 of them free, and a maximum of
    // 1000 shows "Coin - 3/7/1000".
    containerTransform_->gameObject().SetName(name_ + " - " + std::to_string(size_ - free) + "/" +
                                              std::to_string(free) + "/" + std::to_string(maxSize_));
}
