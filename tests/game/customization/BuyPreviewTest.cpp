// The buy preview that the customization screen offers when it is left with trials not owned.
#include <gtest/gtest.h>

#include "content/input/InputContent.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/customization/screen/BuyPreviewCustomizationWindow.hpp"
#include "game/customization/screen/BuyPreviewCustomizationWindowGamepadSupport.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "tests/game/customization/ScreenFixture.hpp"

namespace customization_test {
namespace {

using Torvane::GameState;

// Builds a screen with two bodies and the popup linked to it. Hat2 costs 120 in money and exists
// on both bodies, at index 2 on the male and index 1 on the female; Boots cost 30 and are found on
// the male alone.
class BuyPreviewTest : public ScreenTest {
protected:
    void SetUp() override {
        game_ = &engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
        money_ = &engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
        male_ = &MakeModel(::SexPlayerType::Male,
                           {{CategoryTypeUI::Hats, {{"HatNone", 0, true}, {"Hat1"}, {"Hat2", 120}}, true},
                            {CategoryTypeUI::Shoes, {{"Shoes1"}, {"Boots", 30}}}});
        female_ =
            &MakeModel(::SexPlayerType::Female, {{CategoryTypeUI::Hats, {{"FemaleHat1"}, {"Hat2", 120}}}});
        // Moves the price of Boots to the doubloon balance, so that one purchase can touch two
        // currencies.
        Item(*male_, CategoryTypeUI::Shoes, 1).isPvPCurrency = true;
        manager_ = &MakeManager({{Tab::Head, {CategoryTypeUI::Hats}}, {Tab::Feet, {CategoryTypeUI::Shoes}}});
        // The counter tells whether the screen was really left, as opposed to the popup merely
        // having been closed.
        manager_->BackAction = [this] { ++backs_; };
        engine::SceneObject& object = engine::ui::CreateUiObject("BuyPreview");
        object.transform().SetParent(&manager_->transform(), false);
        window_ = &object.AddComponent<BuyPreviewCustomizationWindow>();
        window_->_priceText = engine::Ref<engine::ui::Text>(
            engine::ui::CreateUiObject("Price").AddComponent<engine::ui::Text>());
        manager_->buyPreviewCustomizationWindow = engine::Ref<BuyPreviewCustomizationWindow>(*window_);
        app().Step();
        // This is the state that the popup replaces with DialogWindow and must restore when it is
        // closed without leaving the screen.
        game_->SetGameState(GameState::Customization);
    }

    // Throws when the model lacks the category, as with Shoes on the female body, so a wrong
    // set-up ends the test instead of returning a dangling reference.
    static HumanCategoryView& View(CustomizationPlayer& model, CategoryTypeUI type) {
        for (const auto& view : model.categoryViews)
            if (view->categoryTypeUI == type) return *view;
        throw std::logic_error("no view");
    }
    // The index is the position in the list given to MakeModel, and at() throws when it is out of
    // range.
    static SkinModel& State(CustomizationPlayer& model, CategoryTypeUI type, size_t index) {
        return *View(model, type).skins.at(index);
    }
    static CustomizationItem& Item(CustomizationPlayer& model, CategoryTypeUI type, size_t index) {
        return const_cast<CustomizationItem&>(*View(model, type).ItemAt(index));
    }
    // Tries items on as the strips would and presses back.
    void TryOnAndLeave(
        const std::vector<std::pair<CustomizationPlayer*, std::pair<CategoryTypeUI, size_t>>>& trials) {
        // Writes the trial state directly without clicking a cell, so no strip logic runs before
        // the back button is pressed. The trials are what make Button_Back open the popup.
        for (const auto& [model, at] : trials)
            State(*model, at.first, at.second).selectionState = SelectionState::Preview;
        manager_->Button_Back();
        app().Step();
    }

