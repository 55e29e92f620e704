// The sequences from the first materials to the water maker built: hook, hammer, ropes, floor.
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialSteps.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace tutorial_steps {
namespace {

// A balance to reach, not an amount to give; Tutor_11_Cor adds just the difference.
constexpr int32_t kPearlsForWaterMaker = 2;

// The durable hammer counts too, so a player who owns that one is not held at the crafting step.
bool HoldsHammer() {
    return Holds(ItemType::Hammer) || Holds(ItemType::HammerDurable);
}

// Ropes to craft next, or the hammer's own stage.
void RopesOrHammer(TutorialManager& t) {
    // Matches the wait in Tutor_6_Cor: three ropes lead to that sequence, four would end it at
    // once and so go straight to the hammer.
    if (Count(ItemType::Rope) < 4) {
        Window(t, 5, [](TutorialManager& m) {
            CraftMenu(m, ItemType::Rope);
            Quest(m, "Tutor6");
            Run(m, Tutor_6_Cor(m));
        });
        return;
    }
    Window(t, 6, [](TutorialManager& m) {
        HammerChoice(m);
        CloseCrafting();
    });
}

// openCrafting is false when the stage is shown again, so the player is not thrown back into the
// crafting menu.
void ToHammerStage(TutorialManager& t, bool openCrafting) {
    t.tutorialItem = ItemType::Hammer;
    if (openCrafting) ChangeState(Torvane::GameState::CraftMenu);
    Quest(t, "Tutor4");
    Run(t, Tutor_4_Cor(t));
}

// Leaves the stored stage as the caller set it; Tutor_11_Cor moves it on once the water maker
// stands.
void ToWaterMakerStage(TutorialManager& t) {
    Quest(t, "Tutor11");
    Run(t, Tutor_11_Cor(t));
}

// An empty or missing active slot gives false, so empty hands do not make Tutor_10 switch build
// mode off.
bool HoldsOtherThanHammer() {
    const Player* player = Player::Instance();
    if (!player || !player->Inventory || !player->Inventory->activeSlot) return false;
    const auto& cell = player->Inventory->activeSlot->slotModel;
    if (!cell || cell->IsEmpty()) return false;
    const ItemType held = cell->GetItemType();
    return held != ItemType::Hammer && held != ItemType::HammerDurable;
}

// Missing UI counts as a hidden plan, so the wait in Tutor_8_Cor goes on instead of failing.
bool BuildingPlanShown() {
    const BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->buildingPlan && ui->buildingPlan->activeSelf();
}

bool InventoryOpen() {
    const BaseUIManager* ui = BaseUIManager::Instance();
    return ui && IsOpen(ui->InventoryWindow);
}

}  // namespace

// Shows the shape shared by many sequences here: wait, hide the quest, report, set the next stage,
// then open a window whose confirmation starts the next sequence. Since the stage moves before the
// window is confirmed, a later Check() enters the new step even if the window was never answered.
engine::Routine Tutor_2_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::GainMaterialHammer);
    Timer0(t);
    // The three conditions must hold at the same moment: two planks and three rags do not end the
    // wait while the hook is out of hand.
    co_await engine::WaitUntil(
        [] { return Count(ItemType::Planks) >= 2 && Count(ItemType::Rags) >= 3 && HookInHand(); });
    HideQuest(t);
    DoneReport(t, 2, TutorialReportType::GainMaterialHammer);
    Timer0(t);
    // Goes from 2 to 4; the rope stage of Tutor_3_Cor is not part of this path and leads to stage
    // 4 as well.
    Stage(t, 4);
    UnlockCraftCell(t, 0);
    Window(t, 3, [](TutorialManager& m) {
        CraftMenu(m, ItemType::Hammer);
        Quest(m, "Tutor4");
        Run(m, Tutor_4_Cor(m));
    });
}

engine::Routine Tutor_3_Cor(TutorialManager& t) {
    // Ends at five ropes, one more than Tutor_6_Cor asks for.
    co_await engine::WaitUntil([] { return Count(ItemType::Rope) > 4; });
    HideQuest(t);
    DoneReport(t, 3, TutorialReportType::CraftRopes);
    Timer0(t);
    Stage(t, 4);
    UnlockCraftCell(t, 0);
    // The repeat mark is read when the window is confirmed, not when it is opened.
    Window(t, 3, [](TutorialManager& m) { ToHammerStage(m, !m.isShowingLaterCurrentTutor); });
}

engine::Routine Tutor_4_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::CraftHammer);
    co_await engine::WaitUntil(HoldsHammer);
    HideQuest(t);
    DoneReport(t, 4, TutorialReportType::CraftHammer);
    Exp(AddExpType::TutorialStage_Crafthammer);
    Timer0(t);
    Stage(t, 5);
    // Five planks and one rag lead to the gathering step, five planks and two rags pass it by.
    // Seaweed is not tested here, though Tutor_5_Cor waits for eight once it runs.
    if (Count(ItemType::Planks) < 5 || Count(ItemType::Rags) < 2) {
        Window(t, 4, [](TutorialManager& m) {
            CloseCrafting();
            Quest(m, "Tutor5");
            Run(m, Tutor_5_Cor(m));
        });
        // Without this return RopesOrHammer would ask for a second window on top of window 4.
        co_return;
    }
    RopesOrHammer(t);
}

