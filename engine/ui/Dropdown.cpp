/*
 * Keeps a chosen index into its options and, while open, a temporary list of toggles for changing
 * it. Show creates a blocker over the root canvas and the list under the dropdown, with BuildItem
 * making one row per option. A row's toggle calls back into SetValue and Hide, and Hide removes
 * both objects and takes the selection back.
 */
#include "engine/ui/Dropdown.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace engine::ui {
namespace {

// On every item of an open list: a cancel there closes the list.
class DropdownItem : public Behaviour, public ICancelHandler {
public:
    explicit DropdownItem(Dropdown& owner) : owner_(owner) {}
    void OnCancel(BaseEventData&) override {
        // The item refers to its dropdown through a Ref, which tests false once the dropdown is
        // gone.
        if (owner_) owner_->Hide();
    }

private:
    Ref<Dropdown> owner_;
};

// Anchors on the parent's opposite corners with no extra size make the rectangle cover its parent
// and follow its resizing.
void Stretch(RectTransform& rect) {
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
}

void DrawOnTop(SceneObject& object, int order) {
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

// Builds what BuildItem and Show look for in a template's object: a toggle, a text and an image.
SceneObject& PlainItem(RectTransform& content) {
    SceneObject& item = CreateUiObject("Item", &content);
    auto& background = item.AddComponent<Image>();
    auto& toggle = item.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&background);
    SceneObject& label = CreateUiObject("Item Label", &RectOf(item));
    Stretch(RectOf(label));
    label.AddComponent<Text>();
    return item;
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Keeps the index valid for the new options without raising onValueChanged: with three
    // options, 5 becomes 2 and the -1 of an empty dropdown becomes 0.
    value_ = options_.empty() ? -1 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    std::vector<OptionData> options = options_;
    for (const std::string& text : texts) options.push_back(OptionData{text, {}});
    SetOptions(std::move(options));
}

void Dropdown::ClearOptions() {
    SetOptions({});
}

void Dropdown::Set(int value, bool notify) {
    if (options_.empty()) return;
    // Out-of-range values are clamped, not refused, so -1 chooses the first option.
    const int next = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    // Raised last, so handlers already see the new value and caption.
    if (notify) onValueChanged_.Raise(value_);
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Relies on value_ being either -1 or a valid index, which Set and SetOptions maintain.
    const OptionData* shown = value_ >= 0 ? &options_[static_cast<size_t>(value_)] : nullptr;
    if (captionText_) captionText_->SetText(shown ? shown->text : std::string());
    if (captionImage_) captionImage_->SetSpriteName(shown ? shown->imageName : std::string());
}

SceneObject& Dropdown::BuildItem(RectTransform& content, size_t index) {
    SceneObject* item = nullptr;
    if (!itemTemplate_.empty()) {
        item = App::Current().templates().Instantiate(itemTemplate_, &content.transform());
        // Show uses the item's toggle without a null check, so a template lacking one must be
        // replaced here.
        if (item && !item->GetComponentInChildren<Toggle>()) {
            LogError("The dropdown item template " + itemTemplate_ + " has no toggle; using a plain item",
                     this);
            DestroyImmediate(*item);
            item = nullptr;
        }
    }
    if (!item) item = &PlainItem(content);
    item->SetName("Item " + std::to_string(index) + ": " + options_[index].text);
    if (auto* label = item->GetComponentInChildren<Text>()) label->SetText(options_[index].text);
    // An option without an image name leaves the item's own sprite in place.
    if (auto* image = item->GetComponentInChildren<Image>(); image && !options_[index].imageName.empty())
        image->SetSpriteName(options_[index].imageName);
    item->AddComponent<DropdownItem>(*this);
    return *item;
}

void Dropdown::Show() {
    // Refusing to open twice matters because list_, blocker_ and items_ hold a single open list.
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
    Canvas* canvas = CanvasOf(gameObject());
    if (!canvas) {
        LogError("A dropdown outside any canvas cannot open its list", this);
        return;
    }
    SceneObject& blocker = CreateUiObject("Blocker", &canvas->rootCanvas().rectTransform());
    Stretch(RectOf(blocker));
    // One below the list, so a click on an item reaches the item while a click elsewhere lands on
    // the blocker.
    DrawOnTop(blocker, kListSortingOrder - 1);
    // Fully transparent: the image is there to be clicked, not seen.
    blocker.AddComponent<Image>().SetColor(color::clear);
    // The callbacks capture a Ref instead of `this`, so one that runs after the dropdown is
    // destroyed does nothing.
    const Ref<Dropdown> self(this);
    blocker.AddComponent<Button>().onClick().Subscribe([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    SceneObject& list = CreateUiObject("Dropdown List", &rectTransform());
    RectTransform& listRect = RectOf(list);
    const float itemHeight = rectTransform().rect().height;
    // Anchored along the dropdown's bottom edge with the pivot at its own top, so the list hangs
    // below at the dropdown's width. Three options at a height of 30 make it 90 high.
    listRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({0.0f, itemHeight * static_cast<float>(options_.size())});
    listRect.SetAnchoredPosition(Vector2(0.0f));
    DrawOnTop(list, kListSortingOrder);
    list.AddComponent<Image>();
    list_ = list;

    for (size_t i = 0; i < options_.size(); ++i) {
        SceneObject& item = BuildItem(listRect, i);
        RectTransform& itemRect = RectOf(item);
        itemRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemRect.SetPivot({0.5f, 1.0f});
        itemRect.SetSizeDelta({0.0f, itemHeight});
        // Rows stack downwards from the list's top: at a height of 30, item 2 sits at -60.
        itemRect.SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        Toggle* toggle = item.GetComponentInChildren<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        // The toggle's new state is ignored, so clicking the already chosen item, which switches
        // it off, still closes the list; SetValue then sees no change and raises nothing.
        toggle->onValueChanged().Subscribe([self, i](bool) {
            if (!self) return;
            self->SetValue(static_cast<int>(i));
            self->Hide();
        });
        items_.emplace_back(toggle);
    }
    // Selecting the chosen item lets keyboard or gamepad navigation start from it. items_ was
    // filled in option order, so value_ indexes it directly.
    if (EventSystem* system = EventSystem::current(); system && value_ >= 0)
        system->SetSelectedGameObject(&items_[static_cast<size_t>(value_)]->gameObject());
}

void Dropdown::Hide() {
    // Makes repeated calls harmless, such as a cancel followed by OnDisable.
    if (!list_) return;
    for (Ref<SceneObject>* part : {&list_, &blocker_}) {
        if (!*part) continue;
        (*part)->SetActive(false);
        Destroy(**part);
        // Clearing the references makes IsExpanded false at once, so Show can open a new list.
        part->Reset();
    }
    items_.clear();
    if (isActiveAndEnabled()) Select();
}

// Destroyed toggles are left out, so after such a loss positions no longer match option indices.
std::vector<Toggle*> Dropdown::items() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& item : items_)
        if (item) live.push_back(item.get());
    return live;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnDisable() {
    // The blocker sits under the root canvas, not under the dropdown, so it would stay and catch
    // clicks if the list were not closed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
