/*
 * Lets the player pick a gallery image, previews it scaled down and uploads it as the new avatar.
 * A press on select runs Select, which awaits the picker and hands the path to ShowPicked; on
 * success the texture stays in picked_ and the save button turns on. Save works from that texture
 * alone: it encodes it, awaits the upload for a URL and then stores the URL in the profile. The
 * texture is also registered by name, which is how the image widget is pointed at it, and
 * OnDestroy withdraws that registration.
 */
#include "game/modules/pelorin/windows/ui_ChangePlayerAvatarWindow.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/GalleryPicker.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/ImageScaling.hpp"
#include "engine/render/Sprite.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/profile/z_ProfileService.hpp"
#include "game/modules/pelorin/upload/z_UploadService.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/modules/z_TaskExtension.hpp"

namespace Pelorin {
namespace {

// The bytes of a regular file of at most `limit` bytes; none for anything else.
std::optional<std::vector<uint8_t>> ReadSmallFile(const std::string& path, uintmax_t limit) {
    // The error_code overloads report a failed query instead of throwing, so a missing or
    // unreadable path ends as nullopt.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > limit) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The file may grow between the size query and the read, so the bytes actually read are
    // measured again.
    if (bytes.size() > limit) return std::nullopt;
    return bytes;
}

}  // namespace

std::string ui_ChangePlayerAvatarWindow::pickedTextureName() const {
    // The instance ID keeps two of these windows from registering their pictures under one name.
    return "PickedAvatar/" + std::to_string(GetInstanceID());
}

void ui_ChangePlayerAvatarWindow::Awake() {
    ui_Window::Awake();
    // The listeners hold a Ref that is tested at each press, so a press that arrives after the
    // window is gone does nothing.
    const engine::Ref<ui_ChangePlayerAvatarWindow> self(*this);
    if (selectButton)
        z_TaskExtension::AddAsyncListener(*selectButton,
                                          [self] { return self ? self->Select() : engine::CompletedTask(); });
    if (saveButton)
        z_TaskExtension::AddAsyncListener(*saveButton,
                                          [self] { return self ? self->Save() : engine::CompletedTask(); });
}

void ui_ChangePlayerAvatarWindow::OnEnable() {
    // Save turns off at every opening, even if picked_ still holds a picture from an earlier one;
    // only a new successful pick turns it on.
    if (saveButton) saveButton->SetInteractable(false);
    const bool denied = engine::Gallery().permission() == engine::GalleryPermission::Denied;
    if (selectButton) selectButton->SetInteractable(!denied);
    SetMessage(denied ? kNoPermissionText : kSelectText);
}

void ui_ChangePlayerAvatarWindow::OnDestroy() {
    // picked_ is set just before the name is registered, so without a successful pick there is
    // nothing to withdraw.
    if (picked_) engine::NamedImages::RegisterTexture(pickedTextureName(), nullptr);
}

void ui_ChangePlayerAvatarWindow::SetMessage(const std::string& text) {
    if (messageText) messageText->SetText(text);
}

engine::Task<> ui_ChangePlayerAvatarWindow::Select() {
    const engine::Ref<ui_ChangePlayerAvatarWindow> self(*this);
    const std::optional<std::string> path = co_await engine::PickImage("Select avatar", "image/*");
    // The window can be destroyed while the picker is open, so self is tested before any member is
    // used. No path means nothing was picked, and the earlier picture and button state stay.
    if (!self || !path) co_return;
    if (self->ShowPicked(*path) && self->saveButton) self->saveButton->SetInteractable(true);
}

bool ui_ChangePlayerAvatarWindow::ShowPicked(const std::string& path) {
    // Decoding goes into a separate texture, so a file that fails to load leaves picked_ and the
    // shown image untouched.
    auto texture = std::make_shared<engine::Texture2D>(0, 0, engine::TextureFormat::RGBA32, false);
    const std::optional<std::vector<uint8_t>> file = ReadSmallFile(path, kMaxFileBytes);
    if (!file || !engine::LoadImage(*texture, *file)) {
        engine::LogError("Failed to load texture from " + path, this);
        return false;
    }
    // Scaling comes before the texture is stored, so the preview and the later upload both use the
    // reduced picture.
    engine::ScaleDownToFit(*texture, maxSize);
    picked_ = std::move(texture);
    engine::NamedImages::RegisterTexture(pickedTextureName(), picked_);
    if (avatarImage) avatarImage->SetTextureName(pickedTextureName());
    return true;
}

engine::Task<> ui_ChangePlayerAvatarWindow::Save() {
    const z_Pelorin* client = z_Pelorin::Instance();
    const engine::Ref<Profile::z_ProfileService> profile(CurrentProfileService());
    // These checks come before the message changes, so the window does not announce an upload that
    // cannot start.
    if (!picked_ || !client || !client->upload || !profile)
        throw std::runtime_error("There is no picked avatar or no backend to store it");
    SetMessage("Uploading...");
    const engine::Ref<ui_ChangePlayerAvatarWindow> self(*this);
    // The profile needs the URL that the upload returns, hence the order of the two awaits; if the
    // upload throws, the profile is not touched.
    const std::string url = co_await client->upload->UploadImage(engine::EncodeToJPG(*picked_), "avatar.jpg");
    co_await profile->SetAvatarUrl(url);
    if (self) self->SetMessage("Avatar updated");
}

}  // namespace Pelorin
