/*
 * Turns a dial against its owner's heading and places a marker on it for each island target.
 * Activation rebuilds the target and marker lists, and Update then moves the markers every frame
 * by index, so both lists must stay parallel. A target that disappears triggers a rebuild. The
 * stage decides which markers show; it carries over between rebuilds and only moves forward.
 */
#include "game/weapons/compass/Compas.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

constexpr auto kFinish = static_cast<int32_t>(CompasMarkerType::Finish);

bool OnIsland() {
    const auto* manager = Torvane::GameManager::Instance();
    return manager && manager->IsIsland;
}

}  // namespace

void Compas::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ActiveObject();
    if (animator) animator->SetTrigger("CompasIn");
    UpdateCompasTargets();
}

void Compas::OnPreDeactivate() {
    if (animator) animator->SetTrigger("CompasOut");
}

void Compas::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    // The flag makes a repeated deactivation stop before DeactiveObject.
    if (!wasActivate) return;
    wasActivate = false;
    DeactiveObject();
}

void Compas::UpdateCompasTargets() {
    // Each false result has raised the stage by one, so the loop ends at the latest when the stage
    // reaches Finish.
    while (!RebuildMarkers()) {
    }
}

bool Compas::RebuildMarkers() {
    if (containerMarkers) Kestrix::Utils::MyUtils::ClearChildTransforms(*containerMarkers, true);
    markers.clear();
    // Off the island both lists end up empty, and true ends the caller's loop without touching the
    // stage.
    if (!OnIsland()) {
        listMissions.clear();
        return true;
    }
    listMissions.clear();
    for (CompasWorldObject* target : engine::FindObjectsOfType<CompasWorldObject>())
        if (target->markerType != CompasMarkerType::None) listMissions.emplace_back(*target);
    int visible = 0;
    bool kayakShown = false;
    for (const engine::Ref<CompasWorldObject>& target : listMissions) {
        engine::SceneObject* object =
            engine::App::Current().templates().Instantiate(markerOnCompasTemplate, containerMarkers.get());
        auto* marker = object ? object->GetComponent<Torvane::Weapons::CompasMarker>() : nullptr;
        if (!marker) {
            // An empty entry keeps the index of every later marker equal to that of its target;
            // Update skips it.
            markers.emplace_back();
            continue;
        }
        marker->transform().SetLocalPosition(engine::Vector3{0.0f});
        marker->transform().SetLocalRotation(engine::kIdentityRotation);
        marker->Init(target->markerType, scaleMarker);
        const auto type = static_cast<int32_t>(target->markerType);
        // A marker shows once the stage has reached its type, and at Finish this rule hides them
        // all. The first kayak is shown regardless, but when only that exception shows it, it is
        // not counted in visible.
        bool shown = type <= _currentStageMission && _currentStageMission != kFinish;
        if (shown) ++visible;
        if (target->markerType == CompasMarkerType::Kayk && !kayakShown) {
            kayakShown = true;
            shown = true;
        }
        object->SetActive(shown);
        markers.emplace_back(*marker);
    }
    // With one target at the current stage and one at the next, the first pass counts 1 and moves
    // the stage on; the second counts 2 and stops.
    if (visible > 1 || _currentStageMission == kFinish) return true;
    ++_currentStageMission;
    return false;
}

void Compas::ClearAllTargets() {
    if (containerMarkers) Kestrix::Utils::MyUtils::ClearChildTransforms(*containerMarkers, true);
    listMissions.clear();
    markers.clear();
}

void Compas::Update() {
    Player* owner = PlayerOwner();
    if (containerMarkers && owner && owner->fpsController) {
        const engine::Vector3 euler = containerMarkers->localEulerAngles();
        const float yaw = owner->fpsController->transform().eulerAngles().y;
        // The negative yaw cancels the owner's turn: at a yaw of 90 degrees the dial aims for -90.
        // With speedRotation 10 and a frame of 0.02 s, t is 0.2, so a fifth of the remaining angle
        // is covered.
        const engine::Quaternion goal =
            engine::Quaternion(glm::radians(engine::Vector3{euler.x, -yaw, euler.z}));
        const float t = speedRotation * engine::App::Current().time().deltaTime();
        containerMarkers->SetLocalRotation(glm::slerp(containerMarkers->localRotation(), goal, t));
    }
    if (listMissions.empty() || !containerMarkers) return;
    const engine::Vector3 centre = containerMarkers->position();
    for (size_t i = 0; i < listMissions.size(); ++i) {
        const engine::Ref<CompasWorldObject>& target = listMissions[i];
        if (!target || !target->followTransform) {
            UpdateCompasTargets();
            // The rebuild has replaced the lists this loop is walking, so it must not go on;
            // positions follow in the next frame.
            return;
        }
        if (i >= markers.size() || !markers[i]) continue;
        engine::Vector3 d = target->followTransform->position() - centre;
        d.y = 0.0f;
        const float length = glm::length(d);
        // Height and distance are dropped and only the bearing counts. A target 3 along x and 4
        // along z gives (0.6, 0, 0.8), which a radius of 0.05 turns into (0.03, 0.04) on the dial.
        // A target right at the centre gives zero instead of a division by zero.
        d = length < 1e-5f ? engine::Vector3{0.0f} : d / length;
        engine::Transform& marker = markers[i]->transform();
        marker.SetLocalPosition(engine::Vector3{d.x * compasRadius, offsetMarkersY, d.z * compasRadius});
        // Takes the facing from the arrow, so the turning dial moves the markers around without
        // tilting their sprites.
        if (compasArrow)
            marker.SetRotation(compasArrow->rotation() *
                               glm::angleAxis(glm::radians(90.0f), engine::Vector3{1.0f, 0.0f, 0.0f}));
    }
}
