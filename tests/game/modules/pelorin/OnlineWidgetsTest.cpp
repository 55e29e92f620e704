/*
 * Drives the online widgets on real UI objects: the picture loader against a fake HTTP backend,
 * the status components through the client's isOnline value, and the text cycle through stepped
 * game time. The widgets are added to inactive objects, wired, and only then enabled, because they
 * do their first work on enabling. Downloads take real time, so the loader tests wait with Settle
 * before they look at a result. The status tests need no step, since a changed value shows at
 * once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/online/ui_ImageLoader.hpp"
#include "game/ui/online/ui_OnlineStatusChanged.hpp"
#include "game/ui/online/ui_OnlineStatusIndicator.hpp"
#include "game/ui/online/ui_TextChangeAnimation.hpp"
#include "tests/game/modules/pelorin/AccountWindowsFixture.hpp"

namespace pelorin_test {
namespace {

// Loaders against the fake backend's pictures, with no picture host named, so each address is
// fetched as it stands.
class ImageLoaderTest : public PelorinTest {
protected:
    ImageLoaderTest() {
        engine::NamedImages::RegisterTexture("Empty", std::make_shared<engine::Texture2D>(1, 1));
    }

    // A loader on an object, inactive until the test enables it.
    ui_ImageLoader& MakeLoader(bool active = true) {
        engine::SceneObject& object = engine::ui::CreateUiObject("Loader");
        // Inactive before the loader is added, so that its first enabling finds the image and the
        // placeholder's name already in place.
        object.SetActive(false);
        engine::ui::RectOf(object).SetSizeDelta({64.0f, 64.0f});
        auto& image = object.AddComponent<engine::ui::RawImage>();
        ui_ImageLoader& loader = object.AddComponent<ui_ImageLoader>();
        loader.image = engine::Ref<engine::ui::RawImage>(image);
        loader.emptyTexture = "Empty";
        object.SetActive(active);
        return loader;
    }

    // Steps the app until the loader is idle, or gives up after ten real seconds and answers
    // false. The sleep leaves the request time to run between frames. True means only that nothing
    // is in progress: a failed, refused or never started fetch settles too, so callers also check
    // `downloaded` or Fetches.
    bool Settle(const ui_ImageLoader& loader) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        app().Step();
        while (loader.downloadInProgress && std::chrono::steady_clock::now() < giveUp) {
            app().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !loader.downloadInProgress;
    }

    // Counts the requests that reached the backend for this picture, failed ones included, so a
    // repeated fetch shows even when the picture on screen stays the same.
    size_t Fetches(const std::string& name) const { return backend.SeenAt("/pictures/" + name).size(); }

    FakeBackend backend;
};

TEST_F(ImageLoaderTest, TheAddressAlreadySetIsNotFetchedAgainAfterASuccessOrAFailure) {
    ui_ImageLoader& loader = MakeLoader();
    EXPECT_EQ(loader.image->textureName(), "Empty");
    loader.SetUrl(backend.PictureUrl("missing"));
    ASSERT_TRUE(Settle(loader));
    EXPECT_FALSE(loader.downloaded);
    EXPECT_EQ(loader.image->textureName(), "Empty") << "a failure keeps what was shown";
    EXPECT_EQ(Errors(), 1);
    // The failed address is remembered like a loaded one: setting it again sends nothing, and the
    // count for "missing" stays at one.
    loader.SetUrl(backend.PictureUrl("missing"));
    ASSERT_TRUE(Settle(loader));
    EXPECT_EQ(Fetches("missing"), 1u);

    loader.SetUrl(backend.PictureUrl("sea"));
    ASSERT_TRUE(Settle(loader));
    ASSERT_TRUE(loader.downloaded);
    EXPECT_EQ(loader.image->textureName(), loader.downloadedTextureName());
    ASSERT_TRUE(engine::NamedImages::FindTexture(loader.downloadedTextureName()));
    // The placeholder is one pixel wide, so a width of four proves that the name leads to the
    // fetched picture.
    EXPECT_EQ(engine::NamedImages::FindTexture(loader.downloadedTextureName())->width(), 4);
    loader.SetUrl(backend.PictureUrl("sea"));
    loader.SetUrl("");
    ASSERT_TRUE(Settle(loader));
    EXPECT_EQ(Fetches("sea"), 1u);
    EXPECT_TRUE(loader.downloaded);
}

TEST_F(ImageLoaderTest, AnAddressSetWhileInactiveIsFetchedOnEnablingUnlessAFinishedLoaderKeepsItsPicture) {
    ui_ImageLoader& loader = MakeLoader(false);
    loader.SetUrl(backend.PictureUrl("sea"));
    app().Step(3);
    EXPECT_EQ(Fetches("sea"), 0u) << "only stored";
    loader.gameObject().SetActive(true);
    ASSERT_TRUE(Settle(loader));
    EXPECT_EQ(Fetches("sea"), 1u);
    EXPECT_TRUE(loader.downloaded);
    // Disabling drops the texture from the named images as well as from the view, so enabling must
    // fetch the same address a second time.
    loader.gameObject().SetActive(false);
    EXPECT_FALSE(loader.downloaded) << "unloaded when disabled";
    EXPECT_EQ(loader.image->textureName(), "Empty");
    EXPECT_FALSE(engine::NamedImages::FindTexture(loader.downloadedTextureName()));
    loader.gameObject().SetActive(true);
    ASSERT_TRUE(Settle(loader));
    EXPECT_EQ(Fetches("sea"), 2u) << "fetched again";

    // With unloading off, `downloaded` survives the disabling. Enabling looks at that flag and not
    // at the address, so "second", set in between, is stored but not fetched.
    ui_ImageLoader& keeping = MakeLoader(false);
    keeping.unloadWhenDisabled = false;
    keeping.SetUrl(backend.PictureUrl("first"));
    keeping.gameObject().SetActive(true);
    ASSERT_TRUE(Settle(keeping));
    ASSERT_TRUE(keeping.downloaded);
    keeping.gameObject().SetActive(false);
    keeping.SetUrl(backend.PictureUrl("second"));
    keeping.gameObject().SetActive(true);
    ASSERT_TRUE(Settle(keeping));
    EXPECT_EQ(Fetches("second"), 0u) << "still counts as downloaded";
}

TEST_F(ImageLoaderTest, OnlyWebAddressesAreFetched) {
    ui_ImageLoader& loader = MakeLoader();
    // The addresses differ from one another, so none is passed over as already set, and each adds
    // one error: three in all. The last is a path the backend would serve, refused here because it
    // names no scheme and host.
    for (const std::string address : {"file:///etc/passwd", "ftp://host/picture", "/pictures/sea"}) {
        loader.SetUrl(address);
        ASSERT_TRUE(Settle(loader));
        EXPECT_FALSE(loader.downloaded) << address;
        EXPECT_EQ(loader.image->textureName(), "Empty");
    }
    EXPECT_EQ(Errors(), 3);
    EXPECT_TRUE(backend.Seen().empty());
}

using OnlineStatusTest = PelorinTest;

TEST_F(OnlineStatusTest, OfflineAtEnablingEveryControlIsOffAndOnlyTheOfflineObjectsShow) {
    Pelorin::z_Pelorin& client = MakeClient("");
    engine::SceneObject& host = engine::ui::CreateUiObject("Status");
    host.SetActive(false);
    auto& button =
        engine::ui::CreateUiObject("Button", &engine::ui::RectOf(host)).AddComponent<engine::ui::Button>();
    auto& group = engine::ui::CreateUiObject("Group", &engine::ui::RectOf(host))
                      .AddComponent<engine::ui::CanvasGroup>();
    engine::SceneObject& onlineOnly = engine::ui::CreateUiObject("OnlineOnly", &engine::ui::RectOf(host));
    engine::SceneObject& offlineOnly = engine::ui::CreateUiObject("OfflineOnly", &engine::ui::RectOf(host));
    // Starts opposite to what offline asks for, so the first check passes only if enabling the
    // host really applied the state.
    offlineOnly.SetActive(false);
    auto& status = host.AddComponent<ui_OnlineStatusChanged>();
    status.interactables = {engine::Ref<engine::ui::Selectable>(button)};
    status.canvasGroups = {engine::Ref<engine::ui::CanvasGroup>(group)};
    status.gameObjectToEnable = {engine::Ref<engine::SceneObject>(onlineOnly)};
    status.gameObjectToDisable = {engine::Ref<engine::SceneObject>(offlineOnly)};
    // Both components drive the same two objects and must agree on them; the button and the group
    // are moved by `status` alone.
    auto& indicator = host.AddComponent<ui_OnlineStatusIndicator>();
    indicator.onlineIndicator = engine::Ref<engine::SceneObject>(onlineOnly);
    indicator.offlineIndicator = engine::Ref<engine::SceneObject>(offlineOnly);

    const auto expectShown = [&](bool online) {
        EXPECT_EQ(button.interactable(), online);
        EXPECT_EQ(group.interactable(), online);
        EXPECT_EQ(onlineOnly.activeSelf(), online);
        EXPECT_EQ(offlineOnly.activeSelf(), !online);
    };
    host.SetActive(true);
    expectShown(false);  // before any change event
    client.isOnline.SetValue(true);
    expectShown(true);
    client.isOnline.SetValue(false);
    expectShown(false);
    // Disabled while offline, so a component still listening would switch the button on with the
    // next change.
    host.SetActive(false);
    client.isOnline.SetValue(true);
    EXPECT_FALSE(button.interactable()) << "no longer following once disabled";
}

TEST_F(OnlineStatusTest, ATextCycleOfOneEntryWaitsItsDelayBetweenUpdatesAndAnEmptyOneStops) {
    engine::SceneObject& object = engine::ui::CreateUiObject("Dots");
    object.SetActive(false);
    auto& text = object.AddComponent<engine::ui::Text>();
    auto& cycle = object.AddComponent<ui_TextChangeAnimation>();
    cycle.textMesh = engine::Ref<engine::ui::Text>(text);
    cycle.texts = {"Syncing"};
    object.SetActive(true);
    app().Step();
    EXPECT_EQ(text.text(), "Syncing");
    // The only entry follows itself, so an update could not be seen. Overwriting the text by hand
    // makes the next one visible: still "changed" after 0.3 seconds, back to "Syncing" after 0.6,
    // which puts the default delay between the two.
    text.SetText("changed");
    app().StepSeconds(0.3f);
    EXPECT_EQ(text.text(), "changed") << "waits its delay";
    app().StepSeconds(0.3f);
    EXPECT_EQ(text.text(), "Syncing");

    engine::SceneObject& empty = engine::ui::CreateUiObject("Empty");
    empty.SetActive(false);
    auto& none = empty.AddComponent<ui_TextChangeAnimation>();
    none.textMesh = engine::Ref<engine::ui::Text>(empty.AddComponent<engine::ui::Text>());
    empty.SetActive(true);
    app().Step(3);
    EXPECT_EQ(none.textMesh->text(), "");
    // With no texts to show, the routine has to end by itself and not go on looping for as long as
    // the object is enabled.
    EXPECT_EQ(none.RunningRoutineCount(), 0u);
}

}  // namespace
}  // namespace pelorin_test
