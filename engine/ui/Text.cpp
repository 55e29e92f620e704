/*
 * Holds a string with its styling and derives from them the parsed text that measuring and placing
 * read. Setters here that alter the result end in Changed, which parses again and asks for a new
 * layout. Measurements are not cached, so each query lays the parsed text out afresh.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/Log.hpp"
#include "engine/serial/Utf8.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace engine::ui {

void Text::SetText(std::string_view text) {
    std::string sanitized = SanitizeUtf8(text);
    // Compared after sanitizing, because text_ holds the sanitized form.
    if (sanitized == text_) return;
    text_ = std::move(sanitized);
    Changed();
}

void Text::SetSupportRichText(bool richText) {
    if (richText == richText_) return;
    richText_ = richText;
    Changed();
}

void Text::SetFont(std::string family) {
    settings_.font = std::move(family);
    Changed();
}

void Text::SetFontSize(int size) {
    if (size < 1) {
        LogError("A font size must be at least 1; " + std::to_string(size) + " becomes 1", this);
        size = 1;
    }
    fontSize_ = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    settings_.style = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    wrap_ = mode;
    Changed();
}

void Text::Changed() {
    shown_ = ParseRichText(text_, richText_);
    MarkLayoutForRebuild(rectTransform());
}

// fontSize_ replaces the size held in settings_, and in Overflow mode the given width is dropped,
// so lines then break only at newlines.
TextSettings Text::SettingsFor(std::optional<float> wrapWidth) const {
    TextSettings settings = settings_;
    settings.size = static_cast<float>(fontSize_);
    if (wrap_ == HorizontalWrapMode::Wrap) settings.wrapWidth = wrapWidth;
    return settings;
}

TextMetrics Text::Lines() const {
    return MeasureText(shown_, SettingsFor(rectTransform().rect().width));
}

std::vector<PlacedGlyph> Text::Glyphs() const {
    // The glyphs point into shown_, so they go stale at the next Changed.
    return PlaceGlyphs(shown_, SettingsFor(rectTransform().rect().width));
}

float Text::preferredWidth() const {
    return MeasureText(shown_, SettingsFor(std::nullopt)).width;
}

float Text::preferredHeight() const {
    return Lines().height;
}

}  // namespace engine::ui
