// The dressed player's body in the booted game's window: shown in third person with the worn items,
// redrawn when the look changes, hidden in first person.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/window/FrontEnd.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/weapons/Hook.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"

namespace {

// The tests' limits on differing pixels are absolute counts, so they have to be checked again if
// this size changes.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// A new survival raft without the tutorial, drawn into a small hidden window on SDL's offscreen
// driver.
class BootedLookWindowTest : public booted_window::HiddenWindowGameTest {
protected:
    BootedLookWindowTest() : HiddenWindowGameTest(kWidth, kHeight) {}
    void SetUp() override {
        HiddenWindowGameTest::SetUp();
        // Each early return keeps a failed step from running into the next, since a fatal
        // assertion leaves only its own function.
        if (HasFatalFailure()) return;
        // Set before PlayNewGame so that the value is in place when the game starts.
        RemoteConfig::SetVariables({{"skipCutscene", "1"}});  // its events wait for a player in a window
        PlayNewGame();
        if (HasFatalFailure()) return;
        ContinueWithoutTutorial();
        // Body() and the looks read from it depend on this data, so no test begins before it is
        // loaded.
        ASSERT_TRUE(
            StepUntil([] { return Player::Instance() && Player::Instance()->isLoadedCustomizationData; }));
    }

    static Player& LocalPlayer() { return *Player::Instance(); }
    // Looked up afresh on each call, with no null check, so it may be used only once SetUp has
    // seen the player loaded.
    static CustomizationPlayer& Body() { return *LocalPlayer().CurrentCustomizationPlayer(); }

    // The pixels around where a bone of the body shows on the screen.
    static std::vector<engine::Color32> Around(const engine::PixelBlock& screen, const std::string& bone,
                                               const engine::Vector3& offset = engine::Vector3(0.0f)) {
        // Find takes a path from the body, and the head hangs below the spine, so "Head" becomes
        // "Spine/Head" while "Spine" is used as given.
        const engine::Transform* found = Body().transform().Find(bone == "Head" ? "Spine/Head" : bone);
        const engine::Camera* camera = engine::Camera::main();
        // A missing bone or camera gives an empty patch instead of a crash. Tests should assert
        // that a patch they compare with is not empty.
        if (!found || !camera) return {};
        // The offset is added to the bone's position in the world before it is projected: {0,
        // -0.02, 0} samples slightly below the bone.
        return booted_window::PatchAround(screen, *camera, found->position() + offset, 2);
    }

