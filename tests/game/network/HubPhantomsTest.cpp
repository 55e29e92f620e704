/*
 * Checks how player B appears in game A across a running hub server. The fixture connects both
 * games and waits until A holds a phantom for B, so each test begins with one in place. The tests
 * then change something on B's side, or move the phantom by hand, step the games and read A's
 * phantom, its animator and its model. Waits on the server go through StepUntil, since the answers
 * arrive in real time.
 */
#include <gtest/gtest.h>

#include "HubPeer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/serial/Record.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/z_NetworkPlayerPhantomAnimator.hpp"

namespace network_test {
namespace {

class HubPhantomsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // Set before connecting, so the first position A hears of is already this one. The tests
        // count on x being 4 and on height 2 being above the water.
        b_->body().transform().SetPosition({4.0f, 2.0f, 0.0f});
        ConnectBoth();
        bId_ = b_->network().networkId().value_or("");
        ASSERT_FALSE(bId_.empty());
        ASSERT_TRUE(StepUntil([&] { return a_->PhantomOf(bId_) != nullptr; })) << a_->Log();
        phantomSeenAt_ = a_->app().time().time();
    }
    // Looks the phantom up on each call, so it follows one made anew, but it may only be called
    // while A has one for B.
    z_NetworkPlayerPhantom& PhantomOfB() { return *a_->PhantomOf(bId_); }
    // Sends the look as an event straight from B's connection, so a test can choose sex and items
    // without touching any saved customization.
    void SendLookOfB(bool woman, std::vector<z_PlayerCustomizationNetworkData::Item> items = {}) {
        z_PlayerCustomizationNetworkData look;
        look.playerId = bId_;
        look.isWoman = woman;
        look.skinColorHex = "C08060FF";
        look.items = std::move(items);
        b_->network().SendData("setPlayerCustomization", engine::ToJson(look));
    }

    std::string bId_;
    float phantomSeenAt_ = 0.0f;  // at most a frame after it was made
};

TEST_F(HubPhantomsTest, AnotherPlayerShowsAsAPhantomAndTheLocalPlayerAsNone) {
    const std::optional<std::string> own = a_->network().networkId();
    ASSERT_TRUE(own);
    a_->app();
    EXPECT_EQ(a_->phantoms().phantoms.size(), 1u);
    EXPECT_EQ(a_->PhantomOf(*own), nullptr);
    ASSERT_TRUE(PhantomOfB().data());
    EXPECT_NEAR(PhantomOfB().data()->position.x, 4.0f, 1e-4f);
    EXPECT_EQ(b_->phantoms().phantoms.count(*own), 1u) << "each side sees the other";

    // With this flag the player's own entry in the list is no longer skipped.
    a_->phantoms().debugCreateSelfClone = true;
    ASSERT_TRUE(StepUntil([&] { return a_->PhantomOf(*own) != nullptr; })) << "unless asked for a clone";
}

TEST_F(HubPhantomsTest, APhantomGlidesAFixedShareOfTheWayEachFrameAndStandingReadsTopSpeed) {
    z_NetworkPlayerPhantom& phantom = PhantomOfB();
    const engine::Vector3 target = phantom.data()->position.ToVector3();
    // Each frame covers a tenth of the remaining way: 10 becomes 9, then 8.1. Only A is stepped,
    // so exactly one glide lies between the checks, and B stands still, so the target stays put.
    phantom.transform().SetPosition(target + engine::Vector3{10.0f, 0.0f, 0.0f});
    a_->app().Step();
    EXPECT_NEAR(engine::Magnitude(phantom.transform().position() - target), 9.0f, 1e-3f);
    a_->app().Step();
    EXPECT_NEAR(engine::Magnitude(phantom.transform().position() - target), 8.1f, 1e-3f);

    // Standing on the target leaves no way to cover, so a Move of 3 cannot come from real
    // movement.
    phantom.transform().SetPosition(target);
    StepFrames(5);
    const auto* animator = phantom.GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->GetFloat("Move"), 3.0f) << "the walk never falls below the top speed";
    EXPECT_FALSE(animator->GetBool("Swiming")) << "at height 2";
}

