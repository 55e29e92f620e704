/*
 * Flies `count` icons one after another from a source to a target and adds `step` to a text
 * counter as each icon lands. The short overload aims at the counter itself and plays no sound;
 * the long one does the work. With interface animation off or nothing to fly, the counter is
 * changed at once and the end action runs before the call returns. Otherwise a tween sequence
 * launches the icons, each landing updates the counter, and the end action comes last.
 */
#include <charconv>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/tween/Path.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

AnimationSpeedUIType InterfaceSpeed() {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    // Without a settings manager the icons fly at normal speed.
    return settings ? settings->model().animationUISpeed : AnimationSpeedUIType::Normal;
}

// A counter that does not read as a whole number counts from 0.
void AddToCounter(engine::ui::Text& counter, int64_t amount) {
    const std::string& text = counter.text();
    int64_t value = 0;
    // Only the leading number is read, so "12/20" gives 12 and the text is then rewritten without
    // the rest. On failure or overflow from_chars leaves `value` at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    counter.SetText(std::to_string(value + amount));
}

// The point at the canvas's depth.
engine::Vector3 OnCanvas(engine::Vector2 point, float depth) {
    return engine::Vector3{point.x, point.y, depth};
}

}  // namespace

void ParticleManager::FlyItemUI(const engine::ui::RectTransform& source, engine::ui::Text& counter,
                                int32_t count, const std::string& iconTemplate, int32_t step,
                                engine::Transform& container, std::function<void()> endAction) {
    FlyItemUI(source, engine::ui::RectOf(counter), counter, count, iconTemplate, step, container,
              std::move(endAction), {});
}

void ParticleManager::FlyItemUI(const engine::ui::RectTransform& source, engine::ui::RectTransform& target,
                                engine::ui::Text& counter, int32_t count, const std::string& iconTemplate,
                                int32_t step, engine::Transform& container, std::function<void()> endAction,
                                const std::string& soundId) {
    const AnimationSpeedUIType speed = InterfaceSpeed();
    if (speed == AnimationSpeedUIType::Off || count <= 0) {
        // Widening to 64 bits before the multiplication keeps a large count times step from
        // overflowing. A count of 5 with a step of 10 adds 50; a negative count adds 0.
        AddToCounter(counter, static_cast<int64_t>(count > 0 ? count : 0) * step);
        if (endAction) endAction();
        return;
    }
    const engine::ui::Canvas* canvas = container.gameObject().GetComponentInParent<engine::ui::Canvas>();
    // The scale is a divisor below, so a missing canvas or a scale of 0 falls back to 1.
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    const float depth = canvas ? canvas->transform().position().z : container.position().z;
    engine::Random& random = engine::SharedRandom();
    const engine::Vector3 from = source.transform().position();
    const engine::Vector3 to = target.transform().position();
    const engine::Vector2 middle{(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f};
    // The path bends through the midpoint, shifted by at most 50 / scale: up to 25 units at a
    // scale of 2. It is drawn once per call, so all icons of one call share the same curve.
    const engine::Vector3 control = OnCanvas(middle + random.InsideUnitCircle() * (50.0f / scale), depth);
    const engine::Vector3 start =
        OnCanvas(engine::Vector2{from.x, from.y} + random.InsideUnitCircle() / scale, depth);
    // Launch intervals are derived from this time too, so Fast halves the whole show and not just
    // each flight.
    const float flight = kIconFlightSeconds / (speed == AnimationSpeedUIType::Fast ? 2.0f : 1.0f);

    // The callbacks run after this call has returned, when the counter, target or container may be
    // gone. They therefore capture checked references, and [=] copies the strings.
    const engine::Ref<engine::ui::RectTransform> targetRef(target);
    const engine::Ref<engine::ui::Text> counterRef(counter);
    const engine::Ref<engine::Transform> containerRef(container);
    engine::Sequence sequence = engine::Tweens::MakeSequence();
    // Launches are spread evenly over one flight time: with a flight of 1 second and 4 icons they
    // come at 0, 0.25, 0.5 and 0.75.
    for (int32_t i = 0; i < count; ++i)
        sequence.InsertCallback(flight / static_cast<float>(count) * static_cast<float>(i), [=] {
            engine::ObjectPool* pool = engine::ObjectPool::Instance();
            if (!pool || !containerRef || !targetRef) return;
            engine::SceneObject* icon = pool->SpawnTemplate(
                iconTemplate,
                {.position = start, .rotation = engine::kIdentityRotation, .parent = containerRef.get()});
            if (!icon) return;
            icon->transform().SetLocalScale(engine::Vector3{1.0f});
            const engine::Ref<engine::SceneObject> iconRef(*icon);
            // The target's position is read at launch, so later icons follow a target that has
            // moved, while an icon already flying keeps its path.
            engine::DOPath(icon->transform(), {start, control, targetRef->transform().position()}, flight,
                           engine::PathType::CatmullRom, 10)
                .SetUpdate(true)
                .OnComplete([=] {
                    // The counter and the icon are checked separately, so an icon still goes back
                    // to the pool when the counter is gone.
                    if (counterRef) AddToCounter(*counterRef, step);
                    if (iconRef)
                        if (engine::ObjectPool* owner = engine::ObjectPool::Instance())
                            owner->Despawn(*iconRef);
                    if (!soundId.empty())
                        if (AudioManager* audio = AudioManager::Instance()) audio->Play(soundId);
                });
        });
    // This is one launch interval after the last landing is due: with a 1 second flight and 4
    // icons the last lands at 1.75 and the end action runs at 2, when the landings have updated
    // the counter.
    sequence.InsertCallback(flight / static_cast<float>(count) * static_cast<float>(count) + flight,
                            [endAction = std::move(endAction)] {
                                if (endAction) endAction();
                            });
    sequence.SetUpdate(true);
    sequence.SetId("FlyItemUI");
}
