/*
 * Fills one kill line with both names and the damage icon, then fades it out and destroys its
 * object. Init starts both the timed destruction and the fade, which run independently.
 */
#include "game/pvp/overlays/PvPKillerVictimLine.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"

void PvPKillerVictimLine::Init(const std::string& killerName, const std::string& victimName,
                               AbstractDamagable::DamageType damageType) {
    if (KillerNameText) KillerNameText->SetText(killerName);
    if (VictimNameText) VictimNameText->SetText(victimName);
    if (DamageTypeIcon) DamageTypeIcon->SetSpriteName(GetIcon(damageType));
    // The removal does not depend on Fade, which ends early when there is no CanvasGroup.
    engine::Destroy(gameObject(), kLifeTime);
    StartRoutine(Fade());
}

std::string PvPKillerVictimLine::GetIcon(AbstractDamagable::DamageType damageType) const {
    // The leading :: is needed because the member DamageTypeIcon hides the type of that name. The
    // first match wins, and no match gives an empty name.
    const auto it = std::find_if(Icons.begin(), Icons.end(), [damageType](const ::DamageTypeIcon& icon) {
        return icon.damageType == damageType;
    });
    return it == Icons.end() ? std::string() : it->Icon;
}

engine::Routine PvPKillerVictimLine::Fade() {
    co_await engine::WaitForSeconds(kFadeDelay);
    if (!CanvasGroup) co_return;
    CanvasGroup->SetAlpha(1.0f);
    // The group is tested again after each wait, since the line can be destroyed in the middle of
    // the fade.
    while (CanvasGroup && CanvasGroup->alpha() > 0.0f) {
        co_await engine::WaitForEndOfFrame();
        if (CanvasGroup)
            CanvasGroup->SetAlpha(CanvasGroup->alpha() -
                                  kFadePerSecond * engine::App::Current().time().deltaTime());
    }
}
