// Item cells and the strips that turn their clicks into item states.
#include <gtest/gtest.h>

#include "engine/tasks/Task.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/screen/SkinItemUI.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/social/SimpleSocialManagers.hpp"
#include "game/monetization/BuySkinWindow.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/pvp/popups/PvPDoubloonNotEnoughPopup.hpp"
#include "tests/game/customization/ScreenFixture.hpp"

namespace customization_test {
namespace {

using Kestrix::Utils::AchievementCallback;
using Kestrix::Utils::Report;

// A signed-in platform that keeps the achievements it is told to unlock.
class RecordingManager final : public Kestrix::Utils::SocialManagerBase {
public:
    std::vector<Kestrix::Utils::AchievementType> unlocked;

    // Answers true from the start, as IsAuthenticated does, so the platform counts as ready
    // without any outside service.
    bool IsInitialized() const override { return true; }
    void Auth(const std::vector<Kestrix::Utils::LeaderboardData>&,
              const std::vector<Kestrix::Utils::AchievementData>&, AchievementCallback success,
              AchievementCallback) override {
        // Success is reported within the call, so the sign-in does not wait for a later answer;
        // the second callback stays unused.
        Report(success);
    }
    bool IsAuthenticated() const override { return true; }
    void UnlockAchievement(Kestrix::Utils::AchievementType type) override { unlocked.push_back(type); }
};

// The set-up makes only the model. The tests call MakeManager themselves after they have edited
// item states, because the strips are built from the states found at that moment.
class CategoryStripTest : public ScreenTest {
protected:
    void SetUp() override {
        male_ = &MakeModel(::SexPlayerType::Male,
                           {{CategoryTypeUI::Tops, {{"Top1"}, {"Top2", 50}, {"Hood", 120}}},
                            {CategoryTypeUI::Hats, {{"HatNone", 0, true}, {"Hat1"}, {"Hat2", 100}}, true},
                            {CategoryTypeUI::Shoes, {{"Shoes1"}, {"Boots", 35}}}});
        // The exclusion is entered on the hood alone: wearing it affects the hats, while the hats
        // list nothing in return.
        Hood().excludeCategory.push_back(Category(CategoryTypeUI::Hats));
    }

