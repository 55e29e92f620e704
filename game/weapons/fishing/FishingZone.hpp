#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"

class Player;
namespace engine {
class Collider;
}

// The cast marker on the water in front of the player: blue where a cast is possible, red where a
// blocker is near or the sight to it is blocked, green once the float has landed.
class FishingZone : public engine::Behaviour {
public:
    static constexpr int kBufferSize = 250;
    static constexpr float kCheckInterval = 0.25f;
    static constexpr float kSightLength = 10.0f;

    engine::Color colorBlue = engine::color::blue;
    engine::Color colorRed = engine::color::red;
    engine::Color colorGreen = engine::color::green;
    engine::Ref<engine::SpriteRenderer> sr;
    bool checkingZoneNow = false;
    float radiusCheck = 1.0f;
    float nextCheckTime = 0.0f;
    std::vector<engine::Collider*> buildingNearestCollide = std::vector<engine::Collider*>(kBufferSize);
    std::vector<engine::RaycastHit> raycastHits = std::vector<engine::RaycastHit>(kBufferSize);
    engine::Ref<Player> playerOwner;

    // Back in front of and below the view, blue.
    void Reset();
    bool HasBlockers();
    void OnCorkCollisionWater();
    // The marker shows its free colour: a cast may start.
    bool IsFree() const;
    // Where the sight test starts: the owner's camera, else its view.
    engine::Vector3 SightOrigin() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetColor(const engine::Color& color);
    void CheckZone();
    void TurnTowardsLandedFloat();
};
