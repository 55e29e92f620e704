#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/tasks/Routine.hpp"

class ActiveItem;
class Player;
namespace Torvane::UI {
class PlayerInventory;
}

// Streams the hotbar cell a player holds: its position and contents. Other peers put the contents
// into that cell of their copy and show it in the hand, once the arms' use animation allows it.
class ActiveItemNetView : public engine::Behaviour, public engine::StreamObserver {
public:
    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

protected:
    void Awake() override;

private:
    // The player, its inventory and its hand, once they exist.
    void Bind();
    void Write(engine::ViewStream& stream);
    void Read(engine::ViewStream& stream);
    // Shows the hotbar cell in the hand when the arms let it change.
    engine::Routine ShowWhenUnblocked(int hotbarIndex);
    void Show(int hotbarIndex);

    engine::Ref<Player> owner_;
    engine::Ref<Torvane::UI::PlayerInventory> playerInventory_;
    engine::Ref<ActiveItem> activeSlot_;
    engine::RoutineHandle pendingApply_;
};