TEST_F(HubPhantomsTest, BelowSwimmingHeightNoEatingTriggerFiresButTheNextOneIsScheduled) {
    z_NetworkPlayerPhantom& phantom = PhantomOfB();
    auto* driver = phantom.GetComponent<z_NetworkPlayerPhantomAnimator>();
    ASSERT_NE(driver, nullptr);
    // Both ends of the range are equal, so the wait is 0.05 seconds and not a random one, short
    // enough to run out within the ten frames below.
    driver->eatingAnimationTimeout = {0.05f, 0.05f};
    driver->SetEnabled(false);
    driver->SetEnabled(true);  // scheduled anew with the short wait
    b_->body().transform().SetPosition({4.0f, 0.5f, 0.0f});
    // The phantom sinks by gliding and not at once: from 2 towards 0.5 the gap of 1.5 shrinks by a
    // tenth a frame, and falls under 0.5 at the eleventh.
    ASSERT_TRUE(StepUntil([&] { return phantom.transform().position().y < 1.0f; }));
    // Read only after the phantom has sunk, so a later time can only come from scheduling done
    // while it swims.
    const float scheduled = driver->nextEatingTime();
    StepFrames(10);
    EXPECT_GT(driver->nextEatingTime(), scheduled);
    const auto* animator = phantom.GetComponentInChildren<engine::Animator>(true);
    EXPECT_TRUE(animator->GetBool("Swiming"));
    for (const std::string& trigger : driver->eatingAnimation)
        EXPECT_FALSE(animator->GetBool(trigger)) << trigger;
}

TEST_F(HubPhantomsTest, ALookComesAtOnceWhenItChangesAndIsAskedForAgainByANewPhantom) {
    // The first item exists and the second does not; the model must still appear, with only a
    // warning for the missing one.
    SendLookOfB(false, {{0, 0, "FF0000FF"}, {99, 0, "00FF00FF"}});
    ASSERT_TRUE(StepUntil([&] { return PhantomOfB().currentModel() != nullptr; })) << a_->Log();
    EXPECT_EQ(PhantomOfB().currentModel()->sexPlayerType, ::SexPlayerType::Male);
    EXPECT_TRUE(a_->Logged("has no look item (99, 0)", engine::LogLevel::Warning))
        << "a missing item is skipped";

    // A phantom made anew asks for the stored look three seconds after it appeared.
    a_->phantoms().RemoveAll();
    // B is still in the server's list, so a phantom for it comes back without B doing anything.
    ASSERT_TRUE(StepUntil([&] { return a_->PhantomOf(bId_) != nullptr; }));
    const float madeAt = a_->app().time().time();
    z_NetworkPlayerPhantom& phantom = PhantomOfB();
    EXPECT_TRUE(phantom.customizationRequested);
    EXPECT_EQ(phantom.currentModel(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return phantom.currentModel() != nullptr; })) << a_->Log();
    // madeAt may be read up to a frame after the phantom appeared, so the measured wait may fall a
    // thirtieth of a second short of three.
    EXPECT_GE(a_->app().time().time() - madeAt, 3.0f - 1.0f / 30.0f);
    CustomizationPlayer* male = phantom.currentModel();
    EXPECT_EQ(male->sexPlayerType, ::SexPlayerType::Male);
    // This reference does not keep the model alive; it turns false once the model is destroyed,
    // which is checked below.
    const engine::Ref<CustomizationPlayer> old(*male);

    SendLookOfB(true);
    // The null check keeps a moment without any model from passing as the new one.
    ASSERT_TRUE(StepUntil([&] { return phantom.currentModel() && phantom.currentModel() != old.get(); }));
    EXPECT_EQ(phantom.currentModel()->sexPlayerType, ::SexPlayerType::Female);
    EXPECT_TRUE(phantom.isWoman());
    // Gives the replaced model's destruction time to finish.
    StepFrames(2);
    EXPECT_FALSE(old) << "the male model is gone";

    const engine::Ref<CustomizationPlayer> female(*phantom.currentModel());
    SendLookOfB(true, {{0, 0, "0000FFFF"}});
    // Nothing visible is due to change here, so there is no condition to wait for, only time for
    // the look to arrive.
    StepFrames(10);
    EXPECT_EQ(phantom.currentModel(), female.get()) << "a look of the same sex keeps the model";
}

TEST_F(HubPhantomsTest, APlayerGoneFromTheListLosesItsPhantomWithinTheCleanUpTime) {
    // B leaves from its own side, so A can learn of it only through the server.
    b_->network().Disconnect();
    ASSERT_TRUE(StepUntil([&] { return a_->PhantomOf(bId_) == nullptr; }));
    a_->app();
    EXPECT_TRUE(a_->phantoms().phantoms.empty());
}

}  // namespace
}  // namespace network_test
