#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetValue.hpp"

class Player;
namespace engine {
class NetworkView;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

// A use object through which a player operates a device. The base offers the use within its
// distance unless an axe is in hand; each device decides what a use does.
class InteractionObject : public engine::Behaviour {
public:
    // The network id, read like a field: worked out again on every read unless the id is static.
    class IdProperty {
    public:
        explicit IdProperty(InteractionObject& owner) : owner_(owner) {}
        IdProperty(const IdProperty&) = delete;
        IdProperty& operator=(const IdProperty&) = delete;
        operator int32_t() const { return owner_.Id(); }
        IdProperty& operator=(int32_t value) {
            owner_.internalId = value;
            return *this;
        }

    private:
        InteractionObject& owner_;
    };

    float distanceInteract = 3.0f;
    int32_t childIndex = -1;  // cached index among the piece's use objects
    bool isStaticId = false;  // the owner fixed `internalId`
    int32_t internalId = -1;
    engine::Ref<Torvane::Building::BasePoolingBuilding> building;
    engine::Ref<engine::NetworkView> networkView;
    IdProperty id{*this};

    // A fixed id, else the piece's id, else the view id with the sign bit flipped, else the number
    // given by UpdateIds (-1 when none); the last two cases also land in `internalId`.
    int32_t Id();

    // The enabled use objects, per app, in the order they were enabled.
    static std::vector<engine::Ref<InteractionObject>>& Cache();
    // The first live use object of the cache with the id and child index, else none.
    static InteractionObject* Find(int32_t id, int32_t childIndex);
    // The first live use object of the cache with the id, whatever its child index.
    static InteractionObject* FindById(int32_t id);

    // Links the nearest piece and network view above the object when not linked yet.
    void Fill();
    // Its index among its piece's use objects, -1 without a piece; worked out once.
    int32_t ChildIndex();

    virtual bool CanInteract(float distanceHit, Player& player) const;
    // The player aims at it this frame; `forceAction` repeats another peer's use.
    virtual void Interact(Player& /*instigator*/, bool /*forceAction*/) {}
    // The player no longer aims at it.
    virtual void InteractOut() {}
    // The payload of a state message for this object.
    virtual void RPC_Interact(const engine::ObjectArray& /*data*/) {}
    // The same from the sender's player object; kinds that check the sender override it.
    virtual void RPC_InteractFrom(const engine::ObjectArray& data, const Player* /*sender*/) {
        RPC_Interact(data);
    }
    // Sends the object's state to the other peers; a kind without state to send says so.
    virtual void UpdateRemoteInteractionObject();

    // The axe is in the player's hand: it chops instead of using.
    static bool IsAxeInHand(const Player& player);
    bool IsLessInteractDistance(float distanceHit) const { return distanceHit <= distanceInteract; }
    // Puts the object where the aim ray finds it: layer "Interactions", tag "Interactable".
    void SetInteractable();

    // Numbers the active use objects without a network view 0, 1, 2 ... in an order every peer of
    // one scene shares: by their hierarchy path, then by position.
    static void UpdateIds();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
