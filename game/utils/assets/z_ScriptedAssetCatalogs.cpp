/*
 * Each request is counted and becomes a Load holding its own copy of the delivery set for that
 * identifier, so a later Set does not alter loads already started. The delivery runs when the load
 * completes, through CompletePending or the load's own Wait, and its object or failure is kept for
 * Result. Releasing is separate from loading and works on the list of added instances.
 */
#include "game/utils/assets/z_ScriptedAssetCatalogs.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

class z_ScriptedAssetCatalogs::Load final : public z_CatalogLoad {
public:
    explicit Load(Delivery delivery) : delivery_(std::move(delivery)) {}

    bool Poll() override { return done_; }
    void Wait() override { Complete(); }
    engine::Object* Result() const override {
        // A stored failure is thrown again on each call; before completion the result is simply
        // null.
        if (error_) std::rethrow_exception(error_);
        return result_.get();
    }
    void Complete() {
        if (done_) return;
        // Set before the delivery runs, so a delivery that throws or reaches this load again is
        // not run twice.
        done_ = true;
        try {
            if (delivery_) result_ = delivery_();
        } catch (...) {
            error_ = std::current_exception();
        }
    }

private:
    Delivery delivery_;
    bool done_ = false;
    engine::Ref<engine::Object> result_;
    std::exception_ptr error_;
};

std::shared_ptr<z_CatalogLoad> z_ScriptedAssetCatalogs::Start(const z_CatalogAssetReference& reference) {
    ++loadCounts_[reference.guid];
    const auto it = deliveries_.find(reference.guid);
    auto load = std::make_shared<Load>(it == deliveries_.end() ? Delivery() : it->second);
    pending_.push_back(load);
    return load;
}

void z_ScriptedAssetCatalogs::CompletePending() {
    std::vector<std::weak_ptr<Load>> pending;
    // The list is emptied first, so a load started by a running delivery waits for the next call.
    // Weak entries skip loads that nobody holds any more.
    pending.swap(pending_);
    for (const std::weak_ptr<Load>& weak : pending)
        if (const std::shared_ptr<Load> load = weak.lock()) load->Complete();
}

int z_ScriptedAssetCatalogs::LoadCount(std::string_view guid) const {
    const auto it = loadCounts_.find(guid);
    return it == loadCounts_.end() ? 0 : it->second;
}

bool z_ScriptedAssetCatalogs::ReleaseInstance(engine::SceneObject& instance) {
    const auto it = std::find(instances_.begin(), instances_.end(), &instance);
    if (it == instances_.end()) return false;
    instances_.erase(it);
    released_.push_back(instance.name());
    engine::Destroy(instance);
    return true;
}
