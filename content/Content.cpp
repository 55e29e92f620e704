/*
 * Sets up an app's content by calling each area's registration function once, in a fixed sequence,
 * on the same app. Including an area's header registers nothing by itself, so a new area needs
 * both its header and a call here.
 */
#include "content/Content.hpp"

#include "content/audio/SoundProjectContent.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/guided/DialogueWindowContent.hpp"
#include "content/guided/SailmanDialogue.hpp"
#include "content/guided/TutorialContent.hpp"
#include "content/input/InputContent.hpp"
#include "content/items/ItemContent.hpp"
#include "content/items/PickableTemplates.hpp"
#include "content/looks/Looks.hpp"
#include "content/network/NetworkContent.hpp"
#include "content/online/AccountWindowsContent.hpp"
#include "content/online/CloudWindowsContent.hpp"
#include "content/pools/PoolContent.hpp"
#include "content/pvp/PvPContent.hpp"
#include "content/scenes/BootScene.hpp"
#include "content/scenes/CustomizationScreen.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/text/LocalizationContent.hpp"
#include "content/timelines/TimelineContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "content/ui/windowkit/WindowKitContent.hpp"
#include "content/utils/UtilsContent.hpp"
#include "content/world/IslandCatalogue.hpp"
#include "content/world/LandAnimals.hpp"
#include "content/world/OceanEffects.hpp"
#include "content/world/SharkContent.hpp"

namespace content {

// The calls run one after another and no result is looked at, so an exception from one leaves the
// areas after it unregistered while those before it stay in place.
void RegisterAll(engine::App& app) {
    looks::RegisterLooks(app);
    RegisterLocalization(app);
    RegisterUtils(app);
    RegisterInput(app);
    // This one adds neither a scene nor a template: it loads the sound event table straight into
    // the app's SoundSystem, so it takes effect during this call.
    RegisterSoundProject(app);
    RegisterPools(app);
    RegisterTimelines(app);
    RegisterItems(app);
    RegisterPickables(app);
    RegisterPvP(app);
    RegisterBuilding(app);
    RegisterOceanEffects(app);
    RegisterWindowKit(app);
    RegisterAccountWindows(app);
    RegisterCloudWindows(app);
    RegisterBootScene(app);
    RegisterCustomizationScreen(app);
    RegisterGameScenes(app);
    RegisterSharks(app);
    RegisterTransports(app);
    RegisterIslands(app);
    RegisterLandAnimals(app);
    RegisterDialogues(app);
    RegisterDialogueWindow(app);
    RegisterTutorialTemplates(app);
    RegisterNetworkTemplates(app);
}

}  // namespace content
