#pragma once

#include <string>

namespace engine {
class SceneObject;
}
namespace Pelorin {
class ui_PlayerProfileWidget;
class ui_PlayerMenuWindow;
class ui_ChangePlayerNameWindow;
class ui_ChangePlayerAvatarWindow;
class ui_RecoveryCodeWindow;
namespace Auth {
class ui_LoginWithRecoveryCodeWindow;
class ui_SelectLoginAccountWindow;
}  // namespace Auth
}  // namespace Pelorin

namespace content {

inline constexpr const char* kAccountRowTemplate = "AccountWindows/AccountToLogin";
// The picture shown while an avatar is not downloaded.
inline constexpr const char* kEmptyAvatarTexture = "AccountWindows/EmptyAvatar";

// The avatar and the name in the top left corner, all one button.
void LayOutProfileWidget(Pelorin::ui_PlayerProfileWidget& widget);
// The five account actions, one a row.
void LayOutPlayerMenu(Pelorin::ui_PlayerMenuWindow& window);
void LayOutChangeName(Pelorin::ui_ChangePlayerNameWindow& window);
void LayOutChangeAvatar(Pelorin::ui_ChangePlayerAvatarWindow& window);
void LayOutRecoveryCode(Pelorin::ui_RecoveryCodeWindow& window);
void LayOutLoginWithRecoveryCode(Pelorin::Auth::ui_LoginWithRecoveryCodeWindow& window);
void LayOutSelectLoginAccount(Pelorin::Auth::ui_SelectLoginAccountWindow& window);
// One row of the account list: avatar, name, the signed-in mark, select and delete.
void BuildAccountRow(engine::SceneObject& root);
// The confirm window's pictures of its confirming and refusing buttons.
inline constexpr const char* kPositiveButtonSprite = "ButtonGreen";
inline constexpr const char* kNegativeButtonSprite = "ButtonRed";
// The grey picture behind an avatar not downloaded yet and the confirm buttons' pictures, registered
// by their names.
void RegisterAccountPictures();

}  // namespace content
