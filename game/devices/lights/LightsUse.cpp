/*
 * Holds small steps for light devices: the creative mode test, the tutorial, the emptied cup and
 * the pouring sound. Missing managers are tolerated: no game manager means not creative, and no
 * tutorial manager means no window.
 */
#include "game/devices/lights/LightsUse.hpp"

#include "game/core/GameManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace LightsUse {

bool CreativeMode() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game && game->IsCreativeMode;
}

void OpenTorchTutorial(Player& instigator) {
    DeviceUse::MarkActionFrame(instigator);
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->OpenFloorTorchTutorial();
}

void EmptyCupOfFat(Player& instigator) {
    const auto* cell = DeviceUse::HandCell(instigator);
    // The stack limit is read before WearAndTurnHand changes the cell; an empty or missing cell
    // falls back to 1.
    const auto held = cell ? cell->GetSlotModelAt(0) : std::nullopt;
    DeviceUse::WearAndTurnHand(instigator, Torvane::ItemType::Cup, held ? held->maxStack : 1);
    DeviceUse::RedrawHand(instigator);
}

void PourSound(const Player& user) {
    if (user.IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_pl_pour_fat);
}

}  // namespace LightsUse
