#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "game/saveload/ColorSkinModel.hpp"

// One swatch button of a palette: shows its entry's colour and, when previewed or selected, its
// selection mark, and takes the focus; with a gamepad its focus frame follows the selection.
class ColorItemUI : public engine::Behaviour,
                    public engine::ui::ISelectHandler,
                    public engine::ui::IDeselectHandler,
                    public engine::ui::ICancelHandler {
public:
    using ClickAction = std::function<void(ColorItemUI&)>;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> colorImage;
    engine::Ref<engine::SceneObject> selectionMark;
    engine::Ref<engine::SceneObject> preSelectionFrame;

    // Binds the button to its palette entry, draws it and sets what a click does after its sound.
    void Init(int32_t index, std::shared_ptr<ColorSkinModel> model, ClickAction onClick);
    void UpdateView();
    void SetSprite(const std::string& spriteName);
    int32_t index() const { return index_; }
    ColorSkinModel& colorModel() const { return *model_; }

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;
    void OnCancel(engine::ui::BaseEventData& eventData) override;
    void ShowPreSelection(bool shown);

protected:
    void OnDestroy() override;

private:
    void Click();

    int32_t index_ = 0;
    std::shared_ptr<ColorSkinModel> model_ = std::make_shared<ColorSkinModel>();
    ClickAction onClick_;
    engine::Event<>::Id clickSubscription_ = 0;
};
