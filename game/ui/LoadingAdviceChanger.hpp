#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/LoadingCanvas.hpp"

// Rotates random advice texts on the loading screen, one every `_timerChanger` seconds.
class LoadingAdviceChanger : public engine::Behaviour {
public:
    engine::Ref<LoadingCanvas> _loadingCanvas;
    float _timerChanger = 5.0f;
    std::vector<std::string> _localizedKeyAdivices;
    int32_t _currentAdvice = 0;

    // Any of the advice keys, the last one included.
    void NextAdvice();
    void ResetTimer() { _time = _timerChanger; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _time = 0.0f;
};
