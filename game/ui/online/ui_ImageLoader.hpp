#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/tasks/Cancellation.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Image.hpp"
#include "game/modules/pelorin/image/z_ImageProcessingSettings.hpp"

// Fills a raw image with a picture downloaded from an http or https address, resized for its box by
// the backend's picture host. Owns the downloaded texture; never the empty one.
class ui_ImageLoader : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RawImage> image;
    bool unloadWhenDisabled = true;
    bool useCache = true;
    std::string url;
    Pelorin::z_ImageProcessingSettings imageProcessingSettings;
    bool downloadInProgress = false;
    bool downloaded = false;
    bool abortWhenDisabled = true;
    // The name of the texture shown while nothing is downloaded; empty for none.
    std::string emptyTexture;
    // Cancels the running request; none while nothing runs.
    std::optional<engine::CancellationTokenSource> request;

    // An empty address or the current one changes nothing; else stores it and, while active and
    // enabled, replaces what runs or shows with a download of it.
    void SetUrl(const std::string& newUrl);
    // Fire and forget: nothing while a download runs or is shown.
    engine::Task<> DownloadImage();
    void TryAbort();
    void TryUnload();
    // The name under which the downloaded texture is shown.
    std::string downloadedTextureName() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowEmptyTexture();
    void ReleaseTexture();

    std::shared_ptr<engine::Texture2D> texture_;
};
