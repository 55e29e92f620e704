#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/RotateBuildingType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace engine {
class Transform;
}

namespace Torvane::Building {

class BaseBuildTriggerCollider;
class PhantomScript;

struct BuildTriggerData {
    Enums::BuildItemId buildItemId = Enums::BuildItemId::None;
    engine::Ref<engine::SceneObject> trigger;  // the snap object of the type
};

// The snap set of a piece: per offered type a snap object holding the snap colliders. The set
// shows the snap object of the type being built near it and hides everything again afterwards,
// returning the previews it lent out. Active sets are listed, per app, in `Cache()`.
class BuildTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parentTransform;
    Enums::BuildItemId lastItemId = Enums::BuildItemId::None;
    RotateBuildingType lastRotateBehavior = RotateBuildingType::None;
    std::vector<BuildTriggerData> Triggers;
    engine::Ref<engine::SceneObject> freePlacementTriggersRoot;

    static std::vector<engine::Ref<BuildTrigger>>& Cache();

    void Activate(Enums::BuildItemId type, bool activateFreePlacement);
    void Deactivate();
    static void ResetPhantom(PhantomScript& preview, engine::Transform* restoreParent);
    // The cached preview of `lastItemId`.
    PhantomScript* LastPhantom() const;

    // A collider's index among every collider of the set (inactive ones too, in hierarchy order).
    int GetChildIndex(const BaseBuildTriggerCollider& collider);
    BaseBuildTriggerCollider* GetChildByIndex(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillColliders();
    // Made from `Triggers` on first use.
    const std::map<Enums::BuildItemId, engine::Ref<engine::SceneObject>>& TriggersCache();

    bool triggersCacheBuilt_ = false;
    std::map<Enums::BuildItemId, engine::Ref<engine::SceneObject>> triggersCache_;
    std::vector<engine::Ref<BaseBuildTriggerCollider>> baseBuildTriggerColliders_;
};

// Marks a scene that building can happen in.
class BuildTriggerRegister : public Kestrix::Utils::SimpleSingleton<BuildTriggerRegister> {};

}  // namespace Torvane::Building
