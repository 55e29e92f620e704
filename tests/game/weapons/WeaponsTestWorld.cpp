#include "tests/game/weapons/WeaponsTestWorld.hpp"

#include "engine/physics/Colliders.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace weapons_test {
namespace {

// Sets a down edge, a held flag and an up edge from whether the key is held in this frame.
void Edge(bool held, bool& wasHeld, bool& down, bool& hold, bool& up) {
    down = held && !wasHeld;
    hold = held;
    up = !held && wasHeld;
    wasHeld = held;
}

}  // namespace

void KeyPresser::Update() {
    auto& model = const_cast<Torvane::InputSystem::InputControllerModel&>(
        Torvane::InputSystem::InputController::Instance()->Input());
    Edge(actionFrames > 0, actionHeld_, model.actionDown, model.action, model.actionUp);
    Edge(baitFrames > 0, baitHeld_, model.baitDown, model.bait, model.baitUp);
    if (actionFrames > 0) --actionFrames;
    if (baitFrames > 0) --baitFrames;
}

const engine::RpcTableBase& HitTarget::rpcTable() const {
    static const auto table = DamagableRpcTable<HitTarget>();
    return table;
}

WeaponsTestWorld::WeaponsTestWorld() {
    // Targets stand on the default layer, the players' bodies and the weapons' triggers apart.
    layers.damagableLayerMask = z_Layers::lmDefault;
    layers.bowArrowLayerMask = z_Layers::lmDefault;
    engine::SceneObject::Create("PoolObject").AddComponent<engine::ObjectPool>().Initialize();
    for (auto button :
         {&BaseUIManager::buttonAttack, &BaseUIManager::buttonBlock, &BaseUIManager::buttonBowAttack,
          &BaseUIManager::buttonArrowTypeSwitch, &BaseUIManager::cancelActionButton,
          &BaseUIManager::buttonBait, &BaseUIManager::buttonShot, &BaseUIManager::buttonReload})
        ui.*button = engine::SceneObject::Create("Hud");
    app().SetFrameDeltaTime(0.02f);
    // The blades' ray leaves the camera control, the pick axe's the camera: both from the origin
    // along +z here, where the targets stand.
    player.cameraControll->transform().SetPosition(engine::Vector3{0.0f});
    player.cameraControll->transform().SetRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

void WeaponsTestWorld::TakeOut(Torvane::ItemType item, int32_t quantity, const std::string& data) {
    cell().SetSlotModelAt(0, static_cast<int32_t>(item), 100, quantity, quantity, data);
    player.Inventory->activeSlot->SetActiveSlot(cell(), 0);
    // The arms' hide and show steps take some frames; a first swing waits out a swing's length.
    StepSeconds(2.0f);
}

void WeaponsTestWorld::PressAction(int frames) {
    keys.actionFrames = frames;
    app().Step(frames + 1);
}

HitTarget& WeaponsTestWorld::TargetAhead(float distance) {
    engine::SceneObject& object = engine::SceneObject::Create("Target");
    object.transform().SetPosition(engine::Vector3{0.0f, 0.0f, distance});
    object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{4.0f, 6.0f, 0.5f});
    return object.AddComponent<HitTarget>();
}

}  // namespace weapons_test
