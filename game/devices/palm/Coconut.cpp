/*
 * Grows one coconut in a repeating cycle: a random delay, growth to maxSize, a drop, then a new
 * start. PalmBox calls Init with the saved size, StartGrowing once the palm is grown, and
 * OnDestroyPalm when the palm goes; Update does the rest.
 */
#include "game/devices/palm/Coconut.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/devices/palm/PalmBox.hpp"
#include "game/devices/use/DeviceUse.hpp"

namespace {

constexpr int kMinDelaySeconds = 1;
constexpr int kMaxDelaySeconds = 60;  // exclusive: up to 59 s

}  // namespace

void Coconut::Init(float savedSize, ::SpeedGrowing speed) {
    typeGrowing = speed;
    // With the default sizes and duration this is 0.029 / 1450 = 0.00002 per second, so full
    // growth takes 1450 s, 725 s on Fast and 2900 s on Slow.
    speedGrowing = (maxSize - smallSize) / durationGrow;
    if (speed == ::SpeedGrowing::Fast) speedGrowing *= 2.0f;
    if (speed == ::SpeedGrowing::Slow) speedGrowing *= 0.5f;
    currSize = std::min(savedSize, maxSize);
    // A nut resumes if it had grown past smallSize or the box already bears fruit. Otherwise it is
    // hidden with isGrowingNow false, which lets PalmBox start it later.
    const bool growing = currSize > smallSize || (pb && pb->BearsFruit());
    timerDelayGrow = 0.0f;
    isGrowingNow = growing;
    if (!growing) currSize = smallSize;
    ApplySize();
    gameObject().SetActive(growing);
}

void Coconut::StartGrowing() {
    isGrowingNow = true;
    timerDelayGrow = static_cast<float>(engine::SharedRandom().Range(kMinDelaySeconds, kMaxDelaySeconds));
    // Instantly skips the growth but not the delay, so a full-size nut hangs for 1 to 59 s before
    // it drops.
    currSize = typeGrowing == ::SpeedGrowing::Instantly ? maxSize : smallSize;
    ApplySize();
    gameObject().SetActive(true);
}

void Coconut::SpawnCoconut() {
    if (coconut.empty()) return;
    engine::App::Current().templates().Instantiate(coconut, transform().position(), transform().rotation(),
                                                   parent.get());
}

void Coconut::OnDestroyPalm() {
    currSize = smallSize;
    ApplySize();
    // PalmBox::Update starts only nuts that are not growing, so a flag left set would keep this
    // one from starting on the next palm.
    isGrowingNow = false;
    gameObject().SetActive(false);
}

void Coconut::Update() {
    // A dry box pauses both delay and growth without losing progress.
    if (!DeviceUse::InPlayingState() || !pb || !pb->BearsFruit()) return;
    const float deltaTime = engine::CurrentTime().deltaTime();
    if (timerDelayGrow > 0.0f) {
        timerDelayGrow -= deltaTime;
        return;
    }
    if (currSize < maxSize) {
        currSize = std::min(currSize + speedGrowing * deltaTime, maxSize);
        ApplySize();
        return;
    }
    SpawnCoconut();
    StartGrowing();
}

void Coconut::ApplySize() {
    transform().SetLocalScale(one * currSize);
    if (coconutRenderer)
        coconutRenderer->SetSharedMaterial(currSize >= middleSize ? oldCoconutMaterial
                                                                  : youngCoconutMaterial);
}
