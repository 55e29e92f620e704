/*
 * Drives the trader's raft through the things a player can use on it: the bin, the board, the
 * goods, the captain and the wave that calls the raft in. The fixture builds the scene, then the
 * tests fetch a use object and call its Interact directly, with false for aiming and true for a
 * press, so no ray has to hit anything. Outcomes are read from shared state such as
 * BaseUIManager's buttons, the dialogue runs and the raft's currentState. An effect that takes
 * time needs frames stepped before it is checked.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/guided/SailmanDialogue.hpp"
#include "content/trade/TradeContent.hpp"
#include "content/trade/TradePanelsContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/trade/TradeItemInteractionObject.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/panels/AdsBoardInteractionObject.hpp"
#include "game/trade/panels/CaptainInteractionObject.hpp"
#include "game/trade/panels/TradeDovoInteractionObject.hpp"
#include "game/trade/panels/TradeTrasherInteractionObject.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/trade/AdsBoardWindow.hpp"
#include "game/ui/trade/TradeItemInfoWindow.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/world/ai/NPC.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace trader_interaction_test {

using shark_test::BuildItemId;
using Torvane::GameState;
using Torvane::Interaction::AdsBoardInteractionObject;
using Torvane::Interaction::CaptainInteractionObject;
using Torvane::Interaction::TradeDovoInteractionObject;
using Torvane::Interaction::TradeTrasherInteractionObject;
using enum Torvane::ItemType;

// The trader's raft from its template beside a players' raft whose edges are 10 units either side
// of the origin, the HUD's trade panels and context buttons, and a local player.
class TraderInteractionTest : public shark_test::SharkWorldTest {
protected:
    // Templates are registered before anything is instantiated from them, and the buttons are
    // handed to BaseUIManager before the panels and the player are added. BaseUIManager must
    // already exist in the world, since its instance is dereferenced here. The raft and the trader
    // are two components of one template instance, and the closing frame runs with the whole scene
    // in place.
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
        ui.buttonTalk = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Talk"));
        ui.buttonTrade = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Trade"));
        content::RegisterDialogues(app);
        content::AddDialogManager();
        content::AddTradePanels(engine::ui::CreateUiObject("Hud"));
        player = world_->Swimmer({0.0f, 0.0f, 0.0f}, true);
        raft = app.templates().Instantiate(content::kTradeShipDovoTemplate)->GetComponent<TradeShipDovo>();
        trader = raft->GetComponent<TraderOnDovo>();
        app.Step();
    }
    template <class Use>
    Use& Find() {
        // The search starts at the raft's own object, so it finds the use objects that came with
        // the template and not ones a test creates beside it.
        Use* use = raft->gameObject().GetComponentInChildren<Use>(true);
        EXPECT_NE(use, nullptr);
        return *use;
    }
    // Places the player through the transform of the first-person controller; the in-sight cases
    // below depend on this position.
    void Stand(const engine::Vector3& at) { player->fpsController->transform().SetPosition(at); }
    bool WelcomeShown() const { return BaseUIManager::Instance()->buttonWelcomeTrade->activeSelf(); }

    engine::Ref<Player> player;
    engine::Ref<TradeShipDovo> raft;
    engine::Ref<TraderOnDovo> trader;
};

TEST_F(TraderInteractionTest, TheUseObjectsLieOnTheAimLayer) {
    // Turns the layer mask into the index that layer() returns: a mask of 8, binary 1000, has
    // three zeros below its set bit and gives 3. The cast is needed because std::countr_zero
    // accepts unsigned types only.
    const int aimLayer = std::countr_zero(static_cast<uint32_t>(z_Layers::lmInteractions));
    EXPECT_EQ(Find<TradeTrasherInteractionObject>().gameObject().layer(), aimLayer);
    EXPECT_EQ(Find<AdsBoardInteractionObject>().gameObject().layer(), aimLayer);
    EXPECT_EQ(Find<TradeDovoInteractionObject>().gameObject().layer(), aimLayer);
    EXPECT_EQ(Find<CaptainInteractionObject>().gameObject().layer(), aimLayer);
    EXPECT_TRUE(Find<TradeTrasherInteractionObject>().gameObject().CompareTag("Interactable"));
}

TEST_F(TraderInteractionTest, TheBinMakesTheTraderThePlayersPartnerAndOpensTheBinWindow) {
    auto& bin = Find<TradeTrasherInteractionObject>();
    EXPECT_EQ(bin.TraderOnDovo.get(), trader.get());
    bin.Interact(*player, false);
    EXPECT_TRUE(BaseUIManager::Instance()->buttonInteract->activeSelf()) << "aimed: the interact button";
    EXPECT_EQ(world_->game().gameState(), GameState::InGame) << "no press, no use";

    bin.Interact(*player, true);
    // The window is expected after a second of frames, not in the same call as the press.
    StepSeconds(1.0f);
    EXPECT_EQ(world_->game().gameState(), GameState::TradeTrasher);
    EXPECT_EQ(TraderOnDovo::LastInteraction().get(), trader.get());
    EXPECT_FALSE(BaseUIManager::Instance()->buttonInteract->activeSelf());
}

TEST_F(TraderInteractionTest, APressOnTheCaptainStartsHisConversationBetweenThePlayerAndHim) {
    auto& talk = Find<CaptainInteractionObject>();
    ASSERT_TRUE(talk.captain);
    EXPECT_EQ(talk.TraderOnDovo.get(), trader.get());
    const BaseUIManager::Object talkButton = BaseUIManager::Instance()->buttonTalk;
    // Counted before the talk, so the checks compare against this number and hold even if earlier
    // runs are in the list.
    const size_t before = engine::DialogueSystem::Current().runs().size();
    talk.Interact(*player, false);
    EXPECT_TRUE(talkButton->activeSelf()) << "aimed: the talk button";
    EXPECT_EQ(engine::DialogueSystem::Current().runs().size(), before) << "no press, no talk";

    talk.Interact(*player, true);
    // Fatal on purpose: back() on an empty list would be undefined, and with the count wrong the
    // last run need not be the captain's.
    ASSERT_EQ(engine::DialogueSystem::Current().runs().size(), before + 1);
    const engine::DialogueRun& run = engine::DialogueSystem::Current().runs().back();
    EXPECT_EQ(run.title, "Sailman Dialogue");
    EXPECT_EQ(run.actor.get(), &player->transform());
    EXPECT_EQ(run.conversant.get(), &talk.captain->transform());
    EXPECT_EQ(TraderOnDovo::LastInteraction().get(), trader.get());
    EXPECT_FALSE(talkButton->activeSelf());
}

TEST_F(TraderInteractionTest, AimingAtGoodsShowsTheirPriceUnderTheirName) {
    engine::SceneObject& stand = engine::SceneObject::Create("Goods");
    auto& goods = stand.AddComponent<TradeItemInteractionObject>();
    goods.Init(0, Rope, 3, 45, nullptr, "");
    goods.Interact(*player, false);
    TradeItemInfoWindow& panel = *TradeItemInfoWindow::Instance();
    // The price arrives as given to Init, 45, and is not multiplied by the 3 passed beside it. The
    // text is searched for the digits alone, so any wording or symbol around them is free to
    // change.
    EXPECT_EQ(panel.lastPrice, 45);
    EXPECT_NE(panel.priceText->text().find("45"), std::string::npos);
}

TEST_F(TraderInteractionTest, AimingAtTheBoardShowsTheTradersLikesAndAnEmptyBoardWithoutThem) {
    auto& board = Find<AdsBoardInteractionObject>();
    AdsBoardWindow& panel = *AdsBoardWindow::Instance();
    // Without a current record the board must still open, with both containers empty.
    trader->currentMention.reset();
    board.Interact(*player, false);
    world_->app().Step();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_TRUE(panel.containerPositive->transform().children().empty());
    EXPECT_TRUE(panel.containerNegative->transform().children().empty());

    // A frame spent in Pause separates the two aims, and the new record is set only after play has
    // resumed.
    world_->game().SetGameState(GameState::Pause);
    world_->app().Step();
    world_->game().SetGameState(GameState::InGame);
    // Two liked types and one disliked type must give two children in the positive container and
    // one in the negative.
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
    // The limit of sight lies somewhere between 8 and 11 units behind the raft, so a player it has
    // just passed can still call it.
    const Case cases[] = {
        {"ahead", 20.0f, true},
        {"8 units behind", -8.0f, true},
        {"11 units behind", -11.0f, false},
    };
    auto& wave = Find<TradeDovoInteractionObject>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round begins a new passage, and the expected state before a call is MoveToDespawn:
        // an uncalled raft just sails by.
        raft->StartMovement();
        world_->app().Step();
        EXPECT_EQ(wave.TradeDovo.get(), static_cast<BaseTransport*>(raft.get())) << "the transport above it";
        // The spot is measured from where the raft is now, so it has to be computed after the
        // frame above; with -8 the player stands 8 units behind the raft along its heading.
        Stand(raft->transform().position() + raft->transform().forward() * c.ahead);
        wave.Interact(*player, false);
        EXPECT_EQ(WelcomeShown(), c.called) << "the welcome button shows only in sight";
        EXPECT_EQ(raft->currentState, TradeShipDovoState::MoveToDespawn) << "no release, no call";
        wave.Interact(*player, true);
        // Long enough for the wave to send its call; for the row out of sight the same wait shows
        // that no late call follows.
        StepSeconds(2.0f);
        EXPECT_EQ(raft->currentState,
                  c.called ? TradeShipDovoState::MoveToDovo : TradeShipDovoState::MoveToDespawn);
        EXPECT_FALSE(WelcomeShown());
        // Ends the passage whichever state it reached, so the next StartMovement does not inherit
        // a raft already heading in.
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
    // The collider is still on while the raft approaches, so the hidden button comes from the
    // raft's state and not from a switched-off aim area.
    EXPECT_TRUE(wave.GetComponent<engine::Collider>()->enabled());

    // Moored, its wide area no longer catches the aim.
    for (int frame = 0; frame < 300 && raft->currentState != TradeShipDovoState::StopOnDovo; ++frame)
        world_->app().Step();
    // The loop above also ends after 300 frames without an arrival; this tells the two outcomes
    // apart before the collider is judged.
    ASSERT_EQ(raft->currentState, TradeShipDovoState::StopOnDovo);
    // The collider is checked one frame after mooring, which gives the wave object a frame to
    // notice the new state.
    world_->app().Step();
    EXPECT_FALSE(wave.GetComponent<engine::Collider>()->enabled());
}

}  // namespace trader_interaction_test
