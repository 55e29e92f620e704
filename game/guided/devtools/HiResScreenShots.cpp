/*
 * Takes a picture at a size independent of the window. The camera renders into an off-screen
 * texture, the pixels are copied back to memory, encoded as PNG and written to a time-stamped
 * path. The key and direct callers share the same method, which logs each outcome.
 */
#include "game/guided/devtools/HiResScreenShots.hpp"

#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/storage/Files.hpp"

namespace {

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 19 characters and a terminator, so 32 bytes leave room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

}  // namespace

std::string HiResScreenShots::ScreenShotName(int32_t width, int32_t height) {
    return engine::App::Current().application().persistentDataPath + "/screenshots/screen_" +
           std::to_string(width) + "x" + std::to_string(height) + "_" + LocalStamp() + ".png";
}

void HiResScreenShots::Update() {
    if (engine::Input::GetKeyDown(key)) TakeHiResShot();
}

std::optional<std::string> HiResScreenShots::TakeHiResShot() {
    engine::Camera* shooter = camera ? camera.get() : engine::Camera::main();
    if (!shooter) {
        engine::LogWarning("No camera for the screenshot", this);
        return std::nullopt;
    }
    auto target = std::make_shared<engine::RenderTexture>(resWidth, resHeight, kDepthBits);
    // The camera needs its target before rendering, and the same target must be active before
    // ReadPixels, which copies from the active render texture.
    shooter->SetTargetTexture(target);
    shooter->Render();
    engine::RenderTexture::SetActive(target);
    // Three bytes a pixel and no mipmaps: 2550 x 3300 comes to 25,245,000 bytes before encoding.
    engine::Texture2D picture(resWidth, resHeight, engine::TextureFormat::RGB24, false);
    picture.ReadPixels(engine::Rect{0.0f, 0.0f, static_cast<float>(resWidth), static_cast<float>(resHeight)},
                       0, 0);
    // Both bindings are released once the pixels are copied, so that later frames do not go on
    // rendering into this texture.
    shooter->SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);
    const std::vector<uint8_t> png = engine::EncodeToPNG(picture);
    const std::string path = ScreenShotName(resWidth, resHeight);
    std::error_code folderError;
    // The error_code form does not throw on a file system error; a folder that could not be made
    // shows up as a failed write below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderError);
    std::string error;
    if (!engine::files::WriteAllBytes(path, png, &error)) {
        engine::LogError("The screenshot could not be written to " + path + ": " + error, this);
        return std::nullopt;
    }
    engine::LogInfo("Took screenshot to: " + path);
    return path;
}
