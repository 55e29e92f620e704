#pragma once

#include "game/devices/InteractionObject.hpp"

namespace Torvane::Building {
class LockBaseBuilding;
}

// The swinging leaf of the metal and the wood door: closed at 90 degrees of local yaw, open at 0,
// eased there each frame. A locked code lock on its door piece asks for the code before opening.
// A build, load or removal of its piece closes it at once.
class DoorBoxInteractionObject : public InteractionObject {
public:
    static constexpr float kClosedYaw = 90.0f;
    static constexpr float kOpenYaw = 0.0f;
    static constexpr int32_t kCodeLength = 4;

    bool closed = true;

    bool IsOpening() const { return opening_; }
    bool IsClosing() const { return closing_; }

    // The closed pose at once.
    void Reset();
    void OpenDoor();
    void CloseDoor();
    // The code lock hung on the door piece, only for the wood and the metal door; none else.
    Torvane::Building::LockBaseBuilding* GetLocker() const;

    void Interact(Player& instigator, bool forceAction) override;

protected:
    void Update() override;

private:
    // The start of the use gesture: close, ask for the code, or open.
    void Use(const Player& instigator);
    void AskCode(Torvane::Building::LockBaseBuilding& lock);
    void SetYaw(float yaw);

    bool opening_ = false;
    bool closing_ = false;
};