    Torvane::GameManager* game_ = nullptr;
    MoneyManager* money_ = nullptr;
    CustomizationManager* manager_ = nullptr;
    BuyPreviewCustomizationWindow* window_ = nullptr;
    int backs_ = 0;
};

TEST_F(BuyPreviewTest, TrialsInTwoCurrenciesShowTwoPricesAndTooFewDoubloonsChangeNothing) {
    money_->model().Money = 500;
    money_->model().MoneyPvPDoubloon = 10;
    TryOnAndLeave({{male_, {CategoryTypeUI::Hats, 2}}, {male_, {CategoryTypeUI::Shoes, 1}}});
    ASSERT_TRUE(window_->isOpen());
    EXPECT_EQ(game_->gameState(), GameState::DialogWindow);
    // One price appears for each currency, money first, and every entry ends in a space.
    EXPECT_EQ(window_->_priceText->text(),
              "<sprite=\"Currency\" index=0> 120 <sprite=\"PvPCurrency\" index=2> 30 ");
    // 500 covers the hat's 120, but 10 doubloons do not cover the 30 for the boots; one missing
    // currency is enough to refuse.
    EXPECT_FALSE(window_->HasCurrencyForAll());
    // The purchase is all or nothing: the affordable hat is not bought either, its trial stays and
    // the popup remains open.
    window_->Button_BuyAll();
    EXPECT_TRUE(window_->isOpen());
    EXPECT_EQ(money_->model().Money, 500);
    EXPECT_EQ(money_->model().MoneyPvPDoubloon, 10);
    EXPECT_TRUE(State(*male_, CategoryTypeUI::Hats, 2).isLock);
    EXPECT_EQ(State(*male_, CategoryTypeUI::Hats, 2).selectionState, SelectionState::Preview);
    EXPECT_EQ(backs_, 0);
}

TEST_F(BuyPreviewTest, BuyingAllChargesListPricesWearsTheItemsAloneInTheirCategoryAndCloses) {
    money_->model().Money = 500;
    money_->model().MoneyPvPDoubloon = 40;
    // Puts Hat1 on in place of the none item, so that the purchase has a worn hat to take off.
    State(*male_, CategoryTypeUI::Hats, 0).selectionState = SelectionState::None;
    State(*male_, CategoryTypeUI::Hats, 1).selectionState = SelectionState::Selected;
    // At half price the hat would cost 60 and leave 440. The 380 expected below shows that the
    // popup charges 120, unlike SkinItemUI::GetPrice, which applies the discount.
    State(*male_, CategoryTypeUI::Hats, 2).discount = 50;
    TryOnAndLeave({{male_, {CategoryTypeUI::Hats, 2}}, {male_, {CategoryTypeUI::Shoes, 1}}});
    window_->Button_BuyAll();
    EXPECT_EQ(money_->model().Money, 380) << "the list price, not the discounted one";
    EXPECT_EQ(money_->model().MoneyPvPDoubloon, 10);
    // Neither the hat worn before nor the none item may remain selected beside the bought one.
    for (size_t index : {0u, 1u})
        EXPECT_EQ(State(*male_, CategoryTypeUI::Hats, index).selectionState, SelectionState::None);
    EXPECT_EQ(State(*male_, CategoryTypeUI::Hats, 2).selectionState, SelectionState::Selected);
    EXPECT_FALSE(State(*male_, CategoryTypeUI::Hats, 2).isLock);
    EXPECT_FALSE(State(*male_, CategoryTypeUI::Shoes, 1).isLock);
    EXPECT_FALSE(Shown(*male_, "Hat1"));
    EXPECT_TRUE(Shown(*male_, "Hat2"));
    EXPECT_FALSE(window_->isOpen());
    EXPECT_FALSE(manager_->gameObject().activeSelf()) << "the screen closes";
    EXPECT_EQ(backs_, 1);
}

TEST_F(BuyPreviewTest, AnItemTriedOnOnBothBodiesIsListedAndChargedOnceAndUnlockedOnBoth) {
    money_->model().Money = 500;
    TryOnAndLeave({{male_, {CategoryTypeUI::Hats, 2}}, {female_, {CategoryTypeUI::Hats, 1}}});
    // The two trials sit at different indexes on different bodies but are the same item, so they
    // merge into one entry. 500 - 120 leaves 380, where charging both would leave 260.
    ASSERT_EQ(window_->ItemsForBuy().size(), 1u);
    EXPECT_EQ(window_->_priceText->text(), "<sprite=\"Currency\" index=0> 120 ");
    window_->Button_BuyAll();
    EXPECT_EQ(money_->model().Money, 380);
    EXPECT_FALSE(State(*male_, CategoryTypeUI::Hats, 2).isLock);
    EXPECT_FALSE(State(*female_, CategoryTypeUI::Hats, 1).isLock);
}

TEST_F(BuyPreviewTest, CloseKeepsTheScreenAndGivesItBackItsStateDropAllClosesIt) {
    TryOnAndLeave({{male_, {CategoryTypeUI::Hats, 2}}});
    window_->Button_Close();
    EXPECT_FALSE(window_->isOpen());
    EXPECT_EQ(game_->gameState(), GameState::Customization);
    EXPECT_TRUE(manager_->gameObject().activeSelf());
    // The trial survives Button_Close, and this lets the next Button_Back open the popup again.
    EXPECT_EQ(State(*male_, CategoryTypeUI::Hats, 2).selectionState, SelectionState::Preview);

    manager_->Button_Back();
    // No frame is stepped after Button_Back, so the popup has to accept its buttons at once.
    window_->Button_ResetAll();
    EXPECT_FALSE(manager_->gameObject().activeSelf());
    EXPECT_EQ(State(*male_, CategoryTypeUI::Hats, 2).selectionState, SelectionState::None);
    // One back action for the whole test: Button_Close did not trigger it, Button_ResetAll did.
    EXPECT_EQ(backs_, 1);
}

// The same with a gamepad in use and the popup's gamepad support on it.
class BuyPreviewGamepadTest : public BuyPreviewTest {
protected:
    // The input content and the pad are in place, with a frame stepped, before the InputController
    // is created. The base set-up has to run before the support component is added, since it
    // creates window_.
    void SetUp() override {
        content::RegisterInput(app());
        pad_ = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        app().Step();
        engine::SceneObject::Create("InputController").AddComponent<Torvane::InputSystem::InputController>();
        app().Step();
        BuyPreviewTest::SetUp();
        auto& gamepad = window_->gameObject().AddComponent<BuyPreviewCustomizationWindowGamepadSupport>();
        gamepad._window = engine::Ref<BuyPreviewCustomizationWindow>(*window_);
        // The pairs hold pointers to the component's own label fields, so the assignment at the
        // end of the loop fills those fields and not copies.
        for (auto [label, text] : {std::pair{&gamepad._acceptButtonText, "Buy all"},
                                   std::pair{&gamepad._resetButtonText, "Drop all"}}) {
            auto& made = engine::ui::CreateUiObject(text).AddComponent<engine::ui::Text>();
            made.SetText(text);
            *label = engine::Ref<engine::ui::Text>(made);
        }
        // Can be read only after the loop, because the reference is still unset before it.
        accept_ = gamepad._acceptButtonText.get();
        money_->model().Money = 500;
        TryOnAndLeave({{male_, {CategoryTypeUI::Hats, 2}}});
        app().Step(2);
    }
    // Press and release each get a frame of their own, so the game sees the button go down and
    // come up again.
    void Tap(engine::GamepadButton button) {
        engine::ScriptedInput::SetGamepadButton(pad_, button, true);
        app().Step();
        engine::ScriptedInput::SetGamepadButton(pad_, button, false);
        app().Step();
    }