    HumanCategoryView& View(CategoryTypeUI type) const {
        for (const auto& view : male_->categoryViews)
            if (view->categoryTypeUI == type) return *view;
        throw std::logic_error("no view");
    }
    // The view exposes its category as const. The cast lets tests edit the shared data itself, so
    // prices and exclusions change for the view as well.
    std::shared_ptr<CategoryData> Category(CategoryTypeUI type) const {
        return std::const_pointer_cast<CategoryData>(View(type).categoryData);
    }
    CustomizationItem& Hood() const { return *Category(CategoryTypeUI::Tops)->items[2]; }
};

TEST_F(CategoryStripTest, ACellShowsTheListPriceAndTheBadgeAndChargesTheDiscountedOne) {
    auto& cell = engine::ui::CreateUiObject("Cell").AddComponent<SkinItemUI>();
    cell.priceText =
        engine::Ref<engine::ui::Text>(engine::ui::CreateUiObject("Price").AddComponent<engine::ui::Text>());
    engine::SceneObject& badge = engine::ui::CreateUiObject("Badge");
    cell._discount = engine::Ref<engine::SceneObject>(badge);
    cell._discountText = engine::Ref<engine::ui::Text>(badge.AddComponent<engine::ui::Text>());
    auto item = std::make_shared<CustomizationItem>();
    item->price = 100;
    auto state = std::make_shared<SkinModel>();
    state->discount = 25;
    // The discount was written straight into the state, so the tag is refreshed by hand before the
    // cell reads it.
    state->UpdateTag();
    SkinItemUI::SkinItemUIData data;
    data.skinModel = state;
    data.item = item;
    cell.Init(data);
    // 100 less 25 percent is 75, yet the price label keeps the 100 and the badge carries the
    // discount.
    EXPECT_EQ(cell.GetPrice(), 75);
    EXPECT_EQ(cell.priceText->text(), "100");
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(cell._discountText->text(), "25%");

    struct Case {
        int32_t price, discount, expected;
    };
    // Fractions are dropped: 99 at 50 percent is 49.5 and gives 49, 40 at 99 percent is 0.4 and
    // gives 0. A negative price becomes 0. The cell is not initialised again, so GetPrice must
    // work from the current item and state.
    for (const Case& c : {Case{99, 50, 49}, Case{10, 0, 10}, Case{-5, 0, 0}, Case{40, 99, 0}}) {
        item->price = c.price;
        state->discount = c.discount;
        EXPECT_EQ(cell.GetPrice(), c.expected) << c.price << " at " << c.discount;
    }
}

TEST_F(CategoryStripTest, AFreeItemStoredLockedIsUnlockedWhenShownAndEqualStampsKeepTheirOrder) {
    HumanCategoryView& tops = View(CategoryTypeUI::Tops);
    // Creates a contradiction on purpose, a free item that is locked, which building the strips
    // has to resolve.
    tops.skins[0]->isLock = true;
    auto& items = Category(CategoryTypeUI::Tops)->items;
    // Cells are sorted by rising stamp, so the 5 sends Top1 from first to last, while the tied
    // pair keeps its order from the data.
    items[0]->createdTimestamp = 5;  // Top1 last; Top2 and Hood share a stamp
    MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}});
    EXPECT_FALSE(tops.skins[0]->isLock);
    EXPECT_TRUE(tops.skins[1]->isLock) << "a priced item stays locked";
    CategoryUI* strip = StripsOn(*CustomizationManager::Instance(), Tab::Torso).front();
    ASSERT_EQ(strip->skinViews.size(), 3u);
    EXPECT_EQ(strip->skinViews[0]->Id(), "Top2");
    EXPECT_EQ(strip->skinViews[1]->Id(), "Hood");
    EXPECT_EQ(strip->skinViews[2]->Id(), "Top1");
    // The child objects must follow the same order as the skinViews list.
    EXPECT_EQ(strip->skinViews[2]->transform().GetSiblingIndex(), 2);
}

TEST_F(CategoryStripTest, ALockedItemClickedIsTriedOnWithItsBuyButtonAndAnOwnedOneIsWorn) {
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}});
    SkinItemUI& top2 = *CellOf(manager, "Top2");
    engine::SceneObject& buy = engine::ui::CreateUiObject("Buy");
    // The button is attached after the strip has built the cell, so UpdateView is needed to bring
    // it into line; without a trial it is hidden.
    top2._buyButton = engine::Ref<engine::ui::Button>(buy.AddComponent<engine::ui::Button>());
    top2.UpdateView();
    EXPECT_FALSE(buy.activeSelf());
    top2.Click();
    EXPECT_EQ(top2.SelectionState(), SelectionState::Preview);
    EXPECT_TRUE(Shown(*male_, "Top2"));
    EXPECT_TRUE(buy.activeSelf());
    EXPECT_EQ(CellOf(manager, "Top1")->SelectionState(), SelectionState::Selected)
        << "a trial takes nothing off";

    // Once unlocked, the same click leads from Preview to Selected, and this time the top worn
    // before comes off.
    top2.SetIsLock(false);
    top2.Click();
    EXPECT_EQ(top2.SelectionState(), SelectionState::Selected);
    EXPECT_EQ(CellOf(manager, "Top1")->SelectionState(), SelectionState::None);
    EXPECT_FALSE(Shown(*male_, "Top1"));
}

