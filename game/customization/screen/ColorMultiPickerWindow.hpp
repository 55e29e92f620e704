#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "game/ui/WindowPopup.hpp"

// The palette window of a category's item; closing it returns the screen to its state.
class ColorMultiPickerWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> titleText;

    void SetTitle(const std::string& title);
    // Opens for the item at the index of the view.
    void Open(HumanCategoryView& view, int32_t index);

    HumanCategoryView* View() const { return view_.get(); }
    int32_t Index() const { return index_; }

protected:
    void OnClose() override;

private:
    engine::Ref<HumanCategoryView> view_;
    int32_t index_ = 0;
};
