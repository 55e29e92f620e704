/*
 * Holds a light's settings as plain values for other code to read. Setters store what they are
 * given without clamping or checking it against other settings, and they notify nobody, so a
 * reader sees a change the next time it asks.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
// FromQualitySettings is negative, so handle it before using the value as an index; the real
// levels start at 0.
enum class LightShadowResolution { FromQualitySettings = -1, Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

// A lens flare drawn around bright lights.
class Flare : public Object {
public:
    using Object::Object;
};

// A light source; its values are what a renderer would light the scene with.
class Light : public Behaviour {
public:
    LightType type() const { return type_; }
    // Changes nothing else: range and spot angles keep their values while another type is selected
    // and are there again on switching back.
    void SetType(LightType type) { type_ = type; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float bounceIntensity() const { return bounceIntensity_; }
    void SetBounceIntensity(float intensity) { bounceIntensity_ = intensity; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
    float innerSpotAngle() const { return innerSpotAngle_; }
    // Not compared with the outer angle, so a reader can't assume that the inner one is smaller.
    void SetInnerSpotAngle(float degrees) { innerSpotAngle_ = degrees; }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    LightShadows shadows() const { return shadows_; }
    // The shadow values below stay stored when this is None.
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength) { shadowStrength_ = strength; }
    LightShadowResolution shadowResolution() const { return shadowResolution_; }
    void SetShadowResolution(LightShadowResolution resolution) { shadowResolution_ = resolution; }
    float shadowBias() const { return shadowBias_; }
    void SetShadowBias(float bias) { shadowBias_ = bias; }
    float shadowNormalBias() const { return shadowNormalBias_; }
    void SetShadowNormalBias(float bias) { shadowNormalBias_ = bias; }
    float shadowNearPlane() const { return shadowNearPlane_; }
    void SetShadowNearPlane(float distance) { shadowNearPlane_ = distance; }

    // Refers to the member itself, so copy the pointer if the texture must outlive a later
    // SetCookie. It is null until one is set.
    const std::shared_ptr<Texture>& cookie() const { return cookie_; }
    void SetCookie(std::shared_ptr<Texture> cookie) { cookie_ = std::move(cookie); }
    float cookieSize() const { return cookieSize_; }
    void SetCookieSize(float size) { cookieSize_ = size; }
    const std::shared_ptr<Flare>& flare() const { return flare_; }
    // Shares ownership of the flare; passing null removes it.
    void SetFlare(std::shared_ptr<Flare> flare) { flare_ = std::move(flare); }
    LightRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(LightRenderMode mode) { renderMode_ = mode; }
    // Bit n set: objects on layer n are lit.
    int32_t cullingMask() const { return cullingMask_; }
    // A mask of 1 << 3 selects layer 3 alone, and ~(1 << 3) selects all but that layer.
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }

private:
    // A new light is a Point light, although Spot is the enum's zero value.
    LightType type_ = LightType::Point;
    float intensity_ = 1.0f;
    float bounceIntensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    // In degrees like the outer angle, and by default inside it: 21.8 against 30.
    float innerSpotAngle_ = 21.8f;
    Color color_ = color::white;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
    // Defers to the quality settings until a level is chosen for this light.
    LightShadowResolution shadowResolution_ = LightShadowResolution::FromQualitySettings;
    float shadowBias_ = 0.05f;
    float shadowNormalBias_ = 0.4f;
    float shadowNearPlane_ = 0.2f;
    std::shared_ptr<Texture> cookie_;
    float cookieSize_ = 10.0f;
    std::shared_ptr<Flare> flare_;
    LightRenderMode renderMode_ = LightRenderMode::Auto;
    // -1 has all 32 bits set, so a new light selects every layer.
    int32_t cullingMask_ = -1;
};

}  // namespace engine
