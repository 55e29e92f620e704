#include "game/guided/IntroCutscene.hpp"

#include "engine/core/SceneObject.hpp"

void IntroCutscene::Play(const std::function<void()>& beforePlay, std::function<void()> onEnd) {
    if (beforePlay) beforePlay();
    gameObject().SetActive(true);
    onEnd_ = std::move(onEnd);
    if (timeline) timeline->Play();
}

void IntroCutscene::EndIntro() {
    if (auto onEnd = std::exchange(onEnd_, nullptr)) onEnd();
    if (timeline) timeline->gameObject().SetActive(false);
}