engine::Routine Tutor_5_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::GainPlanksSeaweed);
    co_await engine::WaitUntil([] {
        return Count(ItemType::Planks) >= 5 && Count(ItemType::Rags) >= 2 && Count(ItemType::Seaweed) >= 8 &&
               HookInHand();
    });
    HideQuest(t);
    DoneReport(t, 5, TutorialReportType::GainPlanksSeaweed);
    Timer0(t);
    Stage(t, 6);
    RopesOrHammer(t);
}

engine::Routine Tutor_6_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::GainRopes);
    co_await engine::WaitUntil([] { return Count(ItemType::Rope) > 3; });
    HideQuest(t);
    DoneReport(t, 6, TutorialReportType::GainRopes);
    Timer0(t);
    Stage(t, 7);
    // A hammer already on the hotbar makes the inventory step of Tutor_7_Cor needless, so the
    // building step follows directly.
    if (HotbarHoldsHammer()) {
        Window(t, 8, [](TutorialManager& m) {
            Quest(m, "Tutor7_1");
            Run(m, Tutor_8_Cor(m));
            CloseCrafting();
        });
    } else {
        Window(t, 6, [](TutorialManager& m) {
            Quest(m, "Tutor7");
            Run(m, Tutor_7_Cor(m));
            CloseCrafting();
        });
    }
}

// Sets no stage and sends no report: stage 7 lasts until Tutor_8_Cor has seen the building plan.
engine::Routine Tutor_7_Cor(TutorialManager& t) {
    co_await engine::WaitUntil(InventoryOpen);
    HideQuest(t);
    Window(t, 7, [](TutorialManager& m) {
        Quest(m, "Tutor8");
        Run(m, Tutor_8_Cor(m));
    });
}

engine::Routine Tutor_8_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::BuildingWindowOpened);
    co_await engine::WaitUntil(BuildingPlanShown);
    CloseInventory();
    HideQuest(t);
    DoneReport(t, 8, TutorialReportType::BuildingWindowOpened);
    Timer0(t);
    Stage(t, 9);
    Window(t, 9, [](TutorialManager& m) {
        // Chosen before the state changes, so the building menu finds the floor preselected when
        // it opens.
        m.tutorialBuild = TutorialManager::BuildItemId::Floor;
        Quest(m, "Tutor9");
        ChangeState(Torvane::GameState::BuildingMenu);
        Run(m, Tutor_9_Cor(m));
    });
}

engine::Routine Tutor_9_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::FloorCreated);
    // StepDone clears the flag when the event happens; if it is already clear, the wait ends at
    // once. The cast is needed because the lambda would otherwise return a TutorialFlag by value,
    // and that type cannot be copied.
    co_await engine::WaitWhile([m = &t] { return static_cast<bool>(m->floorWaitBuilding); });
    HideQuest(t);
    DoneReport(t, 9, TutorialReportType::FloorCreated);
    Exp(AddExpType::TutorialStage_FloorCreated);
    Timer0(t);
    // Cell 0 is the water maker. The stage stays 9 until window 10 is confirmed, because Tutor_10
    // sets the next one.
    UnlockBuildCell(t, 0);
    Window(t, 10, [](TutorialManager& m) { Tutor_10(m); });
}

// A plain function that picks the way on: gather material first, or go straight to building. On a
// repeated showing windows 11 and 12 are left out and the sequence starts directly.
void Tutor_10(TutorialManager& t) {
    Stage(t, 10);
    if (HoldsOtherThanHammer()) BuildModeOff();
    Quest(t, "Tutor10");
    const bool later = t.isShowingLaterCurrentTutor;
    // The exact opposite of the wait in Tutor_10_Cor: six planks and one scrap still have to
    // gather, six and two do not.
    if (Count(ItemType::Planks) < 6 || Count(ItemType::Scrap) < 2) {
        if (later)
            Run(t, Tutor_10_Cor(t));
        else
            Window(t, 11, [](TutorialManager& m) { Run(m, Tutor_10_Cor(m)); });
        return;
    }
    if (later)
        ToWaterMakerStage(t);
    else
        Window(t, 12, ToWaterMakerStage);
}

engine::Routine Tutor_10_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::GainedWaterMakerMaterial);
    co_await engine::WaitUntil([] { return Count(ItemType::Planks) > 5 && Count(ItemType::Scrap) > 1; });
    HideQuest(t);
    DoneReport(t, 10, TutorialReportType::GainedWaterMakerMaterial);
    Timer0(t);
    Stage(t, 11);
    Window(t, 12, ToWaterMakerStage);
}

engine::Routine Tutor_11_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::WatermakerBuilded);
    if (MoneyManager* money = MoneyManager::Instance()) {
        const int32_t balance = money->GetMoneyPearl();
        // A balance of 0 gets two pearls, 1 gets one, and 2 or more gets none, so restarting this
        // sequence does not pile pearls up.
        if (balance < kPearlsForWaterMaker) money->AddMoneyPearl(kPearlsForWaterMaker - balance, false);
    }
    co_await engine::WaitWhile([m = &t] { return static_cast<bool>(m->watermakerWaitBuilding); });
    HideQuest(t);
    DoneReport(t, 11, TutorialReportType::WatermakerBuilded);
    Exp(AddExpType::TutorialStage_WatermakerBuild);
    Timer0(t);
    Stage(t, 12);
    Window(t, 13, [](TutorialManager& m) {
        BuildModeOff();
        Quest(m, "Tutor12");
        Run(m, Tutor_12_Cor(m));
    });
    // The bucket and the cup open without waiting for window 13 to be confirmed.
    UnlockCraftCell(t, 1);
    UnlockCraftCell(t, 2);
}

}  // namespace tutorial_steps
