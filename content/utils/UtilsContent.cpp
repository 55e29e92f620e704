/*
 * Registers the utility content with the app: the layer-mask template, three built-in assets and
 * the content catalog. The assets are registered as maker functions, and the registry's maker
 * loads the other two by name and wraps them in links. Its maker therefore depends on both names
 * being registered when it runs.
 */
#include "content/utils/UtilsContent.hpp"

#include <memory>

#include "content/ContentFolder.hpp"
#include "content/building/FarmingParts.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/assets/i_AssetCatalogs.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"
#include "game/utils/assets/z_FolderAssetCatalogs.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/debug/z_BuildInfo.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace content {
namespace {

// Each mask is a set of layer bits joined with OR, so a layer counts for a check only when its bit
// is listed there. A new layer has to be added to every mask that should see it.
void SetLayerMasks(LayerManager& layers) {
    using L = z_Layers;
    layers.interactPickupLayerMask =
        L::lmDefault | L::lmPickable | L::lmInteractions | L::lmDovo | L::lmProps;
    // The pickup mask without the pickable and interaction layers.
    layers.disableHookLayerMask = L::lmDefault | L::lmDovo | L::lmProps;
    layers.destructableLayerMask = L::lmDestractable | L::lmDovo;
    // The layers of disableHookLayerMask plus the build blocker triggers; carpets have a separate
    // mask with their own trigger layer alone.
    layers.buildBlockerLayerMask = L::lmDefault | L::lmDovo | L::lmProps | L::lmBuildBlockerTrigger;
    layers.buildBlockerCarpetLayerMask = L::lmBuildBlockerCarpetTrigger;
    layers.dovoLayerMask = L::lmDovo;
    layers.tutorialLimitsMaks = L::lmTutorialLimit;
    layers.buildLayerMask = L::lmDovo | L::lmBuildTriggerCollider;
    layers.damagableLayerMask =
        L::lmDefault | L::lmDamagable | L::lmPlayer | L::lmShark | L::lmUnderwaterShark | L::lmDovo;
    // The layers of damagableLayerMask plus props, so a layer added to one probably belongs in the
    // other too.
    layers.bowArrowLayerMask = L::lmDefault | L::lmDamagable | L::lmPlayer | L::lmShark |
                               L::lmUnderwaterShark | L::lmDovo | L::lmProps;
    layers.buildTriggerMask = L::lmBuildTrigger;
    // What blocks a cast: raft pieces and props, never the sea's swimming zone on the default layer.
    layers.fishingCheckMask = L::lmDovo | L::lmProps;
    layers.sharkObstacle = L::lmSharkObstacle;
}

// The built-in constants with the torch head colours: wood, fat and burnt wood.
std::unique_ptr<engine::Object> MakeGameplayConst() {
    // Fields set neither here nor by FillFarmingConstants keep the values GameplayConst gives
    // them.
    auto constants = std::make_unique<GameplayConst>();
    constants->torchNormalColor = engine::Color{0.55f, 0.4f, 0.25f, 1.0f};
    constants->torchFatColor = engine::Color{0.95f, 0.85f, 0.45f, 1.0f};
    constants->torchFiredColor = engine::Color{0.2f, 0.15f, 0.1f, 1.0f};
    FillFarmingConstants(*constants);
    return constants;
}

// Builds one link per data asset. Each link is filled in before Add, because the move leaves the
// local pointer null.
std::unique_ptr<engine::Object> MakeAssetRegistry() {
    auto registry = std::make_unique<z_AssetRegistry>();
    auto gameplayConst = std::make_shared<z_AssetLink>();
    // The id is formed from the asset's type, so the two links get theirs from the same function
    // with different types.
    gameplayConst->fullId = z_AssetRegistry::GetFullId<GameplayConst>("");
    gameplayConst->isDataAsset = true;
    // Loaded through the built-in assets by the name RegisterUtils registers, not made here a
    // second time.
    gameplayConst->asset = z_BuiltInAssets::Current().Load(kGameplayConstAsset);
    registry->Add(std::move(gameplayConst));
    auto buildInfo = std::make_shared<z_AssetLink>();
    buildInfo->fullId = z_AssetRegistry::GetFullId<z_BuildInfo>("");
    buildInfo->isDataAsset = true;
    buildInfo->asset = z_BuiltInAssets::Current().Load(kBuildInfoAsset);
    registry->Add(std::move(buildInfo));
    return registry;
}

}  // namespace

// Gives the path `data/utils/catalogs` below the content folder; it neither creates the folder nor
// checks that it exists.
std::filesystem::path UtilsCatalogFolder(engine::App& app) {
    return ContentFolder(app) / "data" / "utils" / "catalogs";
}

void RegisterUtils(engine::App& app) {
    app.templates().Register(kLayerManagerTemplate, [](engine::SceneObject& root) {
        // The object takes the template's name, so both come from one constant.
        root.SetName(kLayerManagerTemplate);
        SetLayerMasks(root.AddComponent<LayerManager>());
    });
    z_BuiltInAssets& assets = app.statics().Get<z_BuiltInAssets>();
    // Passes the function itself, not a finished object, so the maker decides what each made asset
    // contains.
    assets.Register(kGameplayConstAsset, MakeGameplayConst);
    assets.Register(kBuildInfoAsset, [] { return std::make_unique<z_BuildInfo>(); });
    // Registered under the registry class's own resource name, after the two assets its maker
    // loads.
    assets.Register(z_AssetRegistry::kResourceName, MakeAssetRegistry);
    // The catalogs take a list of folders; here it holds a single one.
    z_AssetCatalogs::Set(app, std::make_unique<z_FolderAssetCatalogs>(std::vector{UtilsCatalogFolder(app)}));
}

}  // namespace content
