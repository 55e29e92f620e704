/*
 * Runs the catching game's circle against the local player's float. Each Update compares the float
 * with the sliding centre, shrinks or regrows the circle and shows the finish button once the end
 * size is reached; FishingRod::Update accepts a catch only while that button is shown.
 * SetupDifficulty stores the sizes and speeds but only OnEnable applies the start size, so a new
 * start size must arrive before the circle is switched on.
 */
#include "game/weapons/fishing/FishCatchZone.hpp"

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "game/weapons/fishing/FishingRod.hpp"

namespace Torvane::UI {

namespace {

void ShowFinish(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->fishingFinish) ui->fishingFinish->SetActive(shown);
}

// The float of the local player's active rod.
const Cork* LocalFloat() {
    const Player* player = Player::Instance();
    const FishingRod* rod = player ? player->ActiveFishingRod() : nullptr;
    return rod ? rod->CorkScript() : nullptr;
}

}  // namespace

void FishCatchZone::SetupDifficulty(const Torvane::DifficultyFishingConfig& config) {
    movementSpeed = config.movementSpeed;
    timeMoveAtSide = config.timeMoveAtSide;
    startSize = config.startSizeFishingZone;
    endSize = config.endSizeFishingZone;
    decreaseSizeSpeed = config.decreaseSizeSpeedFishingCatchZone;
    increaseSizeSpeed = config.increaseSizeSpeedFishingCatchZone;
}

void FishCatchZone::OnEnable() {
    dirMoving = engine::Vector3{-1.0f, 0.0f, 0.0f};
    startPos = transform().position();
    transform().SetLocalScale(startSize);
    SetColor(colorBlue);
}

void FishCatchZone::OnDisable() {
    if (movingZone) movingZone->SetLocalPosition(engine::Vector3{0.0f});
}

void FishCatchZone::SetColor(const engine::Color& color) {
    if (sr) sr->SetColor(color);
}

void FishCatchZone::Update() {
    const float dt = engine::App::Current().time().deltaTime();
    const Cork* cork = LocalFloat();
    const engine::Vector3 centre = movingZone ? movingZone->position() : transform().position();
    engine::Vector3 scale = transform().localScale();
    // The scale serves as the diameter: at scale.x 3.0 the float may be up to 1.5 from the centre,
    // and this reach shrinks with the circle. Having no float counts as outside.
    const bool inside = cork && glm::distance(cork->transform().position(), centre) <= scale.x / 2.0f;
    if (inside) {
        SetColor(colorBlue);
        // With the default sizes and speeds, going from 3.0 to 1.5 takes about 5 seconds inside,
        // and growing back takes about 6.7 seconds outside.
        if (scale.x > endSize.x) {
            transform().SetLocalScale(scale - decreaseSizeSpeed * dt);
        } else {
            ShowFinish(true);
            SetColor(colorGreen);
        }
    } else {
        ShowFinish(false);
        if (scale.x < startSize.x) transform().SetLocalScale(scale + increaseSizeSpeed * dt);
        SetColor(colorRed);
    }
    if (movementSpeed > 0.0f) Slide(dt);
}

// movementSpeed is both reach and speed: at 0.5 the centre heads for a point 0.5 to one side of
// the circle at 0.5 units a second.
void FishCatchZone::Slide(float dt) {
    timerMoveSide += dt;
    if (timerMoveSide > timeMoveAtSide) {
        isLeftSide = !isLeftSide;
        timerMoveSide = 0.0f;
    }
    if (!movingZone) return;
    const engine::Vector3 position = transform().position();
    const engine::Vector3 goal =
        isLeftSide ? position + dirMoving * movementSpeed : position - dirMoving * movementSpeed;
    const engine::Vector3 current = movingZone->position();
    const engine::Vector3 towards = goal - current;
    const float distance = glm::length(towards);
    const float step = movementSpeed * dt;
    // Landing on the goal once it is within one step prevents overshoot and a division by a zero
    // distance.
    movingZone->SetPosition(distance <= step ? goal : current + towards / distance * step);
}

}  // namespace Torvane::UI
