/*
 * Counts down in frame time and shows a randomly drawn localized text whenever the timer runs out.
 */
#include "game/ui/LoadingAdviceChanger.hpp"

#include "engine/core/App.hpp"
#include "engine/text/Localization.hpp"

void LoadingAdviceChanger::NextAdvice() {
    if (_localizedKeyAdivices.empty()) return;
    // With three keys the index is 0, 1 or 2, and the same advice may repeat.
    _currentAdvice = engine::SharedRandom().Range(0, static_cast<int>(_localizedKeyAdivices.size()));
    if (_loadingCanvas)
        _loadingCanvas->SetText(engine::Localization::Current().GetText(
            _localizedKeyAdivices[static_cast<size_t>(_currentAdvice)]));
}

void LoadingAdviceChanger::OnEnable() {
    ResetTimer();
    NextAdvice();
}

void LoadingAdviceChanger::Update() {
    _time -= engine::App::Current().time().deltaTime();
    if (_time > 0.0f) return;
    ResetTimer();
    NextAdvice();
}
