/*
 * Gives behaviours common access to app-wide services, plus helpers to test and end their objects.
 * The service references live in one per-app struct, so assigning one through any behaviour
 * changes it for all of them. Some accessors return the stored reference itself, while others fall
 * back to the service locator when it is empty.
 */
#include "game/utils/components/z_BaseBehaviour.hpp"

#include "engine/core/App.hpp"
#include "engine/physics/Collider.hpp"
#include "game/utils/assets/i_AssetCatalogs.hpp"
#include "game/utils/assets/i_AssetRegistryItem.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/assets/z_AssetRegistryPoolManager.hpp"
#include "game/utils/assets/z_Registry.hpp"
#include "game/utils/assets/z_ServiceLocator.hpp"
#include "game/utils/debug/z_DebugVars.hpp"
#include "game/utils/files/z_FileManager.hpp"
#include "game/utils/time/z_GameTime.hpp"

namespace {

struct BaseBehaviourFields {
    engine::Ref<z_AssetRegistryPoolManager> poolManager;
    engine::Ref<z_FileManager> fileManager;
    engine::Ref<z_Registry> registry;
    engine::Ref<z_DebugVars> debugVars;
    engine::Ref<z_GameTime> gameTime;
};

BaseBehaviourFields& Fields() {
    return engine::AppStatic<BaseBehaviourFields>::Get();
}

// The located service is not written back to the field, so the locator is asked again on each call
// until the field is assigned.
template <class Service>
Service* FieldOrLocated(const engine::Ref<Service>& field) {
    return field ? field.get() : z_ServiceLocator::CreateService<Service>();
}

}  // namespace

engine::Ref<z_AssetRegistryPoolManager>& z_BaseBehaviour::_z_AssetRegistryPoolManager() {
    return Fields().poolManager;
}
engine::Ref<z_FileManager>& z_BaseBehaviour::_z_FileManager() {
    return Fields().fileManager;
}
engine::Ref<z_Registry>& z_BaseBehaviour::_z_Registry() {
    return Fields().registry;
}
// Returns the field itself with no fall-back, so callers must expect it to be empty.
engine::Ref<z_DebugVars>& z_BaseBehaviour::debugVars() {
    return Fields().debugVars;
}
engine::Ref<z_GameTime>& z_BaseBehaviour::_z_GameTime() {
    return Fields().gameTime;
}

z_AssetRegistry* z_BaseBehaviour::z_AssetRegistry() {
    // The leading :: is needed because the member function of the same name hides the class here.
    return ::z_AssetRegistry::Instance();
}
z_AssetRegistryPoolManager* z_BaseBehaviour::z_AssetRegistryPoolManager() {
    return FieldOrLocated(_z_AssetRegistryPoolManager());
}
z_FileManager* z_BaseBehaviour::z_FileManager() {
    return FieldOrLocated(_z_FileManager());
}
z_Registry* z_BaseBehaviour::z_Registry() {
    return FieldOrLocated(_z_Registry());
}
z_GameTime* z_BaseBehaviour::gameTime() {
    return FieldOrLocated(_z_GameTime());
}

bool z_BaseBehaviour::IsShown() const {
    return !gameObject().IsDestroyed() && gameObject().activeInHierarchy();
}

// A component can be destroyed while its object lives on, so both are checked.
bool z_BaseBehaviour::IsObjectAlive() const {
    return !IsDestroyed() && IsShown();
}

void z_BaseBehaviour::DestroyComponent() {
    engine::Destroy(*this);
}

// Pooling needs both the flag and an i_AssetRegistryItem on the object. Otherwise the asset
// catalogs are offered the instance first, and it is destroyed only when they report false.
void z_BaseBehaviour::DestroyGo(bool returnToPollIfPossible) {
    if (returnToPollIfPossible && gameObject().GetComponent<i_AssetRegistryItem>()) {
        if (::z_AssetRegistryPoolManager* pools = z_AssetRegistryPoolManager()) pools->Release(this);
        return;
    }
    if (!z_AssetCatalogs::Current().ReleaseInstance(gameObject())) engine::Destroy(gameObject());
}

std::vector<engine::Collider*> z_BaseBehaviour::_colliders() const {
    return GetComponents<engine::Collider>();
}
