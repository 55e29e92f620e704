#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/trade/TradeContent.hpp"
#include "content/trade/TradePanelsContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/panels/AdsBoardInteractionObject.hpp"
#include "game/trade/panels/TradeDovoInteractionObject.hpp"
#include "game/trade/panels/TradeTrasherInteractionObject.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/trade/AdsBoardWindow.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace trader_interaction_test {

using shark_test::BuildItemId;
using Torvane::GameState;
using Torvane::Interaction::AdsBoardInteractionObject;
using Torvane::Interaction::TradeDovoInteractionObject;
using Torvane::Interaction::TradeTrasherInteractionObject;
using enum Torvane::ItemType;

// The trader's raft from its template beside a players' raft whose edges are 10 units either side
// of the origin, the HUD's trade panels and context buttons, and a local player.
class TraderInteractionTest : public shark_test::SharkWorldTest {
protected:
    TraderInteractionTest() {
        engine::App& app = world_->app();
        content::RegisterTrade(app);
        content::RegisterTradePanelTemplates(app);
        auto& dovo = engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
        dovo.dovoData.CenterDovoLeftSide = {0.0f, 0.0f, 10.0f};
        dovo.dovoData.CenterDovoRightSide = {0.0f, 0.0f, -10.0f};
        world_->Built(BuildItemId::Floor, {0.0f, 0.0f, 8.0f});
        world_->Built(BuildItemId::Floor, {0.0f, 0.0f, -8.0f});
        BaseUIManager& ui = *BaseUIManager::Instance();
        ui.buttonInteract = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Interact"));
        ui.buttonWelcomeTrade = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Welcome"));
        content::AddTradePanels(engine::ui::CreateUiObject("Hud"));
        player = world_->Swimmer({0.0f, 0.0f, 0.0f}, true);
        raft = app.templates().Instantiate(content::kTradeShipDovoTemplate)->GetComponent<TradeShipDovo>();
        trader = raft->GetComponent<TraderOnDovo>();
        app.Step();
    }
    template <class Use>
    Use& Find() {
        Use* use = raft->gameObject().GetComponentInChildren<Use>(true);
        EXPECT_NE(use, nullptr);
        return *use;
    }
    void Stand(const engine::Vector3& at) { player->fpsController->transform().SetPosition(at); }
    bool WelcomeShown() const { return BaseUIManager::Instance()->buttonWelcomeTrade->activeSelf(); }

    engine::Ref<Player> player;
    engine::Ref<TradeShipDovo> raft;
    engine::Ref<TraderOnDovo> trader;
};

TEST_F(TraderInteractionTest, TheUseObjectsLieOnTheAimLayer) {
    const int aimLayer = std::countr_zero(static_cast<uint32_t>(z_Layers::lmInteractions));
    EXPECT_EQ(Find<TradeTrasherInteractionObject>().gameObject().layer(), aimLayer);
    EXPECT_EQ(Find<AdsBoardInteractionObject>().gameObject().layer(), aimLayer);
    EXPECT_EQ(Find<TradeDovoInteractionObject>().gameObject().layer(), aimLayer);
    EXPECT_TRUE(Find<TradeTrasherInteractionObject>().gameObject().CompareTag("Interactable"));
}

TEST_F(TraderInteractionTest, TheBinMakesTheTraderThePlayersPartnerAndOpensTheBinWindow) {
    auto& bin = Find<TradeTrasherInteractionObject>();
    EXPECT_EQ(bin.TraderOnDovo.get(), trader.get());
    bin.Interact(*player, false);
    EXPECT_TRUE(BaseUIManager::Instance()->buttonInteract->activeSelf()) << "aimed: the interact button";
    EXPECT_EQ(world_->game().gameState(), GameState::InGame) << "no press, no use";

    bin.Interact(*player, true);
    StepSeconds(1.0f);
    EXPECT_EQ(world_->game().gameState(), GameState::TradeTrasher);
    EXPECT_EQ(TraderOnDovo::LastInteraction().get(), trader.get());
    EXPECT_FALSE(BaseUIManager::Instance()->buttonInteract->activeSelf());
}

TEST_F(TraderInteractionTest, AimingAtTheBoardShowsTheTradersLikesAndAnEmptyBoardWithoutThem) {
    auto& board = Find<AdsBoardInteractionObject>();
    AdsBoardWindow& panel = *AdsBoardWindow::Instance();
    trader->currentMention.reset();
    board.Interact(*player, false);
    world_->app().Step();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_TRUE(panel.containerPositive->transform().children().empty());
    EXPECT_TRUE(panel.containerNegative->transform().children().empty());

    world_->game().SetGameState(GameState::Pause);
    world_->app().Step();
    world_->game().SetGameState(GameState::InGame);
    trader->currentMention = TradeMentionData{{Rope, Planks}, {Stone}};
    board.Interact(*player, false);
    world_->app().Step();
    EXPECT_EQ(panel.containerPositive->transform().children().size(), 2u);
    EXPECT_EQ(panel.containerNegative->transform().children().size(), 1u);
}

TEST_F(TraderInteractionTest, AWaveFromInSightCallsThePassingRaftAlongside) {
    struct Case {
        const char* name;
        float ahead;  // along the raft's heading; the call goes out as the wave starts, the raft a little on
        bool called;
    };
    const Case cases[] = {
        {"ahead", 20.0f, true},
        {"8 units behind", -8.0f, true},
        {"11 units behind", -11.0f, false},
    };
    auto& wave = Find<TradeDovoInteractionObject>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raft->StartMovement();
        world_->app().Step();
        EXPECT_EQ(wave.TradeDovo.get(), static_cast<BaseTransport*>(raft.get())) << "the transport above it";
        Stand(raft->transform().position() + raft->transform().forward() * c.ahead);
        wave.Interact(*player, false);
        EXPECT_EQ(WelcomeShown(), c.called) << "the welcome button shows only in sight";
        EXPECT_EQ(raft->currentState, TradeShipDovoState::MoveToDespawn) << "no release, no call";
        wave.Interact(*player, true);
        StepSeconds(2.0f);
        EXPECT_EQ(raft->currentState,
                  c.called ? TradeShipDovoState::MoveToDovo : TradeShipDovoState::MoveToDespawn);
        EXPECT_FALSE(WelcomeShown());
        raft->Despawn();
        world_->app().Step();
    }

    // A raft on its way in takes no second call.
    raft->StartMovement();
    world_->app().Step();
    Stand(raft->transform().position() + raft->transform().forward() * 20.0f);
    wave.Interact(*player, true);
    world_->app().Step();
    ASSERT_EQ(raft->currentState, TradeShipDovoState::MoveToDovo);
    wave.Interact(*player, false);
    EXPECT_FALSE(WelcomeShown());
    EXPECT_TRUE(wave.GetComponent<engine::Collider>()->enabled());

    // Moored, its wide area no longer catches the aim.
    for (int frame = 0; frame < 300 && raft->currentState != TradeShipDovoState::StopOnDovo; ++frame)
        world_->app().Step();
    ASSERT_EQ(raft->currentState, TradeShipDovoState::StopOnDovo);
    world_->app().Step();
    EXPECT_FALSE(wave.GetComponent<engine::Collider>()->enabled());
}

}  // namespace trader_interaction_test
