#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

class Player;

// One attacker's arrow: it turns toward him and fades out over its life.
struct ArrowIndicator {
    engine::Ref<engine::Transform> Attacker;
    engine::Ref<engine::Transform> Arrow;
    float LifeTime = 0.0f;
    engine::Ref<engine::ui::CanvasGroup> CanvasGroup;
};

// The PvP damage overlay: an arrow toward each attacker, coloured for a hit or a block, and the
// health bar of the player aimed at.
class PvPDamageIndicator : public WindowPopup {
public:
    static constexpr float kTargetRayLength = 25.0f;
    static constexpr float kHealthBarShowTime = 3.0f;
    static constexpr float kTargetFadeOutTime = 0.2f;
    static constexpr float kTargetFadeInTime = 0.3f;

    float ArrowLifeTime = 2.0f;
    std::string ArrowTemplate;
    engine::Ref<engine::Transform> ArrowsContainer;
    engine::Color DamageColor{1.0f, 0.1f, 0.1f, 1.0f};
    engine::Color BlockColor{0.3f, 0.6f, 1.0f, 1.0f};
    engine::Ref<engine::ui::Image> TargetHP;
    engine::Ref<engine::ui::Text> TargetNameText;
    engine::Ref<engine::ui::CanvasGroup> TargetHealthBar;
    int32_t TargetLayerMask = 0;

    engine::Ref<Player> target;
    float healthBarDisappearanceTimer = 0.0f;
    bool changesTarget = false;
    // By the attacker's first-person controller; expired arrows stay until the window closes.
    std::map<const engine::Transform*, ArrowIndicator> arrows;

    // After a blocked hit (true) or one that lowered health (false).
    void OnTakeDamage(Player* initiator, bool IsBlockDamage);

protected:
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    void UpdateArrows(const engine::Transform& look);
    void UpdateTarget(const engine::Transform& look);
    void SetBarAlpha(float alpha);
    float BarAlpha() const;
    engine::Routine ChangeTarget();
};
