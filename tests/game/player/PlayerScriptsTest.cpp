/*
 * Checks small scripts around the player: moving held views between two hands, returning from a
 * conversation, switching an object by a remote variable and bending the spine with the camera.
 * Each test puts the script on a new scene object, wires what it needs by hand, then calls the
 * method or takes the step that makes it act. The player, the manager and the app come from the
 * shared fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/player/body/BoneReparent.hpp"
#include "game/player/body/ThirdPersonBoneSpineRotator.hpp"
#include "game/player/scripts/PlayerDialogConversationObserver.hpp"
#include "game/player/scripts/z_SetActiveFromRemoteConfig.hpp"
#include "game/utils/extensions/z_EntityExtension.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using PlayerScriptsTest = PlayerTestWorld;

// The move takes the children of Bone under the script's own object and the way back relies on
// what was recorded then, so the two calls must come in this order.
TEST_F(PlayerScriptsTest, HeldViewsGoToTheThirdPersonHandAndBackToTheirFirstPersonPose) {
    engine::SceneObject& bone = engine::SceneObject::Create("FirstPersonBone");
    engine::SceneObject& hand = engine::SceneObject::Create("ThirdPersonHand");
    hand.transform().SetPosition({5.0f, 0.0f, 0.0f});
    BoneReparent& reparent = hand.AddComponent<BoneReparent>();
    reparent.Bone = bone.transform();
    engine::SceneObject& axe = engine::SceneObject::Create("AxeView", &bone.transform());
    engine::SceneObject& blade = engine::SceneObject::Create("Blade", &axe.transform());
    engine::SceneObject& rod = engine::SceneObject::Create("RodView", &bone.transform());
    axe.transform().SetLocalPosition({0.1f, 0.2f, 0.3f});
    axe.transform().SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
    axe.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    z_EntityExtension::SetLayerRecursively(axe, 5);
    // This child is under the hand before the move, so it is not one of the bone's children and
    // gets no record to return by.
    const engine::Transform* untracked = &engine::SceneObject::Create("Extra", &hand.transform()).transform();

    reparent.ReparentToThirdPerson();
    EXPECT_EQ(bone.transform().childCount(), 0u);
    EXPECT_EQ(axe.transform().parent(), &hand.transform());
    EXPECT_EQ(rod.transform().parent(), &hand.transform());
    // The layer is checked on the blade, a child of the axe, because it has to reach the whole
    // held view and not just its root.
    EXPECT_EQ(blade.layer(), BoneReparent::kThirdPersonLayer);
    EXPECT_NEAR(axe.transform().localPosition().y, 0.2f, 1e-5f) << "local values are kept";

    reparent.ReparentToFirstPerson();
    EXPECT_EQ(axe.transform().parent(), &bone.transform());
    EXPECT_EQ(rod.transform().parent(), &bone.transform());
    EXPECT_NEAR(axe.transform().localEulerAngles().y, 40.0f, 1e-3f);
    EXPECT_NEAR(axe.transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(blade.layer(), BoneReparent::kHandWeaponLayer);
    EXPECT_EQ(untracked->parent(), &hand.transform()) << "a child without a record stays";
}

TEST_F(PlayerScriptsTest, AConversationReturnsToTheStateItInterrupted) {
    PlayerDialogConversationObserver& observer =
        engine::SceneObject::Create("Observer").AddComponent<PlayerDialogConversationObserver>();
    // Two different starting states are used, since a conversation that went back to one fixed
    // state would pass with either of them alone.
    for (Torvane::GameState before : {Torvane::GameState::Pause, Torvane::GameState::InGame}) {
        manager_.SetGameState(before);
        observer.OnConversationStart(player_.transform());
        EXPECT_EQ(manager_.gameState(), Torvane::GameState::Talk);
        observer.OnConversationEnd(player_.transform());
        EXPECT_EQ(manager_.gameState(), before);
    }
}

TEST_F(PlayerScriptsTest, ARemoteSwitchShowsItsTargetOnlyForOne) {
    const struct {
        const char* stored;
        bool shown;
    } cases[]{{nullptr, false}, {"0", false}, {"true", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        std::map<std::string, std::string, std::less<>> variables;
        if (c.stored) variables["ShowBanner"] = c.stored;
        RemoteConfig::SetVariables(variables);
        engine::SceneObject& target = engine::SceneObject::Create("Banner");
        // The target starts in the opposite of the expected state, so the check passes only if the
        // switch sets it, to hidden as well as to shown.
        target.SetActive(!c.shown);
        engine::SceneObject& holder = engine::SceneObject::Create("Switch");
        // The holder stays inactive until the key and the target are filled in; activating it is
        // what makes the switch read the variables set above.
        holder.SetActive(false);
        auto& remoteSwitch = holder.AddComponent<z_SetActiveFromRemoteConfig>();
        remoteSwitch.key = "ShowBanner";
        remoteSwitch.target = target;
        holder.SetActive(true);
        EXPECT_EQ(target.activeSelf(), c.shown);
    }
}

TEST_F(PlayerScriptsTest, TheSpineBendsWithThePitchWithinItsLimit) {
    // The bend is the pitch negated and held within 30 degrees either way. A pitch of -90 would
    // give 90 and stops at 30, 20 gives -20, and 350 counts as -10 and gives 10.
    const struct {
        float pitch;
        float bend;
    } cases[]{{-90.0f, 30.0f}, {20.0f, -20.0f}, {350.0f, 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        engine::SceneObject& spine = engine::SceneObject::Create("Spine");
        auto& rotator = spine.AddComponent<ThirdPersonBoneSpineRotator>();
        rotator.AngleLimit = 30.0f;
        rotator.SetPlayerOwner(player_);
        player_.cameraControll->rotateX->SetLocalEulerAngles({c.pitch, 0.0f, 0.0f});
        app().Step(1);
        float z = spine.transform().localEulerAngles().z;
        // Angles above 180 are brought to their negative equal before comparing: a bend of -20 may
        // be read back as 340, and 340 - 360 is -20.
        if (z > 180.0f) z -= 360.0f;
        EXPECT_NEAR(z, c.bend, 1e-2f);
        // Each case has its own spine, and removing it keeps the rotators of earlier cases from
        // piling up on the same player.
        engine::Destroy(spine);
    }
}

}  // namespace
}  // namespace player_test
