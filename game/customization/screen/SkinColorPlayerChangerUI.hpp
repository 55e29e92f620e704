#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/saveload/ColorSkinModel.hpp"

// One skin-colour swatch: its entry's colour, and its mark while the entry is chosen.
class SkinColorPlayerChangerUI : public engine::Behaviour {
public:
    using ClickAction = std::function<void(SkinColorPlayerChangerUI&)>;

    engine::Ref<engine::SceneObject> _selected;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Button> _button;

    // The click makes no sound of its own: the row plays it.
    void Init(std::shared_ptr<ColorSkinModel> model, ClickAction onClick);
    void UpdateView();
    void SetImageColor(const engine::Color& color);
    ColorSkinModel& Model() const { return *_colorSkinModel; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ColorSkinModel> _colorSkinModel = std::make_shared<ColorSkinModel>();
    ClickAction onClick_;
    engine::Event<>::Id clickSubscription_ = 0;
};
