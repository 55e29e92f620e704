/*
 * Keeps a toggle and the engine-wide shadow setting in step while the object lives.
 */
#include "game/guided/devtools/TestShadowToggle.hpp"

#include "engine/render/QualitySettings.hpp"
#include "engine/ui/Toggle.hpp"

void TestShadowToggle::Awake() {
    if (!toggle) return;
    using engine::ShadowQuality;
    // Set silently and before subscribing, so showing the current state does not write the setting
    // back and turn another enabled quality into All.
    toggle->SetIsOnWithoutNotify(engine::QualitySettings::current().shadows != ShadowQuality::Disable);
    toggle->onValueChanged().Subscribe(
        [](bool on) {
            engine::QualitySettings::current().shadows = on ? ShadowQuality::All : ShadowQuality::Disable;
        },
        this);
}

void TestShadowToggle::OnDestroy() {
    if (toggle) toggle->onValueChanged().UnsubscribeOwner(this);
}
