#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Bounds.hpp"

class CaptainTradeDovoAI;
namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

// The boarding box of a foreign raft: counts the player objects aboard. Open, players pass into
// it; closed, it is solid.
class WelcomeDovoTrigger : public engine::Behaviour {
public:
    static constexpr int32_t kMaxCountedPlayers = 7;

    engine::Ref<CaptainTradeDovoAI> captain;  // none on lost rafts
    engine::Ref<engine::BoxCollider> trigger;
    bool canTrigger = true;  // no player has stepped aboard since it was enabled
    int32_t playerLayerMask = 0;
    std::vector<engine::Ref<engine::SceneObject>> playersOnDovo;
    // Raised with the count aboard when a player steps on or off; only boxes that count for the
    // trader raise it.
    bool announcesPlayers = false;

    static engine::Event<int32_t>& OnChangePlayersTradeDovo();

    int32_t GetCountPlayerOnDovo() const { return static_cast<int32_t>(playersOnDovo.size()); }
    void SetCanEnterOnDovo(bool canEnter);
    // The box takes the bounds' centre and twice their extents.
    void SetSize(const engine::Bounds& bounds);
    // Counts again the player bodies that the box overlaps now; announces nothing.
    void RecalculatePlayersInArea();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnGamePauseChanged(bool paused);
    void Announce() const;
};
