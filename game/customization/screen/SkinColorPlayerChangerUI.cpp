/*
 * Binds one swatch to a colour entry: Init stores the entry and handler, draws the swatch and
 * hooks the button, and OnDestroy unhooks it.
 */
#include "game/customization/screen/SkinColorPlayerChangerUI.hpp"

#include <utility>

void SkinColorPlayerChangerUI::Init(std::shared_ptr<ColorSkinModel> model, ClickAction onClick) {
    // A null model keeps the entry already held, so UpdateView can dereference it.
    if (model) _colorSkinModel = std::move(model);
    onClick_ = std::move(onClick);
    UpdateView();
    // An id of 0 means not hooked yet; a repeated Init only swaps onClick_, which the lambda reads
    // at click time.
    if (_button && clickSubscription_ == 0)
        clickSubscription_ = _button->onClick().Subscribe([this] {
            if (onClick_) onClick_(*this);
        });
}

void SkinColorPlayerChangerUI::UpdateView() {
    SetImageColor(_colorSkinModel->color);
    if (_selected) _selected->SetActive(_colorSkinModel->selectionState == SelectionState::Selected);
}

void SkinColorPlayerChangerUI::SetImageColor(const engine::Color& color) {
    if (_image) _image->SetColor(color);
}

void SkinColorPlayerChangerUI::OnDestroy() {
    if (_button && clickSubscription_ != 0) _button->onClick().Unsubscribe(clickSubscription_);
}
