#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/signs/SignPieces.hpp"

namespace Torvane::InteractionSystem::Building {

// A sign's use point: the user types the new caption into the text input window; the caption
// then goes to the other players as its UTF-8 bytes.
class SignInteractionObject : public InteractionObject {
public:
    // Not while the player paints.
    bool CanInteract(float distanceHit, Player& player) const override;
    void Interact(Player& instigator, bool forceAction) override;
    // The window's confirm: the caption shown, the kind's records refreshed, the bytes sent.
    void Rename(const std::string& newCaption);
    void CancelRename();
    // A caption from another player.
    void RPC_Interact(const engine::ObjectArray& data) override;

protected:
    virtual std::string Caption() const = 0;
    virtual void ShowCaption(const std::string& caption) = 0;
    virtual void RefreshRecords() = 0;
    virtual int CaptionLimit() const = 0;
};

// The sign kind's piece behind its use point.
template <class Piece>
class SignUse : public SignInteractionObject {
protected:
    virtual const engine::Ref<Piece>& Sign() const = 0;
    std::string Caption() const override { return Sign() ? Sign()->CurrentCaption() : std::string(); }
    void ShowCaption(const std::string& caption) override {
        if (Sign()) Sign()->SetCurrentCaption(caption);
    }
    void RefreshRecords() override { Piece::RefreshRecords(); }
    int CaptionLimit() const override { return Piece::kCaptionLimit; }
};

class CallboardInteractionObject : public SignUse<Torvane::Building::CallboardBaseBuilding> {
public:
    engine::Ref<Torvane::Building::CallboardBaseBuilding> callboard;

protected:
    const engine::Ref<Torvane::Building::CallboardBaseBuilding>& Sign() const override { return callboard; }
};

class PointerInteractionObject : public SignUse<Torvane::Building::PointerBaseBuilding> {
public:
    engine::Ref<Torvane::Building::PointerBaseBuilding> pointer;

protected:
    const engine::Ref<Torvane::Building::PointerBaseBuilding>& Sign() const override { return pointer; }
};

}  // namespace Torvane::InteractionSystem::Building
