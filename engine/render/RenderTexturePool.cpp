/*
 * Lends out temporary render textures and takes them back for reuse, with state kept per app.
 * GetTemporary moves a matching texture out of the free list or makes one, and notes it in
 * handedOut. ReleaseTemporary accepts only textures noted there and moves them back to the free
 * list. Both calls also drop stale entries, so the pool needs no update of its own.
 */
#include <algorithm>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// Released textures unused for this many frames are dropped at the next pool call.
constexpr int32_t kFramesKeptFree = 15;

struct RenderTextureState {
    struct FreeTexture {
        std::shared_ptr<RenderTexture> texture;
        int32_t releasedAtFrame = 0;
    };

    std::shared_ptr<RenderTexture> active;
    std::vector<FreeTexture> free;
    // Weak, so a texture its user drops without releasing is destroyed, not held here.
    std::vector<std::weak_ptr<RenderTexture>> handedOut;

    void DropStale(int32_t frame) {
        // Released at frame 100, a texture is still kept at 115 and goes at 116.
        std::erase_if(free,
                      [frame](const FreeTexture& f) { return frame - f.releasedAtFrame > kFramesKeptFree; });
        std::erase_if(handedOut, [](const std::weak_ptr<RenderTexture>& t) { return t.expired(); });
    }
};

RenderTextureState& State() {
    return AppStatic<RenderTextureState>::Get();
}

int32_t CurrentFrame() {
    return App::Current().time().frameCount();
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::active() {
    return State().active;
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    State().active = std::move(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depthBits,
                                                           TextureFormat format) {
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        App::Current().log().Error("Temporary render texture of " + std::to_string(width) + "x" +
                                   std::to_string(height) + " refused: each side must be 1 to " +
                                   std::to_string(kMaxTextureSize) + " pixels");
        return nullptr;
    }
    RenderTextureState& state = State();
    // Done before the search, so a texture past its time isn't handed out again.
    state.DropStale(CurrentFrame());
    std::shared_ptr<RenderTexture> texture;
    const auto match = std::find_if(state.free.begin(), state.free.end(), [&](const auto& f) {
        const RenderTexture& t = *f.texture;
        // All four must match, since the texture is passed on as it is, with no resizing or
        // clearing here.
        return t.width() == width && t.height() == height && t.depth() == depthBits && t.format() == format;
    });
    if (match != state.free.end()) {
        // Moved out before the erase, which destroys the list's entry.
        texture = std::move(match->texture);
        state.free.erase(match);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
        texture->SetName("TempBuffer " + std::to_string(width) + "x" + std::to_string(height));
    }
    state.handedOut.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    RenderTextureState& state = State();
    // A second release of the same texture finds no entry and is refused, so it can't enter the
    // free list twice and go to two users.
    const auto issued =
        std::find_if(state.handedOut.begin(), state.handedOut.end(),
                     [&](const std::weak_ptr<RenderTexture>& t) { return t.lock() == texture; });
    if (issued == state.handedOut.end()) {
        App::Current().log().Error("Releasing render texture '" + texture->name() +
                                   "' that is not a temporary texture in use");
        return;
    }
    state.handedOut.erase(issued);
    // The pool now shares ownership; the caller should stop using the texture, as a later
    // GetTemporary may hand it to another.
    state.free.push_back({texture, CurrentFrame()});
    state.DropStale(CurrentFrame());
}

}  // namespace engine