TEST_F(CategoryStripTest, ASelfExcludingCategoryStaysSingleChoiceAcrossItsStrips) {
    HumanCategoryView& hats = View(CategoryTypeUI::Hats);
    hats.skins[2]->isLock = false;
    // An owned item with no viewed stamp goes to the strip of new items, which puts the two hats
    // in different strips.
    hats.skins[2]->viewedTimestamp = 0;  // Hat2 stands in the strip of new items
    hats.skins[0]->selectionState = SelectionState::None;
    hats.skins[2]->selectionState = SelectionState::Selected;
    auto& manager = MakeManager({{Tab::Head, {CategoryTypeUI::Hats}}});
    // Guards the premise: if both hats shared a strip, the test would say nothing about a choice
    // that spans strips.
    ASSERT_NE(StripOf(manager, "Hat1"), StripOf(manager, "Hat2"));
    CellOf(manager, "Hat1")->Click();
    EXPECT_EQ(hats.skins[1]->selectionState, SelectionState::Selected);
    // Hat1's strip has no cell for Hat2, so the change must reach the category's states and not
    // only the cells of the clicked strip.
    EXPECT_EQ(hats.skins[2]->selectionState, SelectionState::None) << "the other strip's hat comes off";
    EXPECT_FALSE(Shown(*male_, "Hat2"));
    EXPECT_TRUE(Shown(*male_, "Hat1"));
}

TEST_F(CategoryStripTest, ATrialHidesAnExcludedWornItemButLeavesItWornAndWearingTakesItOff) {
    HumanCategoryView& hats = View(CategoryTypeUI::Hats);
    // Moves the worn hat from the none item to Hat1, giving the hood something visible to hide.
    hats.skins[0]->selectionState = SelectionState::None;
    hats.skins[1]->selectionState = SelectionState::Selected;
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}, {Tab::Head, {CategoryTypeUI::Hats}}});
    ASSERT_TRUE(Shown(*male_, "Hat1"));
    // The hood is still locked, so this click is a trial. It may change what is shown, but the
    // worn hat keeps its state and can return when the trial ends.
    CellOf(manager, "Hood")->Click();
    EXPECT_EQ(CellOf(manager, "Hood")->SelectionState(), SelectionState::Preview);
    EXPECT_FALSE(Shown(*male_, "Hat1")) << "hidden under the hood";
    EXPECT_EQ(CellOf(manager, "Hat1")->SelectionState(), SelectionState::Selected);

    CellOf(manager, "Hood")->SetIsLock(false);
    // Now the hood is owned and really worn, so the excluded hat loses its selection. The category
    // must not be left empty, and the none item takes its place.
    CellOf(manager, "Hood")->Click();
    EXPECT_EQ(CellOf(manager, "Hat1")->SelectionState(), SelectionState::None);
    EXPECT_EQ(CellOf(manager, "HatNone")->SelectionState(), SelectionState::Selected)
        << "the none hat is worn";
}

TEST_F(CategoryStripTest, TakingOffWearsTheNoneItemAlsoFromAStripWithoutIt) {
    HumanCategoryView& hats = View(CategoryTypeUI::Hats);
    hats.skins[0]->selectionState = SelectionState::None;
    hats.skins[1]->selectionState = SelectionState::Selected;
    hats.skins[2]->isLock = false;
    hats.skins[2]->viewedTimestamp = 0;
    auto& manager = MakeManager({{Tab::Head, {CategoryTypeUI::Hats}}});
    // The simple case: Hat1 and the none item stand in the same strip.
    CellOf(manager, "Hat1")->TakeOff();
    EXPECT_EQ(hats.skins[1]->selectionState, SelectionState::None);
    EXPECT_EQ(hats.skins[0]->selectionState, SelectionState::Selected);
    EXPECT_FALSE(Shown(*male_, "Hat1"));

    SkinItemUI& fresh = *CellOf(manager, "Hat2");  // in the strip of new items, without the none cell
    // TakeOff works as a toggle: on a hat that is not worn it puts the hat on, and the second call
    // below removes it.
    fresh.TakeOff();
    EXPECT_EQ(fresh.SelectionState(), SelectionState::Selected) << "take-on";
    fresh.TakeOff();
    EXPECT_EQ(fresh.SelectionState(), SelectionState::None);
    // The none item is selected although its cell belongs to another strip, so it must be found
    // through the category.
    EXPECT_EQ(hats.skins[0]->selectionState, SelectionState::Selected);
    EXPECT_FALSE(Shown(*male_, "Hat2"));
}

