/*
 * Copies a light's values into a settings object and back, field by field, without checking or
 * converting them. The two methods mirror each other: a setting added to only one of them would be
 * lost on the way from one light to another.
 */
#include "game/utils/lighting/z_LightSettings.hpp"

void z_LightSettings::ReadFrom(const engine::Light& light) {
    type = light.type();
    intensity = light.intensity();
    bounceIntensity = light.bounceIntensity();
    range = light.range();
    color = light.color();
    shadows = light.shadows();
    shadowStrength = light.shadowStrength();
    shadowResolution = light.shadowResolution();
    shadowsBias = light.shadowBias();
    shadowsNormalBias = light.shadowNormalBias();
    shadowsNearPlane = light.shadowNearPlane();
    cookie = light.cookie();
    cookieSize = light.cookieSize();
    flare = light.flare();
    renderMode = light.renderMode();
    cullingMask = light.cullingMask();
    innerSpotAngle = light.innerSpotAngle();
}

// Nothing records whether ReadFrom has run, so settings that were never filled write their
// defaults, such as a spot light of range 10, over whatever the light had.
void z_LightSettings::WriteTo(engine::Light& light) const {
    light.SetType(type);
    light.SetIntensity(intensity);
    light.SetBounceIntensity(bounceIntensity);
    light.SetRange(range);
    light.SetColor(color);
    light.SetShadows(shadows);
    light.SetShadowStrength(shadowStrength);
    light.SetShadowResolution(shadowResolution);
    light.SetShadowBias(shadowsBias);
    light.SetShadowNormalBias(shadowsNormalBias);
    light.SetShadowNearPlane(shadowsNearPlane);
    light.SetCookie(cookie);
    light.SetCookieSize(cookieSize);
    light.SetFlare(flare);
    light.SetRenderMode(renderMode);
    light.SetCullingMask(cullingMask);
    light.SetInnerSpotAngle(innerSpotAngle);
}
