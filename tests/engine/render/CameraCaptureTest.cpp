/*
 * Takes a picture through a camera and checks the result down to its JPEG bytes, then checks the
 * pool of temporary render textures the capture draws on. A capture is asynchronous: Take sets a
 * temporary target, the next step renders into it, and OnPostRender copies the pixels out, returns
 * the target and hands the picture to the callback. The pool tests cover reuse, double release,
 * expiry and refused sizes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Color32;
using engine::RenderTexture;
using engine::Texture2D;

// Renders its camera into a temporary texture and reads the picture back after the render.
class Capture : public engine::Behaviour, public engine::CameraRenderCallbacks {
public:
    // Needs a Camera on the same object. Nothing is drawn here; the callback waits in done_ until
    // the camera has rendered into the new target.
    void Take(int32_t width, int32_t height, std::function<void(std::shared_ptr<Texture2D>)> done) {
        done_ = std::move(done);
        GetComponent<engine::Camera>()->SetTargetTexture(RenderTexture::GetTemporary(width, height, 16));
    }

    void OnPostRender() override {
        // The camera renders each frame, also with no capture pending, and then there is no
        // temporary target to read.
        if (!done_) return;
        engine::Camera& camera = *GetComponent<engine::Camera>();
        // A shared pointer of its own keeps the texture at hand for the release, independent of
        // what the camera holds.
        const std::shared_ptr<RenderTexture> target = camera.targetTexture();
        auto picture = std::make_shared<Texture2D>(target->width(), target->height(),
                                                   engine::TextureFormat::ARGB32, false);
        // ReadPixels is given only an area and a destination corner, so it has to run before the
        // target is released and detached below.
        picture->ReadPixels(
            {0.0f, 0.0f, static_cast<float>(target->width()), static_cast<float>(target->height())}, 0, 0);
        picture->Apply();
        RenderTexture::ReleaseTemporary(target);
        // Once released, the texture may be handed to someone else, so the camera must stop
        // drawing into it.
        camera.SetTargetTexture(nullptr);
        // The callback is taken out of done_ first and called last. It can therefore start another
        // Take without its new callback or target being wiped by this one.
        std::exchange(done_, nullptr)(picture);
    }

private:
    std::function<void(std::shared_ptr<Texture2D>)> done_;
};

// Compares red, green and blue only; alpha is left out, as a JPEG does not carry it.
bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class CameraCaptureTest : public testing_support::AppTest {};

TEST_F(CameraCaptureTest, PreviewIsA256SquareJpegOfTheBackground) {
    engine::SceneObject& object = engine::SceneObject::Create("screenshot camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& capture = object.AddComponent<Capture>();

    std::shared_ptr<Texture2D> picture;
    capture.Take(256, 256, [&](std::shared_ptr<Texture2D> p) { picture = std::move(p); });
    EXPECT_EQ(picture, nullptr);  // not within the call
    app().Step();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 256);
    EXPECT_EQ(picture->height(), 256);
    EXPECT_EQ(picture->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(picture->mipmapCount(), 1);
    EXPECT_EQ(camera.targetTexture(), nullptr);
    EXPECT_EQ(RenderTexture::active(), nullptr);

    const std::vector<uint8_t> jpeg = engine::EncodeToJPG(*picture, 70);
    ASSERT_GE(jpeg.size(), 4u);
    // A JPEG stream opens with the bytes FF D8, its start-of-image marker.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);

    // The size is wrong on purpose: LoadImage must resize the texture to the picture's 256 × 256.
    Texture2D decoded(100, 100, engine::TextureFormat::RGB24, false);
    ASSERT_TRUE(engine::LoadImage(decoded, jpeg));
    EXPECT_EQ(decoded.width(), 256);
    EXPECT_EQ(decoded.height(), 256);
    const Color32 expected = engine::ToColor32(camera.backgroundColor());
    // JPEG is lossy, so each channel may be off by up to 3 from the background, which is about 51,
    // 102, 153 in 8 bits.
    EXPECT_TRUE(Near(decoded.GetPixel32(0, 0), expected, 3));
    EXPECT_TRUE(Near(decoded.GetPixel32(255, 255), expected, 3));
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
}

TEST_F(CameraCaptureTest, TemporaryTexturesComeBackFromThePool) {
    const std::shared_ptr<RenderTexture> first = RenderTexture::GetTemporary(64, 32, 16);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->depth(), 16);
    const std::shared_ptr<RenderTexture> second = RenderTexture::GetTemporary(64, 32, 16);
    EXPECT_NE(second, first);
    RenderTexture::ReleaseTemporary(first);
    // Same size and depth as the texture just released, so that one is reused rather than a new
    // one made.
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32, 16), first);
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 24), first);

    RenderTexture::ReleaseTemporary(second);
    // The first release already gave the texture back, so this one must be refused with an error,
    // not put it among the free ones twice.
    RenderTexture::ReleaseTemporary(second);
    EXPECT_TRUE(log().Contains("not a temporary texture in use", engine::LogLevel::Error));

    // Free textures unused for a while are dropped.
    app().Step(20);
    // The test still holds second, so its address cannot be taken by a new texture, and a
    // different pointer proves the pool let go of it.
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 16), second);
}

TEST_F(CameraCaptureTest, UnusableSizesAreRefused) {
    // Zero and one past the maximum are the nearest sizes outside the range; both give null
    // instead of a texture.
    EXPECT_EQ(RenderTexture::GetTemporary(0, 256, 16), nullptr);
    EXPECT_EQ(RenderTexture::GetTemporary(256, engine::kMaxTextureSize + 1, 16), nullptr);
    EXPECT_TRUE(log().Contains("refused", engine::LogLevel::Error));
}

}  // namespace
