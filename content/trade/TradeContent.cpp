/*
 * Builds the trader's raft, the goods for its stands and the two mannequins as template builders.
 * RegisterTrade only records the builders under their names, so it has to run before one of those
 * templates is instantiated. The raft builder puts the raft and trader components on the root
 * first, then passes them to helpers that add parts under a body child and link those parts back
 * to the trader. The raft knows the mannequins by template name alone, and the catalog entries
 * carry the same names. AddTradeAssets lists those names for the preloader as well.
 */
#include "content/trade/TradeContent.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/guided/SailmanDialogue.hpp"
#include "content/looks/Looks.hpp"
#include "content/player/PlayerBodies.hpp"
#include "content/trade/TradePanelsContent.hpp"
#include "content/utils/LocalChild.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/customization/CustomizationContainer.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/tools/AuthorTools.hpp"
#include "game/trade/CaptainTradeDovoAI.hpp"
#include "game/trade/DummyInteractionObject.hpp"
#include "game/trade/DummyTrade.hpp"
#include "game/trade/TradeDovoMentionItems.hpp"
#include "game/trade/TradeItemInteractionObject.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderChristmas.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"

namespace content {

namespace {

// The stand places on the deck, in the raft's own axes.
constexpr std::array<engine::Vector3, 6> kStandPlaces{{
    {-2.0f, 1.0f, 1.5f},
    {0.0f, 1.0f, 1.5f},
    {2.0f, 1.0f, 1.5f},
    {-2.0f, 1.0f, -1.5f},
    {0.0f, 1.0f, -1.5f},
    {2.0f, 1.0f, -1.5f},
}};
// The items the trader may like or dislike, with the shell pearls he pays per unit when neutral,
// when he dislikes it and when he likes it.
std::unique_ptr<engine::Object> MakeMentionItems() {
    using enum Torvane::ItemType;
    auto asset = std::make_unique<Torvane::AI::Traders::TradeDovoMentionItems>();
    // Each row reads neutral, disliked, liked. Scrap pays 2, drops to 1 when disliked and rises to
    // 4 when liked. Planks already pay 1 when neutral, so disliking them changes nothing, while
    // liking them pays 3.
    asset->items = {
        {Planks, 1, 1, 3},  {Scrap, 2, 1, 4},   {Rope, 2, 1, 4}, {Stone, 1, 1, 2},
        {Seaweed, 1, 1, 3}, {RawFish, 2, 1, 4}, {Rags, 1, 1, 3}, {Coconut_Closed, 2, 1, 4},
    };
    return asset;
}
// The box is centred on the body's origin, so the deck's top lies at y 0.25, half of 0.5. The
// captain and the mannequins are placed at that height to stand on it, and a change of thickness
// has to move them too.
constexpr engine::Vector3 kDeckSize{8.0f, 0.5f, 6.0f};
// It has the deck's length and width. With its centre 2 up and a height of 4, it reaches from y 0
// to 4 above the whole deck.
constexpr engine::Vector3 kBoardingSize{8.0f, 4.0f, 6.0f};
constexpr const char* kCaptainAnimator = "TradeCaptain";
constexpr const char* kMannequinBundle = "trade";

// A cosmetic item a mannequin can wear, with its price in shell pearls.
struct MannequinItem {
    // Has to equal the data.id of an item on the body template. An id that matches nothing still
    // goes on sale, but without a look.
    const char* id;
    int32_t priceShellPearl;
};
// The mannequin's container takes its items in this order, whatever order the baked looks come in.
constexpr std::array<MannequinItem, 6> kManItems{{
    {"MaleHair2", 150},
    {"MaleHair3", 150},
    {"MaleTop2", 200},
    {"MaleTop3", 250},
    {"MaleTrousers2", 120},
    {"MaleTrousers3", 180},
}};
constexpr std::array<MannequinItem, 6> kWomanItems{{
    {"FemaleHair2", 150},
    {"FemaleHair3", 150},
    {"FemaleTop2", 200},
    {"FemaleTop3", 250},
    {"FemaleTrousers2", 120},
    {"FemaleTrousers3", 180},
}};

// The captain's animator: the "Welcome" wave and three idle poses by "Idle".
std::shared_ptr<const engine::AnimatorController> CaptainAnimator() {
    // The controller is shared by name, so a second captain reuses the one registered for the
    // first.
    if (auto found = engine::AnimatorControllers::Find(kCaptainAnimator)) return found;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kCaptainAnimator;
    controller->parameters = {engine::TriggerParameter("Welcome"), engine::IntParameter("Idle")};
    engine::AnimatorControllerLayer layer;
    layer.states.push_back({.name = "Idle", .loop = true});
    controller->layers.push_back(std::move(layer));
    engine::AnimatorControllers::Register(controller);
    // Hands out the registry's own entry, so the first call and later ones return the controller
    // from the same place.
    return engine::AnimatorControllers::Find(kCaptainAnimator);
}

// The captain at the stern, who waves at the first player aboard.
void AddCaptain(engine::SceneObject& body, WelcomeDovoTrigger& welcome, TraderOnDovo& trader) {
    // The x of 3.2 keeps him within the deck, which ends at 4 on this side.
    engine::SceneObject& captainObject = Child(body, "Captain", {3.2f, 0.25f, 0.0f});
    auto& animator = captainObject.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(CaptainAnimator());
    auto& captain = captainObject.AddComponent<CaptainTradeDovoAI>();
    captain.animator = animator;
    captain.pointConversationAttach =
        Child(captainObject, "ConversationAttach", {0.0f, 1.7f, 0.0f}).transform();
    welcome.captain = captain;
    // The talk box and the dialog camera hang on the captain's own object, so they go where he
    // goes and are hidden together with the body.
    AddTraderCaptainUse(captainObject, trader, captain);
    AddCaptainDialogCamera(captainObject, trader.gameObject());
}

// The two mannequins' places at the bow; the mannequins come from the catalog. Their set-up lives
// beside the trader, so it also runs while the raft is hidden.
void AddMannequins(engine::SceneObject& body, TraderOnDovo& trader) {
    engine::SceneObject& dummiesObject = Child(body, "Mannequins", {-3.2f, 0.25f, 0.0f});
    // trader.gameObject() is the raft's root, which stays active when the body is switched off.
    auto& dummies = trader.gameObject().AddComponent<DummyTrade>();
    // These are template names, not objects. Both have to be registered, or there is no mannequin
    // to make at the two points below.
    dummies.manRef = kMannequinManTemplate;
    dummies.womanRef = kMannequinWomanTemplate;
    // The two points lie at z 1 and -1 of their parent, which leaves 2 units between the
    // mannequins. Each is 0.8 wide for use, so their boxes do not touch.
    dummies.pointSpawnMan = Child(dummiesObject, "PointSpawnMan", {0.0f, 0.0f, 1.0f}).transform();
    dummies.pointSpawnWoman = Child(dummiesObject, "PointSpawnWoman", {0.0f, 0.0f, -1.0f}).transform();
    trader.DummyTrade = dummies;
}

// The garlands and the Christmas trader shown in the Christmas event, the everyday trader otherwise.
void AddSeasonalLooks(engine::SceneObject& body, TraderOnDovo& trader) {
    engine::SceneObject& looks = Child(body, "SeasonalLooks");
    auto& christmas = looks.AddComponent<TraderChristmas>();
    engine::SceneObject& garland = Child(looks, "Garland", {0.0f, 2.5f, 0.0f});
    // The garland is listed twice on purpose of use: here as an object to show or hide, and below
    // through its animator.
    christmas.christmasObjects.emplace_back(garland);
    christmas.garlands.emplace_back(garland.AddComponent<engine::Animator>());
    christmas.normalObjects.emplace_back(Child(looks, "Flag", {3.5f, 3.0f, 0.0f}));
    christmas.christmasTrader = Child(looks, "ChristmasTrader");
    christmas.normalTrader = Child(looks, "Trader");
    trader.TraderChristmas = christmas;
}

// The model's object of the item; null when it has none.
CustomizationItemDataContainer* ItemObject(const CustomizationPlayer& model, const std::string& id) {
    // Empty entries in the model's list are passed over. The first item with the id wins if two
    // share it.
    for (const auto& item : model.allItems)
        if (item && item->data.id == id) return item.get();
    return nullptr;
}

// A mannequin dressed by baking: a body of the sex is made aside, its bare body and each sold item's
// look are baked from it into static copies, the stand always shown and the items one at a time,
// and the body goes again. An item the body lacks is still sold, unseen.
template <size_t N>
void BuildMannequin(engine::SceneObject& root, const std::array<MannequinItem, N>& items,
                    const char* bodyTemplate) {
    auto& mannequin = root.AddComponent<CustomizationContainer>();
    engine::SceneObject& aside = Child(root, "Dressing");
    // The dressing room is switched off before the body is made under it, so the body is not seen
    // while it serves as a source.
    aside.SetActive(false);
    engine::SceneObject* body =
        engine::App::Current().templates().Instantiate(bodyTemplate, &aside.transform());
    // Both a failed instantiation and a body without the component end up as null here, and both
    // take the error branch below.
    CustomizationPlayer* model = body ? body->GetComponent<CustomizationPlayer>() : nullptr;
    engine::Transform& looks = Child(root, "Looks").transform();
    if (model) {
        customization_tools::BakeBody(*model, Child(root, "Stand").transform());
        // A temporary container that gathers only the items for sale, so that the rest of the
        // body's wardrobe is not baked. It sits on the object destroyed at the end.
        auto& sold = aside.AddComponent<CustomizationContainer>();
        for (const MannequinItem& item : items)
            if (CustomizationItemDataContainer* worn = ItemObject(*model, item.id))
                sold.items.emplace_back(*worn);
        // The copies go under the looks object, outside the dressing room, and so outlive it.
        customization_tools::BakeAllInContainer(sold, looks);
    } else {
        engine::LogError("Trade: the mannequin's body " + std::string(bodyTemplate) + " cannot be made");
    }
    // Passing true takes in inactive copies too. The list is gathered once before the loop, so the
    // empty objects the loop adds are not searched.
    const std::vector<CustomizationItemDataContainer*> baked =
        looks.gameObject().GetComponentsInChildren<CustomizationItemDataContainer>(true);
    for (const MannequinItem& item : items) {
        const auto found = std::find_if(baked.begin(), baked.end(),
                                        [&](const auto* each) { return each->data.id == item.id; });
        // Uses the baked copy when there is one, otherwise an empty object with just the item's
        // data. Either way the sale has an item to refer to: if the body had no "MaleTop3", it
        // would still be listed at 250.
        CustomizationItemDataContainer& worn =
            found != baked.end()
                ? **found
                : Child(looks.gameObject(), item.id).AddComponent<CustomizationItemDataContainer>();
        worn.data.id = item.id;
        // The price comes from the table for baked and empty items alike, replacing what the copy
        // may have brought from the body.
        worn.data.priceShellPearl = item.priceShellPearl;
        // The items start hidden and only the stand's bare body shows.
        worn.gameObject().SetActive(false);
        mannequin.items.emplace_back(worn);
    }
    // Comes after the baking because the temporary container refers to items on the body under
    // this object. Nothing kept in the mannequin's container points in here.
    engine::Destroy(aside);
    engine::SceneObject& use = Child(root, "Use", {0.0f, 1.0f, 0.0f});
    // Centred 1 up and 2 high, the box runs from the mannequin's feet at 0 to a height of 2.
    use.AddComponent<engine::BoxCollider>().SetSize({0.8f, 2.0f, 0.8f});
    use.AddComponent<DummyInteractionObject>().SetInteractable();
}

// The order matters: raft and trader exist before the helpers that take them, and the body is
// hidden last, when its parts are in place. The network views, raft, trader and mannequin set-up
// are on the root and are not switched off with the body.
void BuildTradeShipDovo(engine::SceneObject& root) {
    root.AddComponent<engine::NetworkView>();
    root.AddComponent<engine::NetworkTransformView>();
    TradeShipDovo& raft = root.AddComponent<TradeShipDovo>();
    TraderOnDovo& trader = root.AddComponent<TraderOnDovo>();
    trader.tradeItemTemplate = kTradeGoodsTemplate;
    // The cast also covers a load that returns null. In both cases the trader keeps the mention
    // list it was constructed with.
    if (const auto* mentions = dynamic_cast<const Torvane::AI::Traders::TradeDovoMentionItems*>(
            z_BuiltInAssets::Current().Load(kTradeDovoMentionItemsAsset)))
        trader.tradeDovoMentionItems = mentions->items;
    raft.TraderOnDovo = trader;
    raft.yMovememnt = 0.0f;
    raft.howLongFromDovoLeft = 30.0f;
    engine::SceneObject& body = Child(root, "Body");
    raft.body = body;
    Child(body, "Deck").AddComponent<engine::BoxCollider>().SetSize(kDeckSize);
    engine::SceneObject& stands = Child(body, "Stands");
    // The index in tradePlaces follows kStandPlaces: 0 to 2 are the row at z 1.5, 3 to 5 the row
    // at z -1.5. The places all carry the same name, so tell them apart by index.
    for (const engine::Vector3& place : kStandPlaces)
        trader.tradePlaces.emplace_back(Child(stands, "Place", place).AddComponent<TradeItemPlace>());
    engine::SceneObject& boarding = Child(body, "Boarding", {0.0f, 2.0f, 0.0f});
    auto& box = boarding.AddComponent<engine::BoxCollider>();
    box.SetSize(kBoardingSize);
    // As a trigger the box notices players without stopping them. A solid box of this size would
    // keep them off the deck.
    box.SetIsTrigger(true);
    auto& welcome = boarding.AddComponent<WelcomeDovoTrigger>();
    welcome.trigger = box;
    welcome.announcesPlayers = true;
    raft.triggerController.WelcomeDovoTrigger = welcome;
    AddCaptain(body, welcome, trader);
    AddMannequins(body, trader);
    AddSeasonalLooks(body, trader);
    // Runs once the welcome trigger is set and the captain, mannequin points and seasonal looks
    // are under the root. The bin, board and wave box are added afterwards.
    raft.triggerController.Fill(root);
    AddTraderBin(body, trader);
    AddTraderBoard(body, trader);
    AddTraderWavePoint(body);
    looks::DressTree(body, kTradeShipDovoTemplate);  // the deck and cabin, under "<template>/Body"
    body.SetActive(false);
}

// The goods get a solid use box and an icon. The icon's renderer starts without a sprite, and goes
// into the list through which the goods object reaches its renderers.
void BuildGoods(engine::SceneObject& root) {
    root.AddComponent<engine::BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
    auto& goods = root.AddComponent<TradeItemInteractionObject>();
    goods.SetInteractable();
    goods.spriteRenderers.emplace_back(
        Child(root, "Icon", {0.0f, 0.5f, 0.0f}).AddComponent<engine::SpriteRenderer>());
}

}  // namespace

// The mention asset is registered along with the templates because the raft builder loads it while
// it runs.
void RegisterTrade(engine::App& app) {
    app.statics().Get<z_BuiltInAssets>().Register(kTradeDovoMentionItemsAsset, MakeMentionItems);
    app.templates().Register(kTradeShipDovoTemplate, BuildTradeShipDovo);
    app.templates().Register(kTradeGoodsTemplate, BuildGoods);
    // The lambda fits the shared builder to the one-argument form the templates take. The item
    // table and the body have to be of the same sex, since ids are looked up on that body.
    app.templates().Register(kMannequinManTemplate, [](engine::SceneObject& root) {
        BuildMannequin(root, kManItems, kMaleBodyTemplate);
    });
    app.templates().Register(kMannequinWomanTemplate, [](engine::SceneObject& root) {
        BuildMannequin(root, kWomanItems, kFemaleBodyTemplate);
    });
    ContentCatalog& catalog = ContentCatalog::Current();
    // The catalog key and the template name are the same string, so a reference to a mannequin
    // finds its builder without a further table.
    for (const char* mannequin : {kMannequinManTemplate, kMannequinWomanTemplate})
        catalog.Register(mannequin, std::make_shared<GameTemplate>(mannequin));
}

// Appends without looking for earlier entries, so a second call on the same registry would list
// both mannequins twice.
void AddTradeAssets(AssetsPreloader& preloader) {
    for (const char* mannequin : {kMannequinManTemplate, kMannequinWomanTemplate}) {
        DownloableEntity asset;
        asset.assetReference = mannequin;
        asset.bundleName = kMannequinBundle;
        asset.assetName = mannequin;
        preloader.registry->entities.push_back(asset);
    }
}

}  // namespace content
