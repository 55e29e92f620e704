#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class Player;

// A tool the arms can hold: taken into and put out of the hand, stilled around scripted poses.
class HeldTool : public engine::Behaviour {
public:
    engine::Ref<::Player> owner;  // the player whose arms hold it

    bool IsActive() const { return active_; }
    bool IsStilled() const { return stilled_; }

    virtual void OnActivate() { active_ = true; }
    virtual void OnDeactivate() { active_ = false; }
    // A scripted pose begins: the tool stops acting until it ends.
    virtual void OnWelcomeBeginAnim() { stilled_ = true; }
    virtual void OnWelcomeEndAnim() { stilled_ = false; }

private:
    bool active_ = false;
    bool stilled_ = false;
};
