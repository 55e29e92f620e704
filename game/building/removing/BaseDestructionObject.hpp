#pragma once

#include "engine/core/Component.hpp"

class Player;

namespace Torvane::Building {

// What the player's destroy ray can take apart.
class IDestructable {
public:
    virtual ~IDestructable() = default;
    virtual void DestroyObject(Player* instigator) = 0;
};

// A piece type that holds something the player may not want to lose asks before it is removed.
class IConfirmDestroy {
public:
    virtual ~IConfirmDestroy() = default;
    virtual bool NeedConfirmDestroy() const = 0;
};

// The destructible part of a piece and the feedback of a removal.
class BaseDestructionObject : public engine::Behaviour, public IDestructable {
public:
    void DestroyObject(Player* /*instigator*/) override {}
    // The instigator's arms chop; for the local player the destroy sound plays and the held tool
    // wears while item wear is on.
    void OnCompleteDestroy(Player* instigator);
};

}  // namespace Torvane::Building
