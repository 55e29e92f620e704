/*
 * Plays a whole account session against a real backend process: a new avatar set from the pause,
 * then a switch to a newly created account. Windows are driven through their own buttons, and the
 * test steps the app until each result shows. The first half leaves behind changed settings and a
 * known player id, which the second half uses to prove that the new account starts in its own
 * folder with defaults. The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BootedOnline.hpp"
#include "content/scenes/KeptObjects.hpp"
#include "engine/core/GalleryPicker.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/modules/pelorin/profile/z_ProfileService.hpp"
#include "game/modules/pelorin/windows/ui_AccountToLogin.hpp"
#include "game/modules/pelorin/windows/ui_ChangePlayerAvatarWindow.hpp"
#include "game/modules/pelorin/windows/ui_ConfirmWindow.hpp"
#include "game/modules/pelorin/windows/ui_PlayerMenuWindow.hpp"
#include "game/modules/pelorin/windows/ui_PlayerProfileViews.hpp"
#include "game/modules/pelorin/windows/ui_PlayerProfileWidget.hpp"
#include "game/modules/pelorin/windows/ui_SelectLoginAccountWindow.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"

namespace {

using Pelorin::ui_ChangePlayerAvatarWindow;
using Pelorin::ui_PlayerMenuWindow;
using Pelorin::ui_PlayerProfileWidget;
using Pelorin::Auth::ui_AccountToLogin;
using Pelorin::Auth::ui_SelectLoginAccountWindow;
using Torvane::GameManager;
using Torvane::GameState;

// Adds to the online fixture the way from the main menu to the player menu, a picture for the
// gallery, and a looser request count that accepts a bare path prefix.
class BootedAccountWindowsTest : public booted_online::BootedOnlineTest {
protected:
    // The pause window over a new game, with the profile widget's menu opened by a tap.
    engine::Ref<ui_PlayerMenuWindow> OpenPlayerMenuInThePause() {
        BaseUIManager::Instance()->MainMenuWindow->Button_PlayGame();
        EXPECT_TRUE(StepUntil([] {
            return GameManager::Instance() && GameManager::Instance()->gameState() == GameState::InGame;
        }));
        // One more frame passes after play begins before the check that no profile widget is open.
        app().Step();
        EXPECT_FALSE(ui_WindowManager::Instance()->GetLastOpenedWindow<ui_PlayerProfileWidget>())
            << "none in play";
        GameManager::Instance()->PauseGame();
        const engine::Ref<ui_PlayerProfileWidget> widget = WaitForWindow<ui_PlayerProfileWidget>();
        // Returns an empty reference when the widget does not appear; the caller has to check the
        // result.
        if (!widget) return {};
        widget->openMenuButton->onClick().Raise();
        return WaitForWindow<ui_PlayerMenuWindow>();
    }

    // Writes a single-colour 800 by 600 picture as a real PNG, so the avatar flow reads and
    // decodes a proper file.
    static std::string WritePng(const std::filesystem::path& path) {
        engine::Texture2D picture(800, 600, engine::TextureFormat::RGBA32, false);
        picture.Fill({30, 90, 200, 255});
        const std::vector<uint8_t> png = engine::EncodeToPNG(picture);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path.string();
    }

    // Request lines of the backend whose method and path start with `prefix`.
    int RequestsStartingWith(const std::string& prefix) const {
        std::istringstream lines(backend_.Output());
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(prefix)) ++count;
        return count;
    }
};

TEST_F(BootedAccountWindowsTest, ThePauseLeadsToANewAvatarAndAChangeToANewAccountBootsItsOwnFolder) {
    ASSERT_FALSE(backend_.url().empty()) << backend_.Output();
    const std::filesystem::path device = data_.path() / "device";
    Boot(device);
    ASSERT_TRUE(Client().isOnline.Value());
    // An unusual volume saved for the first account; the second account must not show it at the
    // end.
    SettingsGameManager::Instance()->model().Volume = 0.123f;
    SettingsGameManager::Instance()->Save();

    engine::Ref<ui_PlayerMenuWindow> menu = OpenPlayerMenuInThePause();
    ASSERT_TRUE(menu);
    const std::string picked = WritePng(data_.path() / "avatar.png");
    // Stands in for the device's picture picker and answers at once with the prepared file. The
    // path is copied into the handler because it stays installed after this statement.
    engine::Gallery().pickImage = [picked](const std::string&, const std::string&,
                                           const engine::GalleryPicker::ImagePicked& done) {
        done(picked, {});
    };
    menu->changeAvatarButton->onClick().Raise();
    const engine::Ref<ui_ChangePlayerAvatarWindow> avatar = WaitForWindow<ui_ChangePlayerAvatarWindow>();
    ASSERT_TRUE(avatar);
    avatar->selectButton->onClick().Raise();
    // Save becomes clickable only some frames after the pick, so the test waits for the button
    // instead of pressing it blindly.
    ASSERT_TRUE(StepUntil([&] { return avatar->saveButton->interactable(); }));
    avatar->saveButton->onClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return avatar->messageText->text() == "Avatar updated"; }))
        << avatar->messageText->text();
    // A missing address becomes an empty string, which fails the prefix check below instead of
    // reading an empty optional.
    const std::string avatarUrl = Client().profile->playerProfile().avatarUrl.value_or("");
    ASSERT_TRUE(avatarUrl.starts_with(backend_.url() + "/image/")) << avatarUrl;

    const engine::Ref<ui_PlayerProfileWidget> widget =
        ui_WindowManager::Instance()->GetLastOpenedWindow<ui_PlayerProfileWidget>();
    ASSERT_TRUE(widget);
    const ui_ImageLoader& shown = *widget->GetComponent<Pelorin::ui_PlayerAvatar>()->imageLoader;
    // The picture arrives over the network, so the texture names can be compared only after the
    // download is done.
    ASSERT_TRUE(StepUntil([&] { return shown.downloaded; }));
    EXPECT_EQ(shown.url, avatarUrl);
    // Equal names show that the downloaded picture is the one on display, not a placeholder.
    EXPECT_EQ(shown.image->textureName(), shown.downloadedTextureName());
    EXPECT_GE(RequestsStartingWith("GET /image/unsafe/"), 1) << "through the image host";

    // A new offline account, chosen in the selection window.
    const std::string first = Account().playerId;
    // Both windows are closed and a frame passes, so that the menu found below is one opened by
    // the new tap.
    avatar->Close();
    menu->Close();
    app().Step();
    widget->openMenuButton->onClick().Raise();
    menu = WaitForWindow<ui_PlayerMenuWindow>();
    ASSERT_TRUE(menu);
    menu->changeAccount->onClick().Raise();
    const engine::Ref<ui_SelectLoginAccountWindow> selection = WaitForWindow<ui_SelectLoginAccountWindow>();
    ASSERT_TRUE(selection);
    selection->createNewAccountBtn->onClick().Raise();
    const auto& rows = selection->content->transform().children();
    // The first account and the one just created, with the new one last.
    ASSERT_EQ(rows.size(), 2u);
    // The id the account has before it registers; the wait below uses it to notice the
    // replacement.
    const std::string created = Client().auth->state->data->accounts.back().playerId;
    rows.back()->gameObject().GetComponent<ui_AccountToLogin>()->selectBtn->onClick().Raise();
    engine::Ref<ui_ConfirmWindow> confirm;
    // The window is looked up again on every frame, because it may not exist yet and its button is
    // not clickable straight away.
    ASSERT_TRUE(StepUntil([&] {
        confirm = ui_WindowManager::Instance()->GetLastOpenedWindow<ui_ConfirmWindow>();
        return confirm && confirm->yesButton.button->interactable();
    }));
    confirm->yesButton.button->onClick().Raise();
    ClosePopup("Account changed");
    // The switch is over only when the id is neither the first account's nor the temporary one and
    // the main menu is open. BaseUIManager is tested for null because the scene is being loaded
    // again meanwhile.
    ASSERT_TRUE(StepUntil([&] {
        return Client().isInitialized && Account().playerId != created && Account().playerId != first &&
               BaseUIManager::Instance() && IsOpen(BaseUIManager::Instance()->MainMenuWindow);
    })) << "the boot scene loads again and the new account registers";

    EXPECT_TRUE(Client().isOnline.Value());
    // The folder follows the registered id, so it is checked only after the registration above.
    EXPECT_EQ(z_FileSystemManager::Instance()->playerFolderName, "player_" + Account().playerId);
    // Compared with a default-built settings object rather than a number, so 0.123 leaking over
    // from the first account would show.
    EXPECT_EQ(SettingsGameManager::Instance()->model().Volume, z_GameSettingsData().Volume)
        << "fresh settings";
    std::map<std::string, int> kept;
    for (engine::SceneObject* root : app().scenes().persistentScene().GetRootGameObjects())
        if (const auto* marker = root->GetComponent<content::KeptObjectKey>()) ++kept[marker->key];
    // The account change loads the boot scene again, which must not leave second copies of the
    // kept objects.
    for (const auto& [key, count] : kept) EXPECT_EQ(count, 1) << key << " is not doubled";
    const engine::Ref<ui_PlayerProfileWidget> menuWidget = WaitForWindow<ui_PlayerProfileWidget>();
    ASSERT_TRUE(menuWidget) << "the main menu shows the new account's widget";
    EXPECT_EQ(menuWidget->GetComponent<Pelorin::ui_PlayerName>()->label->text(),
              Client().profile->playerProfile().name.value_or(""));
    EXPECT_EQ(ErrorLines(), "");
    EXPECT_TRUE(backend_.Stop());
}

}  // namespace