    int32_t pad_ = 0;
    engine::ui::Text* accept_ = nullptr;
};

TEST_F(BuyPreviewGamepadTest, SubmitBuysEverythingAndTheButtonShowsItsGlyph) {
    ASSERT_TRUE(window_->isOpen());
    // rfind with position 0 succeeds only at the start of the text, so this is a prefix check that
    // leaves the glyph's index open.
    EXPECT_EQ(accept_->text().rfind("Buy all <sprite=\"controllers\" index=", 0), 0u) << accept_->text();
    Tap(engine::GamepadButton::South);
    EXPECT_FALSE(State(*male_, CategoryTypeUI::Hats, 2).isLock);
    EXPECT_EQ(money_->model().Money, 380);
    EXPECT_FALSE(manager_->gameObject().activeSelf());
}

TEST_F(BuyPreviewGamepadTest, CancelDropsEverything) {
    // Cancel acts like Button_ResetAll and not like Button_Close: the trial is dropped and the
    // screen closes, with the money untouched.
    Tap(engine::GamepadButton::East);
    EXPECT_TRUE(State(*male_, CategoryTypeUI::Hats, 2).isLock);
    EXPECT_EQ(State(*male_, CategoryTypeUI::Hats, 2).selectionState, SelectionState::None);
    EXPECT_EQ(money_->model().Money, 500);
    EXPECT_FALSE(manager_->gameObject().activeSelf());
}

}  // namespace
}  // namespace customization_test
