#include "game/player/Interactions.hpp"

#include "game/player/Player.hpp"

namespace {

void Stand(Interactions& interactions) {
    if (Player* player = interactions.GetComponentInParent<Player>(true))
        player->SetCurrentState(PlayerState::Stay);
}

}  // namespace

void Interactions::StandUp() {
    Stand(*this);
}

void Interactions::WakeUpImmediately() {
    Stand(*this);
}
