// The match's HUD: the kill feed's three lines, the weapons' reach, one arrow per attacker, the
// aimed player's health bar and the idle warning's countdown.
#include <gtest/gtest.h>

#include <string>

#include "content/pvp/PvPContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/overlays/PvPAFKWarningPopup.hpp"
#include "game/pvp/overlays/PvPAttackDistance.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/pvp/overlays/PvPKillerVictimLine.hpp"
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace {

using DamageType = AbstractDamagable::DamageType;
using Torvane::ItemType;

// The combat windows as the scene has them, over the local player from the game's template.
class CombatHudTest : public ui_test::UiTestWorld {
protected:
    // The UI manager is made first because the windows are attached to it. The closing step gives
    // the new windows a frame before a test touches them.
    CombatHudTest()
        : ui_(engine::SceneObject::Create("UI").AddComponent<BaseUIManager>()), player_(SpawnLocalPlayer()) {
        content::RegisterPvPCombat(app());
        content::AddPvPCombatWindows(ui_, canvas());
        app().Step();
    }

    // Index 0 is the newest line. The reference is good only while that line is shown, so tests
    // fetch it again after time has passed.
    const PvPKillerVictimLine& LineAt(size_t index) {
        return *ui_.PvPKillerVictimWindow->Group->GetChild(index)
                    .gameObject()
                    .GetComponent<PvPKillerVictimLine>();
    }
    size_t LineCount() { return ui_.PvPKillerVictimWindow->Group->childCount(); }
    Player& OtherPlayer() {
        return *app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
    }
    // Init runs on each call, so a second Hold in the same test starts from a new cell and
    // replaces the item instead of joining it.
    void Hold(ItemType item) {
        hand_.Init(1);
        hand_.AddToModel(0, item, 1);
        player_.Inventory->activeSlot->slotModel = hand_;
    }

    BaseUIManager& ui_;
    Player& player_;
    Torvane::UI::Slots::SlotModel& hand_ =
        engine::SceneObject::Create("Hand").AddComponent<Torvane::UI::Slots::SlotModel>();
};

TEST_F(CombatHudTest, FourQuickKillsLeaveThreeLinesNewestOnTopEachGoneFiveSecondsAfterItCame) {
    // On the test's clock three lines come at 0 s and the fourth at 2 s. That one pushes out
    // "first", although its five seconds aren't over.
    PvPKillerVictimWindow& feed = *ui_.PvPKillerVictimWindow;
    for (const char* killer : {"first", "second", "third"})
        feed.AddLine(killer, "victim", DamageType::Katana);
    EXPECT_TRUE(feed.isOpen()) << "a line opens the feed";
    StepSeconds(2.0f);
    feed.AddLine("", "drowned", DamageType::Shark);
    ASSERT_EQ(LineCount(), 3u);
    EXPECT_EQ(LineAt(0).KillerNameText->text(), "") << "a kill by no player";
    EXPECT_EQ(LineAt(0).DamageTypeIcon->spriteName(), "") << "no icon for a type without an entry";
    EXPECT_EQ(LineAt(1).KillerNameText->text(), "third");
    EXPECT_EQ(LineAt(1).DamageTypeIcon->spriteName(), "pvp/kill_katana");
    EXPECT_EQ(LineAt(2).KillerNameText->text(), "second") << "the oldest went";
    // With rich text off, markup typed into a name appears as plain characters and can't restyle
    // the HUD.
    for (const engine::ui::Text* name : {LineAt(0).KillerNameText.get(), LineAt(0).VictimNameText.get(),
                                         ui_.PvPDamageIndicator->TargetNameText.get()})
        EXPECT_FALSE(name->supportRichText()) << "other players' names show as written";

    // At 4 s "third" is four seconds old, halfway through its fade. At 5.1 s the early lines are
    // gone and "drowned" is 3.1 s old; at 7.1 s it has gone as well.
    StepSeconds(2.0f);
    EXPECT_LT(LineAt(1).CanvasGroup->alpha(), 1.0f) << "fading in its last two seconds";
    StepSeconds(1.1f);
    ASSERT_EQ(LineCount(), 1u) << "the first three went five seconds after they came";
    EXPECT_EQ(LineAt(0).VictimNameText->text(), "drowned");
    StepSeconds(2.0f);
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_TRUE(feed.isOpen()) << "the feed stays open";
}

TEST_F(CombatHudTest, TheReachOfEachWeapon) {
    struct Case {
        ItemType item;
        HeldWeaponForces forces;
        float reach;
    };
    // The forces stand in the order bow, crossbow, throwing axe. A bow at 10 reaches 0.4 * 10 = 4,
    // a crossbow at 20 reaches 8, and an axe at 40 reaches 0.5 * 40 = 20. Melee reach is fixed,
    // and -1 marks an item without a range.
    for (const Case& c :
         {Case{ItemType::Spear, {}, 1.5f}, Case{ItemType::MetalSpear, {}, 1.75f},
          Case{ItemType::Bow, {0.5f, 0.0f, 0.0f}, 0.5f}, Case{ItemType::Bow, {10.0f, 0.0f, 0.0f}, 4.0f},
          Case{ItemType::Crossbow, {0.0f, 20.0f, 0.0f}, 8.0f}, Case{ItemType::Katana, {}, 1.75f},
          Case{ItemType::Knukle, {}, 0.75f}, Case{ItemType::Mace, {}, 1.0f},
          Case{ItemType::ThrowingAxe, {0.0f, 0.0f, 40.0f}, 20.0f}, Case{ItemType::Whip, {}, 2.75f},
          Case{ItemType::Planks, {}, -1.0f}})
        EXPECT_FLOAT_EQ(PvPAttackDistance(c.item, c.forces), c.reach) << engine::EnumName(c.item);

    // The same rule again, now through the crosshair, which must read the held item and the
    // player's own bow force: 0.4 * 0.5 = 0.2 is raised to 0.5.
    Hold(ItemType::Bow);
    player_.bow->force = 0.5f;
    EXPECT_FLOAT_EQ(ui_.PvPCrosshair->GetAttackDistance(), 0.5f) << "the floor, not 0.2";
    Hold(ItemType::Planks);
    EXPECT_FLOAT_EQ(ui_.PvPCrosshair->GetAttackDistance(), -1.0f);
    ui_.PvPCrosshair->OpenWindow();
    StepSeconds(0.2f);
    EXPECT_EQ(ui_.PvPCrosshair->Crosshair->spriteName(), ui_.PvPCrosshair->CrosshairDefault)
        << "no range check for planks";
}

TEST_F(CombatHudTest, ASpearShowsOutOfRangeBeyondItsReachAndTheShieldShowsTheCooldown) {
    PvPCrosshair& crosshair = *ui_.PvPCrosshair;
    crosshair.OpenWindow();
    Hold(ItemType::Spear);
    Player& aimed = OtherPlayer();
    // Targets are placed along this transform's forward axis, so they stay in the line of aim
    // whichever way the player faces.
    const engine::Transform& look = *player_.cameraControll->rotateX;
    // The controller's transform is moved, not the player object's own.
    aimed.fpsController->transform().SetPosition(look.position() + look.forward() * 5.0f);
    StepSeconds(0.1f);
    EXPECT_EQ(crosshair.Crosshair->spriteName(), crosshair.CrosshairOutRange) << "five units off, reach 1.5";
    aimed.fpsController->transform().SetPosition(look.position() + look.forward() * 1.2f);
    StepSeconds(0.1f);
    EXPECT_EQ(crosshair.Crosshair->spriteName(), crosshair.CrosshairDefault);

    player_.IsCooldownBlockActivated = true;
    // The outline fills by what the timer no longer covers: 1 - 0.75 = 0.25.
    player_.CooldownBlockTimer = 0.75f * player_.CooldownBlockTime;
    StepSeconds(0.1f);
    EXPECT_NEAR(crosshair.ShieldOutline->fillAmount(), 0.25f, 1e-4f);
    EXPECT_TRUE(crosshair.ShieldOutline->gameObject().activeSelf());
    const engine::Color outline = crosshair.ShieldOutline->color();
    // Alpha is set to 1 for this comparison because the outline's own alpha carries the blocking
    // state, which is checked on its own below.
    EXPECT_EQ((engine::Color{outline.r, outline.g, outline.b, 1.0f}), crosshair.BlockOutlineCooldownColor);
    EXPECT_FLOAT_EQ(outline.a, 0.5f) << "half seen while not blocking";
}

TEST_F(CombatHudTest, ASecondHitFromOneAttackerRefreshesItsArrowAndExpiredArrowsStayUntilClosing) {
    PvPDamageIndicator& indicator = *ui_.PvPDamageIndicator;
    indicator.OpenWindow();
    Player& attacker = OtherPlayer();
    Player& second = OtherPlayer();
    indicator.OnTakeDamage(&attacker, false);
    // Time passes so that the refresh can be seen: without it the first arrow would have lost 1.5
    // s of its life by the second hit.
    StepSeconds(1.5f);
    indicator.OnTakeDamage(&attacker, true);
    indicator.OnTakeDamage(&second, false);
    // A hit with no attacker must add no arrow, so the count stays at two.
    indicator.OnTakeDamage(nullptr, false);
    ASSERT_EQ(indicator.arrows.size(), 2u) << "one arrow per attacker";
    // Arrows are keyed by the attacker's controller transform. This reference is into the
    // container and must not be read once closing has emptied it.
    const ArrowIndicator& first = indicator.arrows.at(&attacker.fpsController->transform());
    EXPECT_FLOAT_EQ(first.LifeTime, indicator.ArrowLifeTime) << "refreshed";
    EXPECT_EQ(first.Arrow->GetComponentInChildren<engine::ui::Image>(true)->color(), indicator.BlockColor);
    StepSeconds(1.0f);
    // One second after the refresh the arrow is half faded; counted from the first hit it would
    // already be 2.5 s old.
    EXPECT_NEAR(first.CanvasGroup->alpha(), 0.5f, 0.05f);
    StepSeconds(2.0f);
    EXPECT_EQ(indicator.arrows.size(), 2u) << "expired arrows stay";
    EXPECT_LE(first.CanvasGroup->alpha(), 0.0f);
    indicator.CloseWindow();
    // The arrow objects get a frame to leave the container before its children are counted.
    app().Step();
    EXPECT_TRUE(indicator.arrows.empty());
    EXPECT_EQ(indicator.ArrowsContainer->childCount(), 0u);
}

TEST_F(CombatHudTest, LookingAwayKeepsTheTargetBarThreeSecondsThenItFadesInOne) {
    PvPDamageIndicator& indicator = *ui_.PvPDamageIndicator;
    indicator.OpenWindow();
    app().Step();
    Player& aimed = OtherPlayer();
    const engine::Transform& look = *player_.cameraControll->rotateX;
    aimed.fpsController->transform().SetPosition(look.position() + look.forward() * 5.0f);
    aimed.Stats->currentHealth = 0.4f;
    // The window needs some frames to pick up the aimed player before its bar can be read.
    StepSeconds(0.7f);
    ASSERT_EQ(indicator.target.get(), &aimed) << "the aimed player's bar";
    EXPECT_FLOAT_EQ(indicator.TargetHealthBar->alpha(), 1.0f);
    EXPECT_NEAR(indicator.TargetHP->fillAmount(), 0.4f, 1e-5f);

    // Twenty units to the side takes the player out of the line of aim, and the three seconds
    // start to run.
    aimed.fpsController->transform().SetPosition(look.position() + look.right() * 20.0f);
    StepSeconds(2.9f);
    EXPECT_FLOAT_EQ(indicator.TargetHealthBar->alpha(), 1.0f);
    // 2.9 + 0.6 = 3.5 s, so half of the one-second fade is over; the tolerance of 0.1 allows a
    // tenth of a second. Another 0.6 s makes 4.1 s, past its end.
    StepSeconds(0.6f);
    EXPECT_NEAR(indicator.TargetHealthBar->alpha(), 0.5f, 0.1f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(indicator.TargetHealthBar->alpha(), 0.0f);
}

TEST_F(CombatHudTest, TheIdleWarningCountsNineToZeroThenCloses) {
    // A pattern of just the placeholder makes the popup's text the bare number, free of any real
    // translation.
    engine::Localization::Current().AddLanguage({"en", "English"}, {{"PvP/UI/AFKWarningDesc", "{0}"}});
    engine::Localization::Current().SetLanguage("en");
    PvPAFKWarningPopup& popup = *ui_.PvPAFKWarningPopup;
    popup.Init(10.0f);
    app().Step();
    EXPECT_TRUE(popup.isOpen());
    // One frame takes the ten seconds just below 10, and the fraction is dropped, so 9 is the
    // first number seen.
    EXPECT_EQ(popup.WarningText->text(), "9");
    // A little under 1.5 s remain after this, shown as 1. The next second leaves under 0.5, shown
    // as 0 with the popup still open, and the last one runs past zero and closes it.
    StepSeconds(8.5f);
    EXPECT_EQ(popup.WarningText->text(), "1") << "one a second";
    StepSeconds(1.0f);
    EXPECT_EQ(popup.WarningText->text(), "0");
    EXPECT_TRUE(popup.isOpen());
    StepSeconds(1.0f);
    EXPECT_FALSE(popup.isOpen());
}

}  // namespace
