// The sequences from the water maker's materials to the first drink.
#include "engine/tasks/Waits.hpp"
#include "game/guided/TutorialSteps.hpp"
#include "game/player/Player.hpp"
#include "game/weapons/Hook.hpp"

namespace tutorial_steps {

// Polls the inventory until the cup, bucket and fire materials have each been seen. Each flag
// latches, so materials spent after a passing check do not undo it. The counts are tested
// separately and not summed: 4 planks, 4 rags and 1 scrap held at once meet all three in a single
// round.
engine::Routine Tutor_12_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::WatermakerCollectForCraft);
    bool cond = true;
    bool hasCraftBucket = false;
    bool hasCraftCup = false;
    bool hasPlanksFire = false;
    while (cond) {
        if (Count(ItemType::Scrap) >= 1) hasCraftCup = true;
        if (Count(ItemType::Planks) >= 3) {
            if (Count(ItemType::Rags) >= 4) hasCraftBucket = true;
            if (Count(ItemType::Planks) >= 4) hasPlanksFire = true;
        }
        if (!t.watermakerWaitWood) hasCraftBucket = true;
        if (!t.watermakerWaitWater) hasCraftCup = true;
        if (!t.watermakerWaitCup) hasPlanksFire = true;
        if (hasCraftBucket && hasCraftCup && hasPlanksFire) cond = false;
        // The delay also runs after the round that clears cond, so completion follows one
        // kDefaultDelay after the last material is seen.
        co_await engine::WaitForSeconds(TutorialManager::kDefaultDelay);
    }
    HideQuest(t);
    DoneReport(t, 12, TutorialReportType::WatermakerCollectForCraft);
    // The reset must follow DoneReport, which reads the stage timer for its report.
    Timer0(t);
    // The stage number moves on before the window is confirmed, while sequence 13 starts only on
    // confirmation.
    Stage(t, 13);
    Window(t, 14, [](TutorialManager& m) {
        CraftMenu(m, ItemType::Bucket);
        Quest(m, "Tutor13");
        Run(m, Tutor_13_Cor(m));
    });
}

engine::Routine Tutor_13_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::WatermakerCraftCupBucket);
    // The predicate keeps the manager by pointer across suspensions, so the manager must outlive
    // the wait.
    co_await engine::WaitUntil([m = &t] {
        // An empty or a full cup counts, so filling it early does not stall the wait. A cleared
        // wait flag counts as well.
        const bool cup = Holds(ItemType::Cup) || Holds(ItemType::CupFull) || !m->watermakerWaitCup;
        const bool bucket = Holds(ItemType::Bucket) || Holds(ItemType::BucketFull) || !m->watermakerWaitWater;
        return cup && bucket;
    });
    HideQuest(t);
    DoneReport(t, 13, TutorialReportType::WatermakerCraftCupBucket);
    Timer0(t);
    Stage(t, 14);
    Window(t, 15, [](TutorialManager& m) {
        CloseCrafting();
        Quest(m, "Tutor14");
        Run(m, Tutor_14_Cor(m));
    });
}

engine::Routine Tutor_14_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::WatermakerGainedCupWood);
    // Both flags must be false in the same check for the wait to end.
    co_await engine::WaitWhile([m = &t] { return m->watermakerWaitCup || m->watermakerWaitWood; });
    HideQuest(t);
    DoneReport(t, 14, TutorialReportType::WatermakerGainedCupWood);
    Timer0(t);
    Stage(t, 15);
    // With water still awaited, the path goes through Tutor_15_1_Cor first; otherwise it goes
    // straight to Tutor_15_Cor.
    if (t.watermakerWaitWater) {
        Window(t, 17, [](TutorialManager& m) {
            Quest(m, "Tutor15");
            // Must be true before the sequence starts, because its WaitWhile passes at once on a
            // false flag.
            m.watermakerWaitWater = true;
            Run(m, Tutor_15_1_Cor(m));
        });
    } else {
        Quest(t, "Tutor15_1");
        Run(t, Tutor_15_Cor(t));
    }
}

engine::Routine Tutor_15_1_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::WatermakerAwaitWater);
    co_await engine::WaitWhile([m = &t] { return static_cast<bool>(m->watermakerWaitWater); });
    HideQuest(t);
    // Holds Tutor_15_Cor in its wait until this flag is cleared again. The direct path from
    // Tutor_14_Cor does not set it.
    t.watermakerWaitWaterDone = true;
    Quest(t, "Tutor15_1");
    Run(t, Tutor_15_Cor(t));
}

engine::Routine Tutor_15_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::WatermakerAwaitWater);
    Timer0(t);
    // Stage 16 is set before the wait, not after it. TutorialStages::Enter(16) starts
    // Tutor_16_Cor, so an entry from that number skips the hook wait below.
    Stage(t, 16);
    // Ends only when the flag is false and the hook is in hand. Without a player HookInHand is
    // false, so the wait goes on.
    co_await engine::WaitWhile([m = &t] { return m->watermakerWaitWaterDone || !HookInHand(); });
    Player* player = Player::Instance();
    if (player && player->hook) player->hook->ResetHook();
    HotbarOn();
    HideQuest(t);
    Window(t, 18, [](TutorialManager& m) {
        // Set before Tutor_16_Cor runs, since that sequence waits for it to turn false.
        m.watermakerWaitWhileDrinkWater = true;
        Quest(m, "Tutor16");
        Run(m, Tutor_16_Cor(m));
    });
}

engine::Routine Tutor_16_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::WatermakerDrinkedWater);
    co_await engine::WaitWhile([m = &t] { return static_cast<bool>(m->watermakerWaitWhileDrinkWater); });
    HideQuest(t);
    DoneReport(t, 16, TutorialReportType::WatermakerDrinkedWater);
    Exp(AddExpType::TutorialStage_WatermakerDrinkWater);
    Timer0(t);
    Stage(t, 17);
    // Matches the building cells that Enter(17) unlocks, so both ways into stage 17 offer the same
    // cells.
    UnlockBuildCell(t, 1);
    Window(t, 19, [](TutorialManager& m) {
        Quest(m, "Tutor17");
        Run(m, Tutor_17_Cor(m));
    });
}

}  // namespace tutorial_steps
