/*
 * Opens the avatar window and the account selection window of a signed-in client and works them as
 * a player would, by raising the click events of their buttons. Work that a click starts goes on
 * over later frames, so a test steps the app until a button, a text or a log line shows that it
 * has ended. Outcomes are then read from the widgets, the account data, the log and the requests
 * the fake backend recorded. The selection tests share one window and one pending answer, both
 * made in the fixture's constructor. Their row pointers go stale when the list changes, so they
 * fetch the rows anew after each change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/GalleryPicker.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/windows/ui_AccountToLogin.hpp"
#include "game/modules/pelorin/windows/ui_ChangePlayerAvatarWindow.hpp"
#include "game/modules/pelorin/windows/ui_ConfirmWindow.hpp"
#include "game/modules/pelorin/windows/ui_SelectLoginAccountWindow.hpp"
#include "tests/game/modules/pelorin/AccountWindowsFixture.hpp"

namespace pelorin_test {
namespace {

using Pelorin::ui_ChangePlayerAvatarWindow;
using Pelorin::Auth::ui_AccountToLogin;
using Pelorin::Auth::ui_SelectLoginAccountWindow;
using Pelorin::Auth::z_LoginAccount;

using AvatarWindowTest = AccountWindowsTest;

// A picker that answers `path` at once, as the player choosing it would.
void ScriptPicker(std::optional<std::string> path) {
    // The path is captured by value because the stored function runs at a later click, after
    // ScriptPicker has returned. An empty optional stands for a player who cancels.
    engine::Gallery().pickImage = [path](const std::string&, const std::string&,
                                         const engine::GalleryPicker::ImagePicked& done) { done(path, {}); };
}

std::string WritePng(const std::filesystem::path& path, int width, int height) {
    engine::Texture2D picture(width, height, engine::TextureFormat::RGBA32, false);
    picture.Fill({10, 200, 30, 255});
    const std::vector<uint8_t> png = engine::EncodeToPNG(picture);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before its path is handed to the picker.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return path.string();
}

TEST_F(AvatarWindowTest, WithoutAPickerThePermissionIsDeniedAndSelectIsOff) {
    // Cleared before the window opens, because the checks read the state it has one frame after
    // opening, with no click in between.
    engine::Gallery().pickImage = nullptr;
    ui_ChangePlayerAvatarWindow& window = Open<ui_ChangePlayerAvatarWindow>();
    EXPECT_FALSE(window.selectButton->interactable());
    EXPECT_FALSE(window.saveButton->interactable());
    EXPECT_EQ(
        window.messageText->text(),
        "No permission. Please allow access to your images in the settings.\nLong tap on app icon -> App "
        "Info -> Permissions.");
}

TEST_F(AvatarWindowTest, APickedPngIsShownScaledAndSavedAsAJpegAvatar) {
    // The size makes the scaling visible: 1024 has to shrink to 512, a factor of 0.5, which takes
    // the height from 300 to 150 and keeps the proportions.
    const std::string path = WritePng(data_.path() / "picked.png", 1024, 300);
    ScriptPicker(path);
    ui_ChangePlayerAvatarWindow& window = Open<ui_ChangePlayerAvatarWindow>();
    EXPECT_TRUE(window.selectButton->interactable());
    EXPECT_EQ(window.messageText->text(), "Select an image from your gallery");

    window.selectButton->onClick().Raise();
    // The save button turning on is the sign that the picture is loaded. Reading the texture name
    // earlier could still find the former image.
    ASSERT_TRUE(Until([&] { return window.saveButton->interactable(); }));
    EXPECT_EQ(window.avatarImage->textureName(), window.pickedTextureName());
    const auto shown = engine::NamedImages::FindTexture(window.pickedTextureName());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 512) << "the larger side at most 512";
    EXPECT_EQ(shown->height(), 150);

    window.saveButton->onClick().Raise();
    // Read with no frame stepped since the click, so the notice has to be set within the click
    // itself and not when the upload ends.
    EXPECT_EQ(window.messageText->text(), "Uploading...");
    ASSERT_TRUE(Until([&] { return window.messageText->text() == "Avatar updated"; }));
    const std::vector<SeenRequest> uploads = backend.SeenAt("/upload/api/image");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads.front().fileName, "avatar.jpg");
    // This is the fixed address that the fake backend's upload route answers, so the profile holds
    // what the server sent back and not the local file path.
    EXPECT_EQ(Pelorin::CurrentProfile()->avatarUrl, "http://127.0.0.1/image/picture");
    EXPECT_EQ(Errors(), 0) << ErrorText();
}

TEST_F(AvatarWindowTest, AFileThatIsNoPictureIsRefusedWithItsPathLogged) {
    const std::filesystem::path notPicture = data_.path() / "notes.png";
    std::ofstream(notPicture) << "not a picture";
    // Three ways to fail: a text file with a picture's extension, a file that does not exist, and
    // a folder.
    for (const std::string& path :
         {notPicture.string(), (data_.path() / "absent.png").string(), data_.path().string()}) {
        ScriptPicker(path);
        ui_ChangePlayerAvatarWindow& window = Open<ui_ChangePlayerAvatarWindow>();
        const std::string before = window.avatarImage->textureName();
        window.selectButton->onClick().Raise();
        // The wait is on the log line because a refusal changes nothing in the window that could
        // be waited for.
        ASSERT_TRUE(Until([&] { return Lines("Failed to load texture from " + path) == 1; })) << path;
        EXPECT_FALSE(window.saveButton->interactable());
        EXPECT_EQ(window.avatarImage->textureName(), before) << "nothing changes";
        window.Close();
    }
    ScriptPicker(std::nullopt);
    ui_ChangePlayerAvatarWindow& cancelled = Open<ui_ChangePlayerAvatarWindow>();
    cancelled.selectButton->onClick().Raise();
    // A cancel leaves no trace to wait for, so a fixed few frames give a wrong reaction the chance
    // to show.
    app().Step(3);
    EXPECT_FALSE(cancelled.saveButton->interactable()) << "a cancel does nothing";
}

// The selection window over the current account and a nameless one, opened and awaited as the
// change flow does.
class AccountSelectionTest : public AccountWindowsTest {
protected:
    // The base fixture has signed in by the time this body runs, so the current account is already
    // in the list and the nameless one lands behind it. It has to be added before the window is
    // created for the rows to include it. The task from ShowAndWaitResult is kept, since the tests
    // look at whether and with what it completes.
    AccountSelectionTest() {
        z_LoginAccount nameless;
        nameless.playerId = "nameless-id";
        nameless.playerName = "";
        Auth().state->data->accounts.push_back(nameless);
        window = Manager().CreateWindow<ui_SelectLoginAccountWindow>();
        answer = window->ShowAndWaitResult();
        app().Step();
    }

    // Collects the live rows in display order. Children without a row component are skipped, and
    // so are rows already destroyed that are still listed under the content.
    std::vector<ui_AccountToLogin*> Rows() const {
        std::vector<ui_AccountToLogin*> rows;
        for (engine::Transform* child : window->content->transform().children())
            if (auto* row = child->gameObject().GetComponent<ui_AccountToLogin>(); row && !row->IsDestroyed())
                rows.push_back(row);
        return rows;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const ui_AccountToLogin* row : Rows()) names.push_back(row->playerNameText->text());
        return names;
    }

    // Answers the confirm window that the click opened once its buttons turn on.
    void Answer(bool yes) {
        // The reference turns false once the window is destroyed, which is how the wait after the
        // click knows that it has closed. A failed ASSERT here leaves only this helper, and the
        // calling test goes on.
        engine::Ref<ui_ConfirmWindow> confirm;
        ASSERT_TRUE(Until([&] {
            confirm = Manager().GetLastOpenedWindow<ui_ConfirmWindow>();
            return confirm && confirm->yesButton.button->interactable();
        }));
        (yes ? confirm->yesButton : confirm->noButton).button->onClick().Raise();
        ASSERT_TRUE(Until([&] { return !confirm; }));
        // Two more frames let the code that waited for the confirmation act on it before the
        // caller reads the rows.
        app().Step(2);
    }

    ui_SelectLoginAccountWindow* window = nullptr;
    // Stays incomplete while the player has not settled on an account; creating or deleting one
    // does not complete it.
    engine::Task<std::optional<z_LoginAccount>> answer;
};

TEST_F(AccountSelectionTest, TheCurrentAccountIsMarkedAndCannotBeChosenOrDeleted) {
    const std::string current = Account().playerId;
    ASSERT_EQ(Names(), (std::vector<std::string>{"Server Name", "nameless-id"}))
        << "a nameless one by its id";
    ui_AccountToLogin& first = *Rows().front();
    EXPECT_TRUE(first.accountStatus->activeSelf());
    EXPECT_FALSE(first.selectBtn->interactable());
    EXPECT_FALSE(first.deleteBtn->interactable());
    EXPECT_FALSE(Rows().back()->accountStatus->activeSelf());
    // The events are raised although both buttons are off, so the test also covers a click that
    // arrives anyway.
    first.selectBtn->onClick().Raise();
    first.deleteBtn->onClick().Raise();
    // Nothing is expected to happen, so there is no condition to wait for; the frames give a
    // confirm window time to appear if one were opened.
    app().Step(40);
    EXPECT_FALSE(Manager().GetLastOpenedWindow<ui_ConfirmWindow>()) << "no action";
    EXPECT_FALSE(answer.IsCompleted());
    EXPECT_EQ(Auth().state->data->accounts.size(), 2u);
    EXPECT_EQ(Account().playerId, current);
}

TEST_F(AccountSelectionTest, ANewAccountIsAppendedUnselectedAndADeletionNeedsAConfirm) {
    window->createNewAccountBtn->onClick().Raise();
    // The generated name is kept here because it identifies the new account in the checks after
    // the deletion.
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(names.back().starts_with("Player ")) << names.back();
    EXPECT_FALSE(Auth().state->data->accounts.back().active);
    EXPECT_FALSE(answer.IsCompleted()) << "not selected";

    const std::filesystem::path folder = GameFolder() / "player_nameless-id";
    // Made by hand so that the deletion has a folder to remove; without it the check for its
    // absence would pass whatever the deletion did.
    std::filesystem::create_directories(folder);
    Rows()[1]->deleteBtn->onClick().Raise();
    Answer(false);
    EXPECT_EQ(Names().size(), 3u) << "a cancel keeps it";
    Rows()[1]->deleteBtn->onClick().Raise();
    Answer(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Server Name", names.back()}));
    EXPECT_FALSE(std::filesystem::exists(folder)) << "its player folder goes with it";

    // Index 1 now means another account. The rows were current, nameless, new; with the nameless
    // one gone, the new one has moved up from index 2 to 1.
    Rows()[1]->selectBtn->onClick().Raise();
    Answer(true);
    ASSERT_TRUE(Run(answer));
    const std::optional<z_LoginAccount> chosen = answer.Result();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->playerName, names.back());
}

TEST_F(AccountWindowsTest, AChangeFlowClosedWithoutAChoiceChangesNothing) {
    const std::string current = Account().playerId;
    const engine::Task<> flow = Auth().StartChangeAccountFlow();
    engine::Ref<ui_SelectLoginAccountWindow> selection;
    ASSERT_TRUE(Until([&] {
        // The assignment keeps the found window for the click below, and the cast gives the wait
        // the bool it needs.
        return static_cast<bool>(selection = Manager().GetLastOpenedWindow<ui_SelectLoginAccountWindow>());
    }));
    selection->closeButtons.front()->onClick().Raise();
    // The flow waits on the selection window, so it can finish only after the close click above.
    ASSERT_TRUE(Run(flow));
    EXPECT_EQ(Account().playerId, current);
    EXPECT_TRUE(popups.empty()) << "no account-changed popup";
    EXPECT_EQ(Lines("Changing the account to " + current), 0);
}

}  // namespace
}  // namespace pelorin_test
