/*
 * Exercises the two HUD panels of the trader, one showing a price and one his likes and dislikes,
 * and the creator of the bin's sell cells. Aiming is simulated by calling Show: a panel fades in
 * while the calls go on, holds for a second after the last one and then fades out, and leaving
 * play for a window or the pause hides it within a step. The panels are reached through static
 * Instance accessors, so the fixture builds the HUD and enters InGame before a test starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/trade/TradePanelsContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/ui/slots/BaseSlotToggle.hpp"
#include "game/ui/trade/AdsBoardWindow.hpp"
#include "game/ui/trade/TradeAdsBoardItemUI.hpp"
#include "game/ui/trade/TradeItemInfoWindow.hpp"
#include "game/ui/trade/TrashZoneCellsCreator.hpp"
#include "game/ui/trade/TrasherSlotUI.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;
using enum Torvane::ItemType;

// The game's HUD panels of the trader in play.
class TradePanelsTest : public SlotTestWorld {
protected:
    TradePanelsTest() {
        content::RegisterTradePanelTemplates(app());
        content::AddTradePanels(engine::ui::CreateUiObject("Hud", &canvas()));
        manager.SetGameState(GameState::InGame);
        app().Step();
    }
    AdsBoardWindow& board() { return *AdsBoardWindow::Instance(); }
    TradeItemInfoWindow& price() { return *TradeItemInfoWindow::Instance(); }
    // Expected fades are worked out from the app's own frame time, so the tests do not depend on a
    // fixed frame rate.
    float FrameTime() { return app().time().deltaTime(); }

    struct Row {
        ItemType item;
        TradeMentionStatus status;
        bool operator==(const Row&) const = default;
    };
    // Rows are read in child order, which lets a test compare the order of the record as well as
    // its content.
    static std::vector<Row> Rows(const engine::SceneObject& container) {
        std::vector<Row> rows;
        for (engine::Transform* child : container.transform().children())
            if (const auto* row = child->gameObject().GetComponent<TradeAdsBoardItemUI>())
                rows.push_back({row->itemType, row->status});
        return rows;
    }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
};

TEST_F(TradePanelsTest, OneFrameOfAimShowsAPanelAtTwiceTheFrameTimeForOneSecondThenItFadesOut) {
    struct Case {
        const char* name;
        std::function<void()> aim;
        std::function<float()> alpha;
        std::function<bool()> shown;
    };
    // The lambdas fetch the panel when they are called, so one sequence of checks serves both
    // panels.
    const Case cases[] = {
        {"price panel", [&] { price().Show(12, ""); }, [&] { return price().Alpha(); },
         [&] { return price().gameObject().activeSelf(); }},
        {"board",
         [&] {
             board().Show(TradeMentionData{{Planks}, {Stone}});
         },
         [&] { return board().Alpha(); }, [&] { return board().gameObject().activeSelf(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.aim();
        app().Step();
        // The fade-in runs at two units per second, so with a frame of 0.02 seconds one aimed
        // frame leaves an alpha of 0.04.
        const float once = 2.0f * FrameTime();
        EXPECT_TRUE(c.shown());
        EXPECT_NEAR(c.alpha(), once, 1e-4f);
        // Still within the one-second hold, so the alpha must not have moved.
        StepSeconds(0.9f);
        EXPECT_NEAR(c.alpha(), once, 1e-4f) << "held for the delay";
        // Finishes the hold with 0.1 seconds and then allows the fade its time: at one unit per
        // second an alpha of 0.04 takes 0.04 seconds. Two more frames absorb rounding to whole
        // frames.
        StepSeconds(0.1f + once + 2.0f * FrameTime());
        EXPECT_EQ(c.alpha(), 0.0f) << "faded at one unit per second";
    }
    EXPECT_FALSE(board().gameObject().activeSelf()) << "the faded board hides itself";

    // Aimed for a second, the panel fades in within half a second and stays at full.
    for (int frame = 0; frame * FrameTime() < 1.0f; ++frame) {
        price().Show(12, "");
        app().Step();
    }
    // The exact comparison relies on a cap at 1; two units per second over a whole second would
    // otherwise add up to about 2.
    EXPECT_EQ(price().Alpha(), 1.0f);
}

TEST_F(TradePanelsTest, OpeningAWindowHidesBothPanelsAtOnce) {
    price().Show(3, "Hat");
    board().Show(std::nullopt);
    app().Step();
    // Both panels have just been aimed at and would normally be held for a second, so an alpha of
    // 0 one step later means that hold and fade were skipped.
    manager.SetGameState(GameState::TradeTrasher);
    app().Step();
    EXPECT_FALSE(price().gameObject().activeSelf());
    EXPECT_EQ(price().Alpha(), 0.0f);
    EXPECT_FALSE(board().gameObject().activeSelf());
    EXPECT_EQ(board().Alpha(), 0.0f);
}

TEST_F(TradePanelsTest, TheBoardBuildsItsRowsOncePerShowing) {
    board().Show(TradeMentionData{{Planks, Rope}, {Stone}});
    app().Step();
    const std::vector<Row> liked{{Planks, TradeMentionStatus::Positive},
                                 {Rope, TradeMentionStatus::Positive}};
    const std::vector<Row> disliked{{Stone, TradeMentionStatus::Negative}};
    EXPECT_EQ(Rows(*board().containerPositive), liked);
    EXPECT_EQ(Rows(*board().containerNegative), disliked);

    // Re-aimed during the fade with another record: the rows built before stay.
    StepSeconds(1.0f + FrameTime());
    ASSERT_TRUE(board().gameObject().activeSelf());
    board().Show(TradeMentionData{{Scrap}, {}});
    app().Step();
    EXPECT_EQ(Rows(*board().containerPositive), liked);

    // Once hidden, the next showing builds the current record; no record is an empty board.
    manager.SetGameState(GameState::Pause);
    // This step gives the board a frame outside play in which to hide; the next Show then counts
    // as a new showing.
    app().Step();
    manager.SetGameState(GameState::InGame);
    board().Show(TradeMentionData{{Scrap}, {}});
    app().Step();
    EXPECT_EQ(Rows(*board().containerPositive), (std::vector<Row>{{Scrap, TradeMentionStatus::Positive}}));
    manager.SetGameState(GameState::Pause);
    app().Step();
    manager.SetGameState(GameState::InGame);
    board().Show(std::nullopt);
    app().Step();
    EXPECT_TRUE(Rows(*board().containerPositive).empty());
    EXPECT_TRUE(Rows(*board().containerNegative).empty());
}

TEST_F(TradePanelsTest, ThePriceIsColouredByWhetherTheBalanceCoversIt) {
    money.AddMoneyShell(10, false);
    struct Case {
        int32_t price;
        bool affordable;
    };
    // Against a balance of 10 the prices sit just below, on and just above the limit: an exact
    // match still counts as affordable.
    for (const Case& c : {Case{9, true}, Case{10, true}, Case{11, false}}) {
        price().Show(c.price, "");
        EXPECT_EQ(price().priceText->text(), "<sprite=\"Currency\" index=\"2\"> " + std::to_string(c.price));
        EXPECT_EQ(price().priceText->color(),
                  c.affordable ? price().hasMoneyTradeColor : price().notEnoughMoneyTradeColor)
            << c.price;
    }
    EXPECT_FALSE(price().titleText->gameObject().activeSelf()) << "no title without a name";

    // The same price and title keep their colour though the balance changed; a title shows.
    money.AddMoneyShell(5, false);
    // The balance is now 15, yet repeating price and title leaves the text alone and with it the
    // old colour. The changed title in the next call forces an update, which finds 15 enough for
    // 11.
    price().Show(11, "");
    EXPECT_EQ(price().priceText->color(), price().notEnoughMoneyTradeColor);
    price().Show(11, "Straw hat");
    EXPECT_EQ(price().priceText->color(), price().hasMoneyTradeColor);
    EXPECT_TRUE(price().titleText->gameObject().activeSelf());
    EXPECT_EQ(price().titleText->text(), "Straw hat");
}

TEST_F(TradePanelsTest, TheBinMakesTwentyCellsAndADoubleClickNamesTheCell) {
    engine::SceneObject& container = engine::ui::CreateUiObject("Bin", &canvas());
    auto& creator = container.AddComponent<TrashZoneCellsCreator>();
    creator.containerForItems = engine::Ref<engine::SceneObject>(container);
    creator.TrasherSlotUiTemplate = content::kTrasherSlotTemplate;
    auto& group = container.AddComponent<engine::ui::ToggleGroup>();
    std::vector<TrasherSlotUI*> cells;
    std::vector<TrasherSlotUI*> clicked;
    const auto record = [&](TrasherSlotUI& cell) { clicked.push_back(&cell); };
    // The second call must clear the vector as well as the container: left in place, the first set
    // would make 40 cells. The old children have to be gone at once, as no step follows.
    creator.CreateSlots(&group, cells, record);
    creator.CreateSlots(&group, cells, record);
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_EQ(container.transform().children().size(), 20u) << "a second set replaces the first";
    for (TrasherSlotUI* cell : cells) EXPECT_TRUE(cell->IsEmpty());

    // The callback gets the clicked cell itself, so comparing pointers shows that the right one of
    // twenty was reported.
    cells[7]->toggle->onDoubleClick().Raise();
    EXPECT_EQ(clicked, std::vector<TrasherSlotUI*>{cells[7]});
    cells[3]->toggle->SetIsOn(true);
    EXPECT_TRUE(cells[3]->selectablePart->activeSelf());
    // The cells share the toggle group passed to CreateSlots, so switching this one on switches
    // the other off and hides its selection mark.
    cells[4]->toggle->SetIsOn(true);
    EXPECT_FALSE(cells[3]->selectablePart->activeSelf()) << "one group for all cells";
}

}  // namespace
}  // namespace ui_test
