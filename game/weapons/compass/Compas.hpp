#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/compass/CompasMarker.hpp"
#include "game/world/CompasWorldObject.hpp"

namespace engine {
class Transform;
}

// The compass: a dial that keeps its world heading and shows a marker for each island target,
// revealed stage by stage (kayak, letter, key, island reward). Purely local and visual.
class Compas final : public Torvane::Weapons::PlayerBaseWeapon {
public:
    engine::Ref<engine::Transform> compasArrow;
    float compasRadius = 0.05f;
    std::vector<engine::Ref<CompasWorldObject>> listMissions;
    engine::Ref<engine::Animator> animator;
    std::string markerOnCompasTemplate;  // the object template of one marker
    std::vector<engine::Ref<Torvane::Weapons::CompasMarker>> markers;  // one per target of listMissions
    engine::Ref<engine::Transform> containerMarkers;
    float speedRotation = 10.0f;
    float offsetMarkersY = 0.1f;
    engine::Vector3 scaleMarker{0.1f, 0.1f, 0.1f};

    int32_t CurrentStageMission() const { return _currentStageMission; }

    void OnActivate() override;
    // Plays the put-away gesture.
    void OnPreDeactivate();
    void OnDeactivate() override;
    // Rebuilds the markers for the targets of the loaded scenes, moving the stage on while at most
    // one marker would show.
    void UpdateCompasTargets();
    void ClearAllTargets();

protected:
    void Update() override;

private:
    int32_t _currentStageMission = static_cast<int32_t>(CompasMarkerType::Kayk);

    // One pass of the rebuild; false when the stage moved on and the pass must run again.
    bool RebuildMarkers();
};
