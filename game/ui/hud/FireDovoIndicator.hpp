#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/saveload/BSIFireDovo.hpp"
#include "game/ui/hud/BaseIndicatorUI.hpp"

namespace Torvane::UI {

// The HUD's raft-fire indicator: remembers the largest fire on the raft and shows its icon while
// one burns in play. It has no target and stays where the layout puts it.
class FireDovoIndicator : public BaseIndicatorUI {
public:
    engine::Ref<engine::ui::Image> fireIndicator;
    std::string fireSmallSprite;
    std::string fireMediumSprite;
    std::string fireLargeSprite;
    FireDovoStage currentMostStage = FireDovoStage::None;

    // The scene's indicator, null when it has none.
    static FireDovoIndicator* Find();

    void OnSpawnedNewFire(FireDovoStage fireDovoStage);
    // A fire of the stage died: the largest fire left takes its place; the last one counts as put out.
    void OnDieFire(FireDovoStage fireDiedStage);
    void OnStageFireChanged();

    // The largest fire of the world's records whose piece still stands.
    static FireDovoStage GetMostStageFire();
};

}  // namespace Torvane::UI
