#include "game/utils/assets/z_ReturnMeToAssetRegistryPool.hpp"

#include "engine/tween/DelayedCalls.hpp"
#include "game/utils/assets/z_AssetRegistryPoolManager.hpp"

namespace {

constexpr const char* kReturnToPool = "ReturnToPool";

}  // namespace

void z_ReturnMeToAssetRegistryPool::OnEnable() {
    engine::Invoke(
        *this, kReturnToPool, [this] { ReturnToPool(); }, delay);
}

void z_ReturnMeToAssetRegistryPool::OnDisable() {
    ReturnToPool();
}

// The release deactivates the object, which disables this component again: that second call is
// part of the same return.
void z_ReturnMeToAssetRegistryPool::ReturnToPool() {
    if (returning_) return;
    returning_ = true;
    engine::CancelInvoke(*this, kReturnToPool);
    if (z_AssetRegistryPoolManager* pools = z_AssetRegistryPoolManager::Instance()) pools->Release(this);
    returning_ = false;
}
