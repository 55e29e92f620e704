/*
 * Gathers into one list both the fixed names that other headers hold as constants and the names
 * that content functions work out. The list is built afresh on each call and handed over by value,
 * so a caller can change its own list without touching anyone else's.
 */
#include "content/network/NetTemplateNames.hpp"

#include "content/building/FireDovoTemplate.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/items/PickableTemplates.hpp"
#include "content/lostrafts/LostRaftsContent.hpp"
#include "content/pvp/PvPContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "content/weapons/WeaponsContent.hpp"
#include "content/world/SharkContent.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPGameMode.hpp"

namespace content {

// The order is the fixed names, then debris, then transport, then lost rafts. Nothing here removes
// duplicates: a name supplied by two sources would be in the list twice.
std::vector<std::string> NetTemplateNames() {
    std::vector<std::string> names{PlayerSpawner::kPlayerNetTemplate,
                                   kDroppedItemTemplate,
                                   kSharkNetTemplate,
                                   kSharkCarcassTemplate,
                                   kFireDovoTemplate,
                                   kBowArrowTemplate,
                                   kBowArrowPoisonTemplate,
                                   kCrossbowBoltTemplate,
                                   kCrossbowBoltPoisonTemplate,
                                   kThrownAxeTemplate,
                                   kBaitWaterTemplate,
                                   kBaitWaterPoisonTemplate,
                                   kAirplaneDropTemplate,
                                   kTraulerDropTemplate,
                                   PvPGameMode::kTemplate,
                                   kPvPFlagTemplate,
                                   kPvPItemPickableTemplate,
                                   ChatManager::kTemplate};
    // Walking DebrisKinds() keeps this list in step with the debris: a kind added there brings its
    // name along without an edit here.
    for (WaterPickableType kind : DebrisKinds()) names.push_back(DebrisTemplateName(kind));
    // The braces copy both lists into a temporary that lives until the loop ends, so `group` stays
    // valid throughout. An empty list adds nothing.
    for (const std::vector<std::string>& group : {NetTransportTemplates(), LostDovoTemplates()})
        names.insert(names.end(), group.begin(), group.end());
    return names;
}

}  // namespace content