TEST_F(CategoryStripTest, TheFirstCustomizationIsUnlockedOnlyOnAChangeIntoWorn) {
    auto& services =
        engine::SceneObject::Create("GameServices").AddComponent<Kestrix::Utils::GameServicesManager>();
    // The platform is added to the services object before Init is called, so it is there when the
    // sign-in starts.
    auto& platform = services.gameObject().AddComponent<RecordingManager>();
    const engine::Task<> signIn = services.Init();
    // The task is kept in a local while frames run, and the limit of five keeps an unfinished
    // sign-in from hanging the test.
    for (int frame = 0; frame < 5 && !signIn.IsCompleted(); ++frame) app().Step();
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}});
    // Clicking a worn item changes nothing, and the locked Top2 below only becomes a trial;
    // neither counts as a customization.
    CellOf(manager, "Top1")->Click();  // worn already
    EXPECT_TRUE(platform.unlocked.empty());
    CellOf(manager, "Top2")->Click();  // tried on
    EXPECT_TRUE(platform.unlocked.empty());
    CellOf(manager, "Top2")->SetIsLock(false);
    CellOf(manager, "Top2")->Click();
    // The comparison with a list of one also rules out a second unlock of the same achievement.
    EXPECT_EQ(platform.unlocked, std::vector{Kestrix::Utils::AchievementType::CUSTOMIZATION_FIRST});
}

TEST_F(CategoryStripTest, DoubloonsShortBy30AskFor30AndEnoughBuyTheItem) {
    auto& item = *Category(CategoryTypeUI::Shoes)->items[1];
    item.isPvPCurrency = true;
    auto& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    // The boots cost 35, so a balance of 5 leaves the shortfall of 30 that the popup has to ask
    // for.
    money.model().MoneyPvPDoubloon = 5;
    auto& manager = MakeManager({{Tab::Feet, {CategoryTypeUI::Shoes}}});
    manager.buySkinWindow =
        engine::Ref<BuySkinWindow>(engine::ui::CreateUiObject("Buy").AddComponent<BuySkinWindow>());
    auto& popup = engine::ui::CreateUiObject("Popup").AddComponent<PvPDoubloonNotEnoughPopup>();
    manager.PvPDoubloonNotEnoughPopup = engine::Ref<PvPDoubloonNotEnoughPopup>(popup);
    SkinItemUI& boots = *CellOf(manager, "Boots");
    boots.Click();
    // Buy only opens the window and stores the purchase in okAction; nothing is charged until
    // Button_Yes runs it.
    boots.Buy();
    ASSERT_TRUE(manager.buySkinWindow->okAction);
    manager.buySkinWindow->Button_Yes();
    // The popup receives the missing amount, not the full price, and the trial survives the
    // refusal.
    EXPECT_EQ(popup.needPearl(), 30);
    EXPECT_TRUE(popup.isOpen());
    EXPECT_TRUE(boots.IsLock());
    EXPECT_EQ(boots.SelectionState(), SelectionState::Preview);
    EXPECT_EQ(money.model().MoneyPvPDoubloon, 5) << "nothing claimed";

    money.model().MoneyPvPDoubloon = 40;
    boots.Buy();
    manager.buySkinWindow->Button_Yes();
    EXPECT_FALSE(boots.IsLock());
    EXPECT_EQ(boots.SelectionState(), SelectionState::Selected);
    // 40 - 35 is 5, the same balance as after the refused attempt, so the lock and the selection
    // above are what prove that the purchase went through.
    EXPECT_EQ(money.model().MoneyPvPDoubloon, 5);
}

}  // namespace
}  // namespace customization_test
