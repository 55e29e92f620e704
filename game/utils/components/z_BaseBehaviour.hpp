#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {
class Collider;
}

class z_AssetRegistry;
class z_AssetRegistryPoolManager;
class z_FileManager;
class z_Registry;
class z_DebugVars;
class z_GameTime;

// The library's root component: shared access to the library's services and small object helpers.
// A service getter answers its static field while that holds a live service, else asks the
// service locator, without storing what it gets.
class z_BaseBehaviour : public engine::Behaviour {
public:
    static ::z_FileManager* z_FileManager();
    static ::z_Registry* z_Registry();
    static ::z_GameTime* gameTime();

    bool isSelectedInEditor() const { return false; }
    // The object exists and is active in the hierarchy.
    bool IsShown() const;
    // This component and its object exist, and the object is active in the hierarchy.
    bool IsObjectAlive() const;
    void DestroyComponent();
    // Back to the asset pools when asked and the object is a registry item; else released by the
    // catalogs when they made it, else destroyed.
    void DestroyGo(bool returnToPollIfPossible);
    void ToggleComponent() { ToggleComponent(*this); }
    static void ToggleComponent(engine::Behaviour& target) { target.SetEnabled(!target.enabled()); }
    void ToggleEntity() { ToggleEntity(gameObject()); }
    static void ToggleEntity(engine::SceneObject& target) { target.SetActive(!target.activeSelf()); }

protected:
    static ::z_AssetRegistry* z_AssetRegistry();
    static ::z_AssetRegistryPoolManager* z_AssetRegistryPoolManager();

    // Empty unless a derived class fills them; per app.
    static engine::Ref<::z_AssetRegistryPoolManager>& _z_AssetRegistryPoolManager();
    static engine::Ref<::z_FileManager>& _z_FileManager();
    static engine::Ref<::z_Registry>& _z_Registry();
    static engine::Ref<::z_DebugVars>& debugVars();
    static engine::Ref<::z_GameTime>& _z_GameTime();

    // Every collider on this object, looked up on each read.
    std::vector<engine::Collider*> _colliders() const;
};