    // The look chosen as the customization screen hands it back: `worn` in its category.
    static void Choose(const std::string& worn, const engine::Color& color, const engine::Color& skin,
                       CategoryTypeUI category = CategoryTypeUI::Tops) {
        CustomizationPlayer& body = Body();
        // Read before the loop edits the views. The new choice itself is written only into the
        // skins' selectionState and selectedColor.
        SelectedIndexes look = body.GetSelectedIndexes();
        for (const auto& view : body.categoryViews) {
            // Other categories are left alone, so the rest of the outfit stays as it was.
            if (view->categoryTypeUI != category) continue;
            for (size_t index = 0; index < view->skins.size(); ++index) {
                const bool wearing = view->ItemAt(index)->id == worn;
                // Each skin in the category is set, not just the chosen one, so the old choice is
                // cleared: choosing MaleTop2 over MaleTop1 leaves Top1 at None and Top2 at
                // Selected. An id that matches nothing leaves the category with no selection.
                view->skins[index]->selectionState =
                    wearing ? SelectionState::Selected : SelectionState::None;
                if (wearing) view->skins[index]->selectedColor = color;
            }
        }
        LocalPlayer().OnBackCustomization(body.sexPlayerType, body.playerName, skin, look.skinModels,
                                          look.skinColorModels);
    }
};

TEST_F(BootedLookWindowTest, TheThirdPersonBodyShowsItsLookChangesWithItAndFirstPersonHidesIt) {
    // ChangeCamera switches between the two views: this call goes to third person, and the one
    // near the end of the test goes back.
    LocalPlayer().cameraControll->ChangeCamera();
    // Thirty frames are drawn after a camera change and only three after a change of look, so the
    // view has time to settle before pixels are sampled.
    const engine::PixelBlock dressed = Frames(30);
    ASSERT_EQ(LocalPlayer().cameraControll->cameraViewType, CameraViewType::TPS);
    const auto worn = Body().GetSelectedSkinModels();
    for (const char* id : {"Hair1", "Top1", "Trousers1"})
        EXPECT_TRUE(worn.contains((Body().sexPlayerType == SexPlayerType::Male ? "Male" : "Female") +
                                  std::string(id)))
            << id;
    for (const engine::SkinnedMeshRenderer* renderer :
         Body().GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        EXPECT_TRUE(renderer->isActiveAndEnabled()) << renderer->gameObject().name();
    // These two patches are the baseline for all later comparisons, including the skin colour one,
    // so the camera must not be changed in between.
    const auto torso = Around(dressed, "Spine");
    const auto head = Around(dressed, "Head", {0.0f, -0.02f, 0.0f});
    ASSERT_FALSE(torso.empty()) << "the torso is on the screen";

    Choose(Body().sexPlayerType == SexPlayerType::Male ? "MaleTop2" : "FemaleTop2", engine::color::red,
           engine::color::white);
    const engine::PixelBlock otherTop = Frames(3);
    EXPECT_GT(booted_window::Differing(torso, Around(otherTop, "Spine")), 12)
        << "another top in red changes the torso";
    // A few pixels may differ, up to 3, so that small changes in drawing do not fail a head that
    // was left alone.
    EXPECT_LE(booted_window::Differing(head, Around(otherTop, "Head", {0.0f, -0.02f, 0.0f})), 3)
        << "the head stays";

    // Top and colour are the same as in the last choice and only the skin colour is new, so a
    // change on the head comes from the skin. The 8 pixels asked for lie well above the 3 allowed
    // when the head should stay.
    Choose(Body().sexPlayerType == SexPlayerType::Male ? "MaleTop2" : "FemaleTop2", engine::color::red,
           {0.3f, 0.2f, 0.1f, 1.0f});
    const engine::PixelBlock darker = Frames(3);
    EXPECT_GE(booted_window::Differing(head, Around(darker, "Head", {0.0f, -0.02f, 0.0f})), 8)
        << "a skin colour shows on the head";

    LocalPlayer().cameraControll->ChangeCamera();
    Frames(30);
    EXPECT_EQ(LocalPlayer().cameraControll->cameraViewType, CameraViewType::FPS);
    for (const engine::SkinnedMeshRenderer* renderer :
         Body().GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        EXPECT_FALSE(renderer->isActiveAndEnabled()) << renderer->gameObject().name() << " in first person";
}

TEST_F(BootedLookWindowTest, AWornHookSkinShowsItsOwnModelOnTheHookInHand) {
    Hook& hook = *LocalPlayer().hook;
    // Both models are children of the hook all the time; a skin only switches which one is active,
    // so these pointers serve for the whole test.
    engine::Transform* plain = hook.transform().Find("HookModel");
    engine::Transform* spider = hook.transform().Find("HookSpiderModel");
    ASSERT_TRUE(plain && spider);
    const auto hookInHand = [&] { return hook.gameObject().activeInHierarchy(); };
    // Fatal, because with the hook put away the picture could not show a change of model.
    ASSERT_TRUE(hookInHand()) << "a new raft starts with the hook in hand";
    const engine::PixelBlock before = Frames(3);
    EXPECT_TRUE(plain->gameObject().activeSelf());
    EXPECT_FALSE(spider->gameObject().activeSelf());

    // The category has to be named here: by default Choose goes through the tops.
    Choose("Hook_Spider", engine::color::white, engine::color::white, CategoryTypeUI::WeaponsHook);
    const engine::PixelBlock after = Frames(3);
    EXPECT_FALSE(plain->gameObject().activeSelf()) << "the plain hook gives way";
    EXPECT_TRUE(spider->gameObject().activeSelf()) << "the skin's own model shows";
    int changed = 0;
    // The whole picture is compared, not a patch. A pixel counts when it is not within 30 of its
    // old colour, and more than 50 of the 400 x 300 = 120000 must do so. Both sizes bound the
    // index, so pictures of unequal size are not read past their end.
    for (size_t i = 0; i < before.pixels.size() && i < after.pixels.size(); ++i)
        if (!booted_window::Near(before.pixels[i], after.pixels[i], 30)) ++changed;
    EXPECT_GT(changed, 50) << "the hook in hand looks different";

    // Going back to the default checks that the switch works both ways and that the skin's model
    // does not stay on beside the plain one.
    Choose("Hook_Default", engine::color::white, engine::color::white, CategoryTypeUI::WeaponsHook);
    Frames(3);
    EXPECT_TRUE(plain->gameObject().activeSelf()) << "taking the skin off brings the plain hook back";
    EXPECT_FALSE(spider->gameObject().activeSelf());
}

}  // namespace
