/*
 * Checks how a watched ad blocks the ad buttons and how the countdown on a button comes and goes.
 * Craft ads cool down per recipe and on game time, so that test steps the app; unlock ads share
 * one cooldown across recipes and follow a clock the test moves by hand. In both, a panel is given
 * its button, label and placement, UpdateView decides whether the button carries a
 * ui_ButtonTimerUpdater, and the timer's Refresh rewrites the label. The last test drives the
 * timer without an ad.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/ui_ButtonTimerUpdater.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_RecipeAdsManagers.hpp"
#include "game/ui/slots/BuildSlotInfoUI.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"
#include "tests/support/TestAds.hpp"

namespace ui_test {
namespace {

using Torvane::Database::BuildingReceipt;
using Torvane::UI::Database::CraftReceipt;
using Torvane::UI::Slots::BuildSlotInfoUI;
using Torvane::UI::Slots::CraftSlotInfoUI;
using enum Torvane::ItemType;
using namespace std::chrono_literals;

// Rewarded ads that are always watched, and a local clock the test moves.
class AdCooldownTest : public SlotTestWorld {
protected:
    AdCooldownTest() {
        testing_support::MakeReadyAds();
        // The lambda reads the member at each call, so adding to now moves the manager's clock at
        // once. It captures this and must not be called after the fixture is gone.
        z_UnlockReceiptForAdsManager::Instance()->SetClock([this] { return now; });
    }
    // Button and label come back through the reference parameters and are not yet tied to the
    // panel, because each panel type keeps them in different fields. The caller does the wiring
    // before Init.
    template <class Panel>
    Panel& MakePanel(engine::Ref<engine::ui::Button>& button, engine::Ref<engine::ui::Text>& text) {
        Panel& panel = engine::ui::CreateUiObject("Panel").AddComponent<Panel>();
        button = engine::Ref<engine::ui::Button>(
            engine::ui::CreateUiObject("Button").AddComponent<engine::ui::Button>());
        text = engine::Ref<engine::ui::Text>(
            engine::ui::CreateUiObject("Label").AddComponent<engine::ui::Text>());
        return panel;
    }
    static bool HasTimer(const engine::ui::Button& button) {
        return button.GetComponent<ui_ButtonTimerUpdater>() != nullptr;
    }

    // A fixed start keeps the results independent of the machine's date and time.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000h;
    engine::Ref<engine::ui::Button> button_;
    engine::Ref<engine::ui::Text> text_;
};

TEST_F(AdCooldownTest, AWatchedCraftAdHoldsThatRecipesAdButtonBackUntilItsCooldownEnds) {
    auto recipe = std::make_shared<CraftReceipt>();
    recipe->id = z_Id(std::string("recipe-Snails"));
    recipe->output = Define(Snails, 3);
    recipe->inputs = {{definitions.front(), 1}};  // planks
    recipe->minLevelRequired = 1;
    recipe->canCraftForAds = true;
    recipe->craftForAdsCount = 3;
    MakeDatabase();
    CraftSlotInfoUI& panel = MakePanel<CraftSlotInfoUI>(button_, text_);
    panel.craftButton = button_;
    panel.craftButtonText = text_;
    panel.adPlacement = testing_support::RewardedPlacement("CraftForAds");
    panel.Init(recipe);
    panel.UpdateView();
    // Taken before the first ad, so the count in it still stands at none of three; the text after
    // the cooldown is built from it.
    const std::string adText = text_->text();
    ASSERT_TRUE(panel.IsAdCraft());
    EXPECT_FALSE(HasTimer(*button_));

    panel.Button_CraftForAds();  // one of three: the cooldown starts
    testing_support::StepWhileAdShows(app());
    ASSERT_TRUE(HasTimer(*button_));
    EXPECT_EQ(text_->text(), "00:30");
    EXPECT_FALSE(button_->interactable());
    // The cooldown belongs to one recipe id: another id is free at the same moment.
    EXPECT_FALSE(z_CraftItemForAdsManager::Instance()->IsCooldown("recipe-other"));

    // The cooldown runs on game time: the local clock does not shorten it.
    now += 1h;
    app().StepSeconds(29.0f);
    EXPECT_FALSE(button_->interactable());
    // 29 seconds leave the 30-second wait just short of its end; 1.5 more make 30.5 and pass it.
    app().StepSeconds(1.5f);
    // The explicit Refresh brings the label up to date here, so the check does not depend on when
    // the timer next updates itself.
    button_->GetComponent<ui_ButtonTimerUpdater>()->Refresh();
    // The count, such as "0 / 3", is the last five characters. Cutting them off and adding "1 / 3"
    // checks the new count without spelling out the text before it.
    EXPECT_EQ(text_->text(), adText.substr(0, adText.size() - 5) + "1 / 3");
    EXPECT_TRUE(button_->interactable());

    // Craftable again: a plain craft button without a timer.
    panel.Button_CraftForAds();
    testing_support::StepWhileAdShows(app());
    // Five planks cover the one the recipe asks for. The view is updated straight after the second
    // ad, without waiting, so the timer must go because the button no longer offers an ad.
    Put(*inventory().hotBar[0], Planks, 5, 20);
    panel.UpdateView();
    EXPECT_FALSE(HasTimer(*button_));
    EXPECT_TRUE(button_->interactable());
    EXPECT_EQ(text_->text(), "Craft.Button");
}

TEST_F(AdCooldownTest, AnAdForOneBuildingRecipeHoldsEveryUnlockButtonBackAndAnOpeningLonger) {
    const auto Recipe = [this](const char* id, ItemType output, ItemType blueprint) {
        auto recipe = std::make_shared<BuildingReceipt>();
        recipe->id = z_Id(std::string(id));
        recipe->output = {Define(output, 1), Torvane::Building::Enums::BuildItemId::Wall};
        recipe->minLevelRequired = 1;
        recipe->needBlueprint = true;
        recipe->drafts = {blueprint};
        recipe->canUnlockForAds = true;
        // Two ads open the recipe, which matches the two passes of the loop below: the first only
        // counts, the second unlocks.
        recipe->unlockForAdsCount = 2;
        return recipe;
    };
    auto opened = Recipe("wall", Wall, DraftIslandScanner);
    auto other = Recipe("door", Door, DraftCabanCarpet);
    MakeDatabase();
    engine::Ref<engine::ui::Button> otherButton;
    engine::Ref<engine::ui::Text> otherText;
    BuildSlotInfoUI& first = MakePanel<BuildSlotInfoUI>(button_, text_);
    BuildSlotInfoUI& second = MakePanel<BuildSlotInfoUI>(otherButton, otherText);
    // The tuples copy the references, not the objects, so both panels are wired to the real
    // buttons and labels made above.
    for (auto [panel, recipe, button, text] :
         {std::tuple{&first, opened, button_, text_}, std::tuple{&second, other, otherButton, otherText}}) {
        panel->unlockForAdsButton = button;
        panel->unlockForAdsButtonTitle = text;
        panel->unlockForAdsPlacement = testing_support::RewardedPlacement("UnlockForAds");
        panel->Init(recipe);
        panel->UpdateView();
        EXPECT_FALSE(HasTimer(*button));
    }
    const std::string otherTitle = otherText->text();

    z_UnlockReceiptForAdsManager& counts = *z_UnlockReceiptForAdsManager::Instance();
    // An ad, then the ad that opens the recipe.
    for (auto [wait, seconds] : {std::pair{"00:10", 10s}, std::pair{"05:00", 300s}}) {
        first.Button_WatchAdsToUnlock();
        testing_support::StepWhileAdShows(app());
        EXPECT_TRUE(counts.IsCooldown());
        // The ad was watched on the first panel, but the second one, with another recipe, is
        // examined: the wait is shared. Its timer is attached when its view updates.
        second.UpdateView();
        ASSERT_TRUE(HasTimer(*otherButton));
        EXPECT_EQ(otherText->text(), wait);
        EXPECT_FALSE(otherButton->interactable());

        // Moving the clock is enough here and no frames need to pass, unlike the craft cooldown,
        // which ignores this clock.
        now += seconds;
        otherButton->GetComponent<ui_ButtonTimerUpdater>()->Refresh();
        EXPECT_EQ(otherText->text(), otherTitle);
        EXPECT_TRUE(otherButton->interactable());
        // Refresh restores the title and the button; it takes a view update for the panel to be
        // checked as free of its timer.
        second.UpdateView();
        EXPECT_FALSE(HasTimer(*otherButton));
    }
    // The count stays after the opening.
    EXPECT_EQ(counts.GetWatchedAdsCount(*opened), 2);
}

TEST_F(AdCooldownTest, ATimerWhoseTextIsGoneRemovesItself) {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> text;
    MakePanel<CraftSlotInfoUI>(button, text);
    ui_ButtonTimerUpdater& timer = ui_ButtonTimerUpdater::On(*button);
    timer.Init(
        *button, *text, [] { return std::chrono::milliseconds(90'000); }, "Go");
    EXPECT_EQ(text->text(), "01:30");
    // A second call to On returns the component already on the button, so a button does not
    // collect several timers.
    EXPECT_EQ(&ui_ButtonTimerUpdater::On(*button), &timer);
    engine::DestroyImmediate(text->gameObject());
    timer.Refresh();
    // The check waits for one frame, so the timer may be removed at the end of the frame and not
    // inside Refresh.
    engine::App::Current().Step();
    EXPECT_FALSE(HasTimer(*button));
}

}  // namespace
}  // namespace ui_test
