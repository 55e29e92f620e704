#include "content/trade/TradeContent.hpp"

#include <array>
#include <vector>

#include "content/trade/TradePanelsContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/trade/TradeItemInteractionObject.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"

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
const std::vector<TradeDovoMentionItem>& MentionItems() {
    using enum Torvane::ItemType;
    static const std::vector<TradeDovoMentionItem> items{
        {Planks, 1, 1, 3},  {Scrap, 2, 1, 4},   {Rope, 2, 1, 4}, {Stone, 1, 1, 2},
        {Seaweed, 1, 1, 3}, {RawFish, 2, 1, 4}, {Rags, 1, 1, 3}, {Coconut_Closed, 2, 1, 4},
    };
    return items;
}
constexpr engine::Vector3 kDeckSize{8.0f, 0.5f, 6.0f};
constexpr engine::Vector3 kBoardingSize{8.0f, 4.0f, 6.0f};

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, const engine::Vector3& at = {}) {
    engine::SceneObject& child = engine::SceneObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(at);
    return child;
}

void BuildTradeShipDovo(engine::SceneObject& root) {
    root.AddComponent<engine::NetworkView>();
    root.AddComponent<engine::NetworkTransformView>();
    TradeShipDovo& raft = root.AddComponent<TradeShipDovo>();
    TraderOnDovo& trader = root.AddComponent<TraderOnDovo>();
    trader.tradeItemTemplate = kTradeGoodsTemplate;
    trader.tradeDovoMentionItems = MentionItems();
    raft.TraderOnDovo = trader;
    raft.yMovememnt = 0.0f;
    raft.howLongFromDovoLeft = 30.0f;
    engine::SceneObject& body = Child(root, "Body");
    raft.body = body;
    Child(body, "Deck").AddComponent<engine::BoxCollider>().SetSize(kDeckSize);
    engine::SceneObject& stands = Child(body, "Stands");
    for (const engine::Vector3& place : kStandPlaces)
        trader.tradePlaces.emplace_back(Child(stands, "Place", place).AddComponent<TradeItemPlace>());
    engine::SceneObject& boarding = Child(body, "Boarding", {0.0f, 2.0f, 0.0f});
    auto& box = boarding.AddComponent<engine::BoxCollider>();
    box.SetSize(kBoardingSize);
    box.SetIsTrigger(true);
    auto& welcome = boarding.AddComponent<WelcomeDovoTrigger>();
    welcome.trigger = box;
    welcome.announcesPlayers = true;
    raft.triggerController.WelcomeDovoTrigger = welcome;
    raft.triggerController.Fill(root);
    AddTraderBin(body, trader);
    AddTraderBoard(body, trader);
    AddTraderWavePoint(body);
    body.SetActive(false);
}

void BuildGoods(engine::SceneObject& root) {
    root.AddComponent<engine::BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
    auto& goods = root.AddComponent<TradeItemInteractionObject>();
    goods.SetInteractable();
    goods.spriteRenderers.emplace_back(
        Child(root, "Icon", {0.0f, 0.5f, 0.0f}).AddComponent<engine::SpriteRenderer>());
}

}  // namespace

void RegisterTrade(engine::App& app) {
    app.templates().Register(kTradeShipDovoTemplate, BuildTradeShipDovo);
    app.templates().Register(kTradeGoodsTemplate, BuildGoods);
}

}  // namespace content
