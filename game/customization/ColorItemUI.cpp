/*
 * Ties one swatch to a palette entry held by shared pointer, so UpdateView shows changes made to
 * that entry elsewhere. A click plays its sound and then hands the swatch to the action given to
 * Init; nothing here changes the entry itself.
 */
#include "game/customization/ColorItemUI.hpp"

#include <utility>

#include "engine/ui/EventSystem.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

void ColorItemUI::Init(int32_t index, std::shared_ptr<ColorSkinModel> model, ClickAction onClick) {
    index_ = index;
    // A null model keeps the one already held, so model_ is never null and UpdateView reads it
    // without a test.
    if (model) model_ = std::move(model);
    onClick_ = std::move(onClick);
    // Init may run again on the same swatch; testing for id 0 keeps one click from being handled
    // twice.
    if (button && clickSubscription_ == 0)
        clickSubscription_ = button->onClick().Subscribe([this] { Click(); });
    UpdateView();
}

void ColorItemUI::Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(z_SoundConst::Event::UI_ui_click);
    if (onClick_) onClick_(*this);
}

void ColorItemUI::UpdateView() {
    if (colorImage) colorImage->SetColor(model_->color);
    const bool chosen = model_->selectionState != SelectionState::None;
    if (selectionMark) selectionMark->SetActive(chosen);
    if (!chosen) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&gameObject());
}

void ColorItemUI::SetSprite(const std::string& spriteName) {
    if (colorImage) colorImage->SetSpriteName(spriteName);
}

void ColorItemUI::OnSelect(engine::ui::BaseEventData&) {
    if (customization_screen::IsGamepadInput()) ShowPreSelection(true);
}

void ColorItemUI::OnDeselect(engine::ui::BaseEventData&) {
    if (customization_screen::IsGamepadInput()) ShowPreSelection(false);
}

void ColorItemUI::OnCancel(engine::ui::BaseEventData&) {
    if (customization_screen::IsGamepadInput()) ShowPreSelection(false);
}

void ColorItemUI::ShowPreSelection(bool shown) {
    if (preSelectionFrame) preSelectionFrame->SetActive(shown);
}

void ColorItemUI::OnDestroy() {
    // The subscribed callback captures this, so it must be removed before the swatch is gone.
    if (button && clickSubscription_ != 0) button->onClick().Unsubscribe(clickSubscription_);
}
