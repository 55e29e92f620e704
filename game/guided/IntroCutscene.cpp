/*
 * Plays a timeline and keeps the caller's end callback from `Play` until the end signal takes it.
 */
#include "game/guided/IntroCutscene.hpp"

#include "engine/core/SceneObject.hpp"

void IntroCutscene::Play(const std::function<void()>& beforePlay, std::function<void()> onEnd) {
    if (beforePlay) beforePlay();
    gameObject().SetActive(true);
    onEnd_ = std::move(onEnd);
    if (cutscene) cutscene->Play();
}

void IntroCutscene::OnEndIntroSignal() {
    // The exchange empties `onEnd_` before the call, so a repeated signal, even one raised inside
    // the callback, finds nothing to run.
    if (auto onEnd = std::exchange(onEnd_, nullptr)) onEnd();
    if (cutscene) cutscene->gameObject().SetActive(false);
}
