#include "game/customization/ColorItemUI.hpp"

#include <utility>

#include "game/core/sound/AudioManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

void ColorItemUI::Init(int32_t index, std::shared_ptr<ColorSkinModel> model, ClickAction onClick) {
    index_ = index;
    if (model) model_ = std::move(model);
    onClick_ = std::move(onClick);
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
    if (selectionMark) selectionMark->SetActive(model_->selectionState != SelectionState::None);
}

void ColorItemUI::SetSprite(const std::string& spriteName) {
    if (colorImage) colorImage->SetSpriteName(spriteName);
}

void ColorItemUI::OnSelect(engine::ui::BaseEventData&) {
    ShowPreSelection(true);
}

void ColorItemUI::OnDeselect(engine::ui::BaseEventData&) {
    ShowPreSelection(false);
}

void ColorItemUI::ShowPreSelection(bool shown) {
    if (preSelectionFrame) preSelectionFrame->SetActive(shown);
}

void ColorItemUI::OnDestroy() {
    if (button && clickSubscription_ != 0) button->onClick().Unsubscribe(clickSubscription_);
}
