#pragma once

#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };

// A label. With rich text its markup styles it; without, every character shows as written (for
// text that came from other players). Invalid UTF-8 is shown with replacement characters.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool richText);
    const std::string& font() const { return settings_.font; }
    void SetFont(std::string family);
    int fontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size);
    FontStyle fontStyle() const { return settings_.style; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode horizontalOverflow() const { return wrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    // The sprite sheet of "<sprite=N>".
    const std::string& defaultSpriteSheet() const { return defaultSpriteSheet_; }
    void SetDefaultSpriteSheet(std::string sheet) { defaultSpriteSheet_ = std::move(sheet); }

    // Runs, sprites and the characters shown, without markup.
    const RichTextLayout& shown() const { return shown_; }
    const std::string& shownText() const { return shown_.shownText; }
    // Lines as they show in the current rectangle.
    TextMetrics Lines() const;
    // The characters and sprites placed on those lines.
    std::vector<PlacedGlyph> Glyphs() const;
    // Width of the text without wrapping, and its height wrapped to the rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;

    float minSize(Axis) const override { return 0.0f; }
    float preferredSize(Axis axis) const override {
        return axis == Axis::Horizontal ? preferredWidth() : preferredHeight();
    }
    float flexibleSize(Axis) const override { return -1.0f; }

private:
    TextSettings SettingsFor(std::optional<float> wrapWidth) const;
    void Changed();

    std::string text_;
    bool richText_ = true;
    int fontSize_ = 14;
    TextSettings settings_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode wrap_ = HorizontalWrapMode::Wrap;
    std::string defaultSpriteSheet_;
    RichTextLayout shown_;
};

}  // namespace engine::ui
