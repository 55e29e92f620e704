/*
 * Checks when the yearly gift is offered, how learned blueprints are recorded and what the event
 * store keeps on disk. Tests change the live model or call the manager, then compare that with the
 * saved file or with a second manager that loads it afresh. Remote variables and cheat mode are
 * set explicitly where they decide the outcome.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/core/settings/LocalDateTime.hpp"
#include "game/guided/SeasonalEvents.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "tests/game/guided/GuidedPlayWorld.hpp"

namespace guided_test {
namespace {

using Torvane::HalloweenModel;
using Torvane::ItemType;
using Torvane::z_HalloweenManager;

class HalloweenEventTest : public GuidedPlayWorld {
protected:
    static int32_t ThisYear() { return LocalDateTime::Now().LocalYear(); }
    // The store as the next start reads it from its file.
    HalloweenModel Restarted() {
        auto& fresh = engine::SceneObject::Create("Restarted").AddComponent<z_HalloweenManager>();
        // Copied out by value, because the manager that holds the model is destroyed on the next
        // line.
        HalloweenModel loaded = fresh.model();
        engine::DestroyImmediate(fresh.gameObject());
        return loaded;
    }
};

TEST_F(HalloweenEventTest, TheGiftIsOfferedOncePerCalendarYearWhileTheEventIsOn) {
    // A last year of 0 stands for a gift not yet taken. Years are compared by number, so a gift
    // taken in December is offered again in January.
    const struct {
        const char* name;
        bool active;
        int32_t lastYear;
        bool offered;
    } cases[] = {{"never taken", true, 0, true},
                 {"taken this year", true, ThisYear(), false},
                 {"taken last year", true, ThisYear() - 1, true},
                 {"event off", false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        halloween.model().active = c.active;
        halloween.model().lastYearEvent = c.lastYear;
        EXPECT_EQ(halloween.CanShowGiftWindow(), c.offered);
    }
}

TEST_F(HalloweenEventTest, ABlueprintLearnedWhileOnIsInTheFileBeforeAnyAutoSave) {
    RemoteConfig::SetVariables({{"halloweenEnable", "1"}});
    ASSERT_TRUE(halloween.IsActiveHalloweenEvent());
    seasonal_events::ReportLearnedDraft(ItemType::DraftPumpkinTorchFloor);
    // Reported twice on purpose: the file must list the blueprint once.
    seasonal_events::ReportLearnedDraft(ItemType::DraftPumpkinTorchFloor);
    // Read straight after the reports with no save call between, so the blueprint can be there
    // only if reporting it wrote the file.
    const std::optional<HalloweenModel> written =
        halloween.fileSystem().LoadSync<HalloweenModel>("Halloween.json");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->learnedDrafts, std::vector<ItemType>{ItemType::DraftPumpkinTorchFloor});

    // Starts with an unrelated blueprint to show that collecting appends to the list and keeps
    // what was already in it.
    std::vector<ItemType> fresh{ItemType::DraftChristmasWreath};
    seasonal_events::CollectSeasonalDrafts(fresh);
    EXPECT_EQ(fresh,
              (std::vector<ItemType>{ItemType::DraftChristmasWreath, ItemType::DraftPumpkinTorchFloor}));
}

TEST_F(HalloweenEventTest, OnlyInCheatModeASwitchedOnEventOutlivesARestart) {
    // The remote switch is off, so it cannot be what turns the event on after a restart.
    RemoteConfig::SetVariables({{"halloweenEnable", "0"}});
    for (const bool cheatMode : {false, true}) {
        SCOPED_TRACE(cheatMode ? "cheat mode" : "plain");
        cheats.active.SetValue(cheatMode);
        halloween.model().active = true;
        // The active flag is saved as true in both rounds, so the difference after loading comes
        // from cheat mode.
        halloween.Save();
        EXPECT_EQ(Restarted().active, cheatMode);
    }
}

TEST_F(HalloweenEventTest, TakingTheGiftRecordsTheYearAtOnce) {
    halloween.model().active = true;
    halloween.OnTakeHalloweenGift();
    // The test does not save, so the year in the file proves that taking the gift writes it.
    const std::optional<HalloweenModel> written =
        halloween.fileSystem().LoadSync<HalloweenModel>("Halloween.json");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->lastYearEvent, ThisYear());
    EXPECT_FALSE(written->canUserGetGift);
    // The event is still active here; the recorded year is enough to withdraw the offer.
    EXPECT_FALSE(halloween.CanShowGiftWindow());
}

}  // namespace
}  // namespace guided_test
