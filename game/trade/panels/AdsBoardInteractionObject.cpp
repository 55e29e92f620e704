/*
 * Hands the board window the trader's current mention for the local player, or an empty optional
 * when no trader is set; without a window instance nothing happens.
 */
#include "game/trade/panels/AdsBoardInteractionObject.hpp"

#include <optional>

#include "game/player/Player.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/ui/trade/AdsBoardWindow.hpp"

namespace Torvane::Interaction {

void AdsBoardInteractionObject::Interact(Player& instigator, bool) {
    if (!instigator.IsLocal()) return;
    AdsBoardWindow* board = AdsBoardWindow::Instance();
    if (!board) return;
    board->Show(TraderOnDovo ? TraderOnDovo->currentMention : std::nullopt);
}

}  // namespace Torvane::Interaction
