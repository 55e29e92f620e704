#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

class Image;
class Text;
class Toggle;

struct OptionData {
    std::string text;
    std::string imageName;  // sprite name; empty: none
};

// A choice among options: the caption shows the chosen one. A click or submit opens a list of the
// options above everything else, each a toggle with a label, built from the item template (a
// registered object template whose object carries a toggle and a text in it) or plainly when none
// is set; choosing an item, cancelling, or clicking beside the list closes it. onValueChanged fires
// only on a change.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // -1 only while there are no options.
    int value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    Event<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* text);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* image);
    const std::string& itemTemplate() const { return itemTemplate_; }
    void SetItemTemplate(std::string templateName) { itemTemplate_ = std::move(templateName); }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's item toggles in option order; empty while closed.
    std::vector<Toggle*> items() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    // Drawn over everything: the list, and the blocker just below it.
    static constexpr int kListSortingOrder = 30000;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    SceneObject& BuildItem(RectTransform& content, size_t index);

    std::vector<OptionData> options_;
    int value_ = -1;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    std::string itemTemplate_;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
    std::vector<Ref<Toggle>> items_;
    Event<int> onValueChanged_;
};

}  // namespace engine::ui
