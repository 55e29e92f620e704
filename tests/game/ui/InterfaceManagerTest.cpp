/*
 * Checks how the main interface manager switches HUD buttons, access flags, the hook bar and its
 * puzzle and building windows. Buttons are addressed through member pointers, so one loop can
 * show, hide or compare whole groups of them. The fixture fills in missing button objects and
 * steps once before a test begins. The tests then change one input, such as the frame of a press,
 * the held item or the camera view, and read the resulting state of the scene objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Button = BaseUIManager::Object BaseUIManager::*;
using Torvane::ItemType;

// The interaction buttons that a lost aim hides.
const std::vector<Button> kInteractionButtons{
    &BaseUIManager::buttonSleep, &BaseUIManager::chopButton,       &BaseUIManager::buttonInteract,
    &BaseUIManager::buttonSit,   &BaseUIManager::buttonLootAnimal, &BaseUIManager::buttonWelcomeTrade,
    &BaseUIManager::buttonTrade, &BaseUIManager::buttonTalk};
// The action buttons of held items.
const std::vector<Button> kActionButtons{&BaseUIManager::buttonHook,   &BaseUIManager::buildingPlan,
                                         &BaseUIManager::chopButton,   &BaseUIManager::buttonAttack,
                                         &BaseUIManager::fishingStart, &BaseUIManager::buttonExinguish};

class InterfaceManagerTest : public UiTestWorld {
protected:
    InterfaceManagerTest() {
        // The chop button stands in both lists; the null check gives it one object and leaves
        // alone a button that is already set.
        for (const std::vector<Button>* buttons : {&kInteractionButtons, &kActionButtons})
            for (Button button : *buttons)
                if (!(ui.*button)) ui.*button = engine::SceneObject::Create("HudButton");
        app().Step();
    }
    void ShowAll(const std::vector<Button>& buttons, bool shown) {
        for (Button button : buttons) (ui.*button)->SetActive(shown);
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
};

TEST_F(InterfaceManagerTest, AHudPressKeepsTheInteractionButtonsForThreeFrames) {
    const struct {
        int framesAfterPress;
        bool hidden;
    } cases[] = {{0, false}, {2, false}, {3, true}, {10, true}};
    // The grace period counts frames since the press: after 2 steps the buttons still stay, after
    // 3 they go.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesAfterPress);
        ShowAll(kInteractionButtons, true);
        ui.lastFramePressedButton = app().time().frameCount();
        app().Step(c.framesAfterPress);
        ui.OnDisableButtons();
        for (Button button : kInteractionButtons) EXPECT_EQ((ui.*button)->activeSelf(), !c.hidden);
    }
}

TEST_F(InterfaceManagerTest, StandingUpShowsTheActionButtonOfTheItemInHand) {
    Player& player = SpawnLocalPlayer();
    auto& hand = engine::SceneObject::Create("Hand").AddComponent<Torvane::UI::Slots::SlotModel>();
    hand.Init(1);
    // The active slot is pointed at a one-cell model, so each case changes the held item just by
    // refilling cell 0.
    player.Inventory->activeSlot->slotModel = engine::Ref<Torvane::UI::Slots::SlotModel>(hand);
    const struct {
        ItemType item;
        Button shown;  // null: none
    } cases[] = {{ItemType::Hammer, &BaseUIManager::buildingPlan},
                 {ItemType::HookWithRopeDurable, &BaseUIManager::buttonHook},
                 {ItemType::Katana, &BaseUIManager::buttonAttack},
                 {ItemType::MetalFishingRod, &BaseUIManager::fishingStart},
                 {ItemType::Extinguisher, &BaseUIManager::buttonExinguish},
                 {ItemType::Planks, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.item));
        // All start hidden, so a button found active was shown by this case and not left over from
        // the one before.
        ShowAll(kActionButtons, false);
        hand.ResetSlotAt(0);
        hand.AddToModel(0, c.item, 1);
        ui.OnStandUp();
        // Only the expected button may be active. For planks the expected pointer is null and
        // equals no list entry, so all must stay hidden.
        for (Button button : kActionButtons) EXPECT_EQ((ui.*button)->activeSelf(), button == c.shown);
    }
}

TEST_F(InterfaceManagerTest, TheAccessFlagsDriveTheMainHudButtons) {
    ui.inventoryButton = engine::SceneObject::Create("Inventory").AddComponent<engine::ui::Button>();
    ui.craftButton = engine::SceneObject::Create("Craft").AddComponent<engine::ui::Button>();
    ui.shopButton = engine::SceneObject::Create("Shop").AddComponent<engine::ui::Image>();
    // The order matters: the loop ends with access granted, which the last check relies on when it
    // withdraws the inventory flag alone.
    for (bool canUse : {false, true}) {
        ui.ToggleAccessMainButton(canUse);
        EXPECT_EQ(ui.CanUseInventory(), canUse);
        EXPECT_EQ(ui.CanUseCraft(), canUse);
        EXPECT_EQ(ui.CanUseShop(), canUse);
        EXPECT_EQ(ui.inventoryButton->interactable(), canUse);
        EXPECT_EQ(ui.craftButton->interactable(), canUse);
        // The shop entry is an Image and not a Button, so its access shows in whether it takes
        // pointer hits.
        EXPECT_EQ(ui.shopButton->raycastTarget(), canUse);
    }
    ui.SetCanUseInventory(false);
    EXPECT_TRUE(ui.CanUseCraft()) << "each flag also stands alone";
}

TEST_F(InterfaceManagerTest, TheHookBarHalvesInTheThirdPersonView) {
    ui.hookProgressBar = engine::SceneObject::Create("HookBar");
    const struct {
        CameraViewType view;
        float scale;
    } cases[] = {{CameraViewType::TPS, 0.5f},
                 {CameraViewType::Dialog, 0.5f},
                 {CameraViewType::FPS, 1.0f},
                 {CameraViewType::FreeLook, 1.0f}};
    for (const auto& c : cases) {
        // The event is reached through the class, so the test can raise a view change without
        // going through a camera object.
        PlayerCameraControl::PlayerCameraChanged().Raise(c.view);
        EXPECT_FLOAT_EQ(ui.hookProgressBar->transform().localScale().x, c.scale) << engine::EnumName(c.view);
    }
    // The last case left the scale at 1, so a handler still listening would pull it to 0.5 and be
    // noticed.
    ui.gameObject().SetActive(false);
    PlayerCameraControl::PlayerCameraChanged().Raise(CameraViewType::TPS);
    EXPECT_FLOAT_EQ(ui.hookProgressBar->transform().localScale().x, 1.0f) << "not followed while disabled";
}

TEST_F(InterfaceManagerTest, PuzzleWindowsAndTheBuildingWindowByMode) {
    ui.UnlockChestBarelyBreakWindow = Window<BarelyBreakPuzzleWindow>("BarelyBreak");
    ui.JigsawPuzzleGameWindow = Window<JigsawPuzzleWindow>("Jigsaw");
    ui.OneLinePuzzleGameWindow = Window<OneLinePuzzleWindow>("OneLine");
    EXPECT_EQ(ui.GetPuzzleWindow(ChestPuzzleType::BarelyBreak), ui.UnlockChestBarelyBreakWindow.get());
    EXPECT_EQ(ui.GetPuzzleWindow(ChestPuzzleType::JigsawRing), ui.JigsawPuzzleGameWindow.get());
    EXPECT_EQ(ui.GetPuzzleWindow(ChestPuzzleType::OneLine), ui.OneLinePuzzleGameWindow.get());
    EXPECT_EQ(ui.GetPuzzleWindow(ChestPuzzleType::None), nullptr);

    // A second manager is needed because the fixture has already stepped the first, and the
    // default building window is taken at the start.
    BaseUIManager& scene = engine::SceneObject::Create("SceneUI").AddComponent<BaseUIManager>();
    scene.BuildingWindow = Window<BuildingWindow>("BuildingWindow");
    scene.BuildingWindowPvPVariant = Window<BuildingWindow>("BuildingWindowPvP");
    const engine::Ref<BuildingWindow> normal = scene.BuildingWindow;
    app().Step();  // the scene start remembers the layout's building window
    scene.SetPvPBuildingWindow();
    EXPECT_EQ(scene.BuildingWindow, scene.BuildingWindowPvPVariant);
    scene.SetDefaultBuildingWindow();
    EXPECT_EQ(scene.BuildingWindow, normal);
}

}  // namespace
}  // namespace ui_test
