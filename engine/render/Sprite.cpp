/*
 * Keeps the app's lookup tables from names to sprites and textures, and builds sprites from a part
 * of a texture. Create is where arguments are checked; the constructor dereferences the texture
 * and relies on those checks.
 */
#include "engine/render/Sprite.hpp"

#include <map>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

struct ImageNames {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

template <class T>
void Register(std::map<std::string, std::shared_ptr<T>, std::less<>>& names, const std::string& name,
              std::shared_ptr<T> value) {
    if (value) {
        names[name] = std::move(value);
    } else {
        // Registering null is how a name is removed; for an unknown name it does nothing. A
        // non-null value replaces the one held before.
        names.erase(name);
    }
}

template <class T>
std::shared_ptr<T> Find(const std::map<std::string, std::shared_ptr<T>, std::less<>>& names,
                        const std::string& name) {
    const auto found = names.find(name);
    // An unknown name gives null without a log entry, so callers must check the result.
    return found == names.end() ? nullptr : found->second;
}

}  // namespace

void NamedImages::RegisterSprite(const std::string& name, std::shared_ptr<Sprite> sprite) {
    Register(AppStatic<ImageNames>::Get().sprites, name, std::move(sprite));
}
std::shared_ptr<Sprite> NamedImages::FindSprite(const std::string& name) {
    return Find(AppStatic<ImageNames>::Get().sprites, name);
}
void NamedImages::RegisterTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    Register(AppStatic<ImageNames>::Get().textures, name, std::move(texture));
}
std::shared_ptr<Texture> NamedImages::FindTexture(const std::string& name) {
    return Find(AppStatic<ImageNames>::Get().textures, name);
}

// The base class is initialized before the members, so the name is read while `texture` still
// holds its pointer; the move into texture_ comes after.
Sprite::Sprite(Key, std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivotPixels,
               float pixelsPerUnit)
    : Object(texture->name()),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivotPixels),
      pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    const auto refuse = [](const std::string& reason) {
        LogError("Sprite not created: " + reason);
        return nullptr;
    };
    // This check has to stay first, since the later ones read the texture's size and name.
    if (!texture) return refuse("no texture");
    // Written as a negated "greater than" so that NaN sizes are refused along with zero and
    // negative ones.
    if (!(rect.width > 0.0f && rect.height > 0.0f)) return refuse("the rectangle is empty");
    // Touching the edge is allowed: on a texture 64 pixels wide, a rectangle from x = 32 with
    // width 32 ends at 64 and passes, while one from 33 ends at 65 and is refused.
    if (rect.xMin() < 0.0f || rect.yMin() < 0.0f || rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height()))
        return refuse("the rectangle lies outside the texture '" + texture->name() + "'");
    if (!(pixelsPerUnit > 0.0f)) return refuse("pixels per unit must be above 0");
    // The pivot arrives as a fraction of the rectangle and is stored in pixels from its corner:
    // (0.5, 0.5) on a 32 by 16 rectangle becomes (16, 8), wherever the rectangle lies in the
    // texture.
    return std::make_shared<Sprite>(Key{}, std::move(texture), rect, pivot * rect.size(), pixelsPerUnit);
}

}  // namespace engine
