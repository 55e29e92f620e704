/*
 * Switches the take button between its plain and highlighted looks by swapping which of two images
 * is visible and recolouring the label.
 */
#include "game/monetization/dailybonus/CollectRewardDayButton.hpp"

void CollectRewardDayButton::SetHighlight(bool value) {
    if (button) button->SetTargetGraphic(normal.get());
    if (normal) normal->gameObject().SetActive(!value);
    if (hightLight) hightLight->gameObject().SetActive(value);
    if (textButon)
        textButon->SetColor(value ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f}
                                  : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}
