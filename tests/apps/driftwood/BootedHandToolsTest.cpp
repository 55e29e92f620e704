#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "game/weapons/fishing/FishingRod.hpp"
#include "game/weapons/repaint/BrushPainter.hpp"
#include "game/weapons/tools/Extinguisher.hpp"
#include "game/weapons/tools/Flashlight.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::ItemType;

// Steers the hooked fish as a player would: the look axis pulls the rod towards the side that keeps
// the float over the middle of the catch circle.
class FishSteering : public engine::Behaviour {
public:
    engine::Ref<Cork> cork;

protected:
    void Update() override {
        float look = 0.0f;
        if (cork && cork->angryFish) look = std::clamp(-cork->corkX * 200.0f, -100.0f, 100.0f);
        engine::VirtualInput::Current().RegisterAxis("Mouse X")->Update(look);
    }
};

class BootedHandToolsTest : public booted_test::BootedInGameTest {
protected:
    // The hotbar cells the tools lie in.
    enum Cell : int32_t { kRod, kLight, kSpray, kCompass, kBrush };

    void Put(Cell cell, ItemType item) {
        player().Inventory->hotBar[cell]->SetSlotModelAt(0, static_cast<int32_t>(item), 100, 1, 1, "");
    }
    // The hotbar cell chosen as a player picks it; true once its tool is out.
    bool Select(Cell cell, const Torvane::Weapons::PlayerBaseWeapon& tool) {
        Ui().BottomPanelWindow->UpdateViewAllSlots();
        Ui().BottomPanelWindow->SelectSlot(cell);
        return StepUntil([&] { return tool.wasActivate; }, 300);
    }
    // A press of the on-screen button held for `frames` frames, then its release.
    void Press(const char* button, int frames = 1) {
        engine::VirtualInput::Current().PressButton(button);
        app().Step(frames);
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step(2);
    }
    // A finger drawn over the look pad in a few frames, then lifted.
    void SwipeLook(engine::Vector2 from, engine::Vector2 to) {
        engine::ScriptedInput::BeginTouch(0, from);
        app().Step();
        for (int i = 1; i <= 4; ++i) {
            engine::ScriptedInput::MoveTouch(0, from + (to - from) * (static_cast<float>(i) / 4.0f));
            app().Step();
        }
        engine::ScriptedInput::EndTouch(0);
        app().Step();
    }
    static Player& player() { return *Player::Instance(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeInHierarchy();
    }
};

TEST_F(BootedHandToolsTest, FishesLightsSpraysHoldsTheCompassAndPaintsOnceWithNoErrorLogged) {
    Player& self = player();
    engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
    for (auto [cell, item] : {std::pair{kRod, ItemType::FishingRod}, std::pair{kLight, ItemType::Flashlight},
                              std::pair{kSpray, ItemType::Extinguisher},
                              std::pair{kCompass, ItemType::Compas}, std::pair{kBrush, ItemType::Brush}})
        Put(cell, item);
    self.Inventory->AddItem(ItemType::BankPaint, 2, false);

    // Fishing: a cast from the raft, the bite, the catching game steered to its end and the pull-out.
    ASSERT_TRUE(Select(kRod, *self.fishingRod)) << "the rod did not come out";
    FishingRod& rod = *self.fishingRod;
    Cork& cork = *rod.CorkScript();
    FishSteering& steering = self.gameObject().AddComponent<FishSteering>();
    steering.cork = cork;
    ASSERT_TRUE(StepUntil([] { return Shown(Ui().fishingStart); }, 60)) << "no start button";
    const int32_t caught = StatsManager::GetValue(StatisticsId::FishCatch);
    Press("StartFishing");
    EXPECT_TRUE(rod.corkFlyingSwing) << "the start press threw no float";
    ASSERT_TRUE(StepUntil([&] { return rod.fishing; }, 600)) << "the float never landed";
    ASSERT_TRUE(StepUntil([&] { return cork.angryFish; }, 900)) << "no fish bit";
    ASSERT_TRUE(StepUntil([] { return Shown(Ui().fishingFinish); }, 900)) << "the catching game did not end";
    Press("FinishFishing");
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::FishCatch), caught + 1);
    EXPECT_FALSE(cork.isFreeFromRod);
    steering.cork = nullptr;
    app().Step(120);

    // The flashlight switched on with the shoot button drains its charge.
    ASSERT_TRUE(Select(kLight, *self.flashlight)) << "the flashlight did not come out";
    Press("Shoot");
    EXPECT_TRUE(self.flashlight->flashLightData.isLight);
    app().Step(60);
    EXPECT_LT(self.flashlight->flashLightData.batteryCharge, 100.0f);

    // The extinguisher sprays while the action is held.
    ASSERT_TRUE(Select(kSpray, *self.extinguisher)) << "the extinguisher did not come out";
    const float fuel = self.extinguisher->CurrentFuel();
    engine::VirtualInput::Current().PressButton("Action");
    app().Step(30);
    EXPECT_TRUE(Shown(self.extinguisher->fxExtinguisher)) << "no spray while held";
    engine::VirtualInput::Current().ReleaseButton("Action");
    app().Step(5);
    EXPECT_LT(self.extinguisher->CurrentFuel(), fuel);
    EXPECT_FALSE(Shown(self.extinguisher->fxExtinguisher));

    ASSERT_TRUE(Select(kCompass, *self.compas)) << "the compass did not come out";
    app().Step(60);

    // The brush: the action opens the colour window, the first colour is confirmed, and with the view
    // turned down onto the raft one stroke paints the piece below.
    ASSERT_TRUE(Select(kBrush, *self.brush)) << "the brush did not come out";
    Press("Action");
    ASSERT_TRUE(Ui().ColorBrushWindow && Ui().ColorBrushWindow->isOpen()) << "no colour window";
    dynamic_cast<ColorBrushPicker&>(*Ui().ColorBrushWindow).Button_Accept();
    app().Step(2);
    ASSERT_FALSE(Shown(Ui().repaintButton)) << "nothing paintable straight ahead";
    bool aimed = false;
    for (int swipe = 0; swipe < 8 && !aimed; ++swipe) {
        SwipeLook({1000.0f, 300.0f}, {1000.0f, 200.0f});
        aimed = Shown(Ui().repaintButton);
    }
    ASSERT_TRUE(aimed) << "no paintable part under the view";
    // The raft sways under the view, so the part can slip out of aim for a frame; a player presses
    // again while the paint button shows.
    const int32_t tins = self.Inventory->GetCountAtInventory(ItemType::BankPaint);
    for (int frame = 0; frame < 120 && self.Inventory->GetCountAtInventory(ItemType::BankPaint) == tins;
         ++frame) {
        if (Shown(Ui().repaintButton))
            Press("Action");
        else
            app().Step();
    }
    EXPECT_EQ(self.Inventory->GetCountAtInventory(ItemType::BankPaint), tins - 1);
    Press("CancelAction");
    app().Step(30);

    EXPECT_EQ(Errors(), "");
}

}  // namespace
