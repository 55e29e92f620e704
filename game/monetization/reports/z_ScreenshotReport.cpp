#include "game/monetization/reports/z_ScreenshotReport.hpp"

#include <memory>

#include "engine/core/App.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture2D.hpp"

void z_ScreenshotReport::RecordFrame() {
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    auto picture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGB24, false);
    if (engine::RenderDevice::current() || engine::RenderTexture::active())
        picture->ReadPixels(engine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                            0, 0);
    picture->Apply();
    data = engine::EncodeToJPG(*picture, jpgQuality);
}

std::string z_ScreenshotReport::GetFileName() const {
    return "screenshot_" + std::to_string(engine::App::Current().time().frameCount()) + ".jpg";
}
