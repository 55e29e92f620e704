/*
 * Downloads a picture, registers it under a name of its own and points the image at that name.
 * Enabling the component or setting a new address starts DownloadImage, which runs as a coroutine
 * guarded by `downloadInProgress` and `downloaded`. Cancelling goes through `request`, and a
 * download that resumes after its cancellation leaves the shared state alone.
 */
#include "game/ui/online/ui_ImageLoader.hpp"

#include <exception>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/http/HttpClient.hpp"
#include "engine/http/HttpRequest.hpp"
#include "engine/http/HttpResponse.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/modules/pelorin/image/z_ImageService.hpp"
#include "game/utils/extensions/z_RectTransformExtension.hpp"

namespace {

// The comparison is case-sensitive, so only lower-case schemes pass.
bool IsWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

// The instance id keeps two loaders from registering their pictures under the same name.
std::string ui_ImageLoader::downloadedTextureName() const {
    return "ImageLoader/" + std::to_string(GetInstanceID());
}

void ui_ImageLoader::OnEnable() {
    if (!emptyTexture.empty() && image) image->SetTextureName(emptyTexture);
    DownloadImage().Forget();
}

void ui_ImageLoader::OnDisable() {
    if (abortWhenDisabled && request) {
        request->Cancel();
        request.reset();
    }
    if (unloadWhenDisabled) TryUnload();
}

void ui_ImageLoader::OnDestroy() {
    TryAbort();
    ReleaseTexture();
}

void ui_ImageLoader::SetUrl(const std::string& newUrl) {
    if (newUrl.empty() || newUrl == url) return;
    url = newUrl;
    if (!isActiveAndEnabled()) return;
    // Both calls come before the download: DownloadImage returns at once while either flag is
    // still set.
    TryAbort();
    TryUnload();
    DownloadImage().Forget();
}

void ui_ImageLoader::TryAbort() {
    if (!downloadInProgress) return;
    if (request) request->Cancel();
    request.reset();
    downloadInProgress = false;
}

void ui_ImageLoader::TryUnload() {
    // An image already showing the empty texture needs no change, but the flags below are cleared
    // either way.
    if (image && image->textureName() != emptyTexture) {
        ReleaseTexture();
        image->SetTextureName(emptyTexture);
    }
    downloadInProgress = false;
    downloaded = false;
}

void ui_ImageLoader::ShowEmptyTexture() {
    if (image) image->SetTextureName(emptyTexture);
}

void ui_ImageLoader::ReleaseTexture() {
    if (!texture_) return;
    // Clears the name's registration as well as the loader's own pointer.
    engine::NamedImages::RegisterTexture(downloadedTextureName(), nullptr);
    texture_.reset();
}

engine::Task<> ui_ImageLoader::DownloadImage() {
    if (downloadInProgress || downloaded) co_return;
    if (url.empty()) {
        ShowEmptyTexture();
        co_return;
    }
    // Measured at each download, so the requested picture fits the box's present size on screen.
    const engine::Vector2Int size =
        z_RectTransformExtension::GetSizeOnScreenInPixels(engine::ui::RectOf(gameObject()));
    const std::string address =
        Pelorin::z_ImageService::CreateUrl(url, size.x, size.y, imageProcessingSettings);
    // Checks the address as given and the one built from it, since the second is what gets
    // fetched.
    if (!IsWebAddress(url) || !IsWebAddress(address)) {
        engine::LogError("The image loader fetches only http or https addresses, not " + url, this);
        ShowEmptyTexture();
        co_return;
    }
    // Set before the wait below, so a second call meanwhile returns at the top.
    downloadInProgress = true;
    engine::http::HttpRequest get(engine::http::HttpMethod::Get, address);
    get.SetDisableCache(!useCache);
    request.emplace();
    // A copy of this download's own source: `request` may be reset or replaced during the wait,
    // yet `mine` still tells whether this download was cancelled.
    const engine::CancellationTokenSource mine = *request;
    // The component may be destroyed during the wait; this reference is tested before any member
    // is touched again.
    const engine::Ref<ui_ImageLoader> self(*this);
    std::optional<engine::http::HttpResponse> response;
    try {
        response = co_await engine::http::HttpClient::Shared().Send(std::move(get), mine.Token());
    } catch (...) {
        // An abort is no failure; another failure is logged like any unobserved task error.
        if (!mine.IsCancellationRequested()) engine::LogException(std::current_exception());
    }
    // Aborted or replaced: the state belongs to whatever runs now.
    if (!self || mine.IsCancellationRequested()) co_return;
    if (response && response->IsSuccess()) {
        auto texture = std::make_shared<engine::Texture2D>(0, 0, engine::TextureFormat::RGBA32, false);
        if (engine::LoadImage(*texture, response->bytes())) {
            // The old picture goes first because both use the same name: releasing it after the
            // registration below would clear the new one.
            ReleaseTexture();
            texture_ = std::move(texture);
            engine::NamedImages::RegisterTexture(downloadedTextureName(), texture_);
            if (image) image->SetTextureName(downloadedTextureName());
            downloaded = true;
        }
    } else if (response) {
        engine::LogError("The image " + address + " was not downloaded: status " +
                             std::to_string(response->status()) + " " + response->reasonPhrase(),
                         this);
    }
    // Reached after success and failure alike. A failure leaves `downloaded` false, so a later
    // call can try again.
    request.reset();
    downloadInProgress = false;
}
