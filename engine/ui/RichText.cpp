/*
 * Splits marked-up text into runs of equal style, the plain shown text and a list of inline
 * sprites. ParseRichText finds the stretches between '<' and '>', ParseTag checks their syntax,
 * and Parser applies them to a current style with a stack of saved ones. Whatever is not an
 * understood tag stays in the text as written, so no input is an error. Text before a tag has to
 * be handed to the parser before the tag is applied, since both run styles and sprite offsets
 * depend on that order.
 */
#include "engine/ui/RichText.hpp"

#include <charconv>
#include <map>

namespace engine::ui {
namespace {

// The attributes of one tag: its name, its own value ("<size=12>") and named ones.
struct Tag {
    bool closing = false;
    std::string name;
    std::optional<std::string> value;
    std::map<std::string, std::string, std::less<>> attributes;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Reads a quoted or bare value at `i`; none for an unterminated quote or an empty bare value.
std::optional<std::string> ReadValue(std::string_view body, size_t& i) {
    if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        const char quote = body[i];
        // A quoted value may hold spaces or be empty, unlike a bare one. It cannot hold '<' or
        // '>', because the tag was cut out at those characters beforehand.
        const size_t end = body.find(quote, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        std::string value(body.substr(i + 1, end - i - 1));
        i = end + 1;
        return value;
    }
    const size_t start = i;
    while (i < body.size() && !IsSpace(body[i])) ++i;
    if (i == start) return std::nullopt;
    return std::string(body.substr(start, i - start));
}

std::optional<Tag> ParseTag(std::string_view body) {
    Tag tag;
    size_t i = 0;
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const size_t nameStart = i;
    while (i < body.size() && body[i] != '=' && !IsSpace(body[i])) ++i;
    tag.name = std::string(body.substr(nameStart, i - nameStart));
    // Rejects "<>" and "< b>", where no name directly follows the bracket.
    if (tag.name.empty()) return std::nullopt;
    if (i < body.size() && body[i] == '=') {
        ++i;
        tag.value = ReadValue(body, i);
        if (!tag.value) return std::nullopt;
    }
    while (i < body.size()) {
        if (IsSpace(body[i])) {
            ++i;
            continue;
        }
        const size_t keyStart = i;
        while (i < body.size() && body[i] != '=' && !IsSpace(body[i])) ++i;
        const std::string key(body.substr(keyStart, i - keyStart));
        // Every further word must be a key with a value, so "<b x>" is not a tag.
        if (i >= body.size() || body[i] != '=') return std::nullopt;
        ++i;
        const auto value = ReadValue(body, i);
        if (!value) return std::nullopt;
        // When a key is repeated, the last value wins.
        tag.attributes[key] = *value;
    }
    // A closing tag carries a name and nothing else; "</size=12>" stays text.
    if (tag.closing && (tag.value || !tag.attributes.empty())) return std::nullopt;
    return tag;
}

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12px" stops early and fails, as do an empty text and a
    // number too large for an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ToSize(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Sizes have the same rule, and zero or less is refused as well.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0.0f) return std::nullopt;
    return value;
}

class Parser {
public:
    explicit Parser(RichTextLayout& layout) : layout_(layout) {}

    void Text(std::string_view text) {
        if (text.empty()) return;
        // Starts a new run only when the style differs from the last one, so "ab<b></b>cd" gives
        // the single run "abcd". The text of style_ itself is never filled, so the copy begins
        // empty.
        if (layout_.runs.empty() || !SameStyle(layout_.runs.back())) layout_.runs.push_back(style_);
        layout_.runs.back().text += text;
        layout_.shownText += text;
    }

    // Applies a tag; false when it is not one this text understands.
    bool Apply(const Tag& tag) {
        // Sprites stand alone and are never put on the stack, so "</sprite>" finds nothing to
        // close and is shown as text.
        if (tag.name == "sprite" && !tag.closing) return Sprite(tag);
        // The sprite tag is the only one with named attributes.
        if (!tag.attributes.empty()) return false;
        if (tag.closing) return Close(tag.name);
        if (tag.name == "b" && !tag.value) return Push(tag.name, [](TextRun& s) { s.bold = true; });
        if (tag.name == "i" && !tag.value) return Push(tag.name, [](TextRun& s) { s.italic = true; });
        if (tag.name == "color" && tag.value) {
            Color color;
            if (!TryParseHtmlColor(*tag.value, color)) return false;
            return Push(tag.name, [color](TextRun& s) { s.color = color; });
        }
        if (tag.name == "size" && tag.value) {
            const auto size = ToSize(*tag.value);
            return size && Push(tag.name, [size](TextRun& s) { s.size = size; });
        }
        return false;
    }

private:
    bool SameStyle(const TextRun& run) const {
        return run.color == style_.color && run.size == style_.size && run.bold == style_.bold &&
               run.italic == style_.italic;
    }

    template <class Change>
    bool Push(const std::string& name, Change change) {
        // Saves the style as it was before the change, which is what closing the tag brings back.
        stack_.push_back({name, style_});
        change(style_);
        return true;
    }

    bool Close(const std::string& name) {
        // Looks for the innermost open tag of that name and also drops the tags opened inside it.
        // In "<b>x<i>y</b>z</i>", z is plain again, and "</i>" no longer matches anything and is
        // shown.
        for (size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].first != name) continue;
            style_ = stack_[i].second;
            stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(i), stack_.end());
            return true;
        }
        return false;
    }

    bool Sprite(const Tag& tag) {
        InlineSprite sprite;
        // The sprite sits before the character at this offset in the shown text, a count that
        // leaves out the tags.
        sprite.offset = layout_.shownText.size();
        // Two forms are understood: "<sprite=3>" with the index as its own value, and
        // "<sprite=icons index=3>", where the value names the sheet and may be left out.
        if (tag.attributes.contains("index")) {
            const auto index = ToInt(tag.attributes.at("index"));
            if (!index || *index < 0) return false;
            sprite.index = *index;
            sprite.sheet = tag.value.value_or("");
        } else {
            const auto index = tag.value ? ToInt(*tag.value) : std::nullopt;
            if (!index || *index < 0) return false;
            sprite.index = *index;
        }
        // An unknown attribute refuses the whole tag. The sprite is added only after all checks,
        // so a refused tag leaves the layout unchanged.
        for (const auto& [key, value] : tag.attributes)
            if (key != "index" && key != "tint") return false;
        if (tag.attributes.contains("tint")) sprite.tint = tag.attributes.at("tint") == "1";
        layout_.sprites.push_back(std::move(sprite));
        return true;
    }

    RichTextLayout& layout_;
    TextRun style_;
    std::vector<std::pair<std::string, TextRun>> stack_;
};

std::string NormalizeBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops the '\r' of a "\r\n" pair and keeps a lone one. It runs before parsing, so sprite
        // offsets refer to the normalized text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

}  // namespace

RichTextLayout ParseRichText(std::string_view source, bool richText) {
    RichTextLayout layout;
    const std::string text = NormalizeBreaks(source);
    Parser parser(layout);
    // Tags are shown as written and the text forms one run, or none when it is empty.
    if (!richText) {
        parser.Text(text);
        return layout;
    }
    // Text from literalStart on has not been handed over yet, while `i` is where the search goes
    // on. Moving `i` alone leaves the skipped characters in the pending text.
    size_t literalStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string::npos) break;
        const size_t close = text.find('>', open + 1);
        if (close == std::string::npos) break;
        const size_t nextOpen = text.find('<', open + 1);
        // Without a further '<', nextOpen is npos, which is greater than any position, so the test
        // fails as wanted.
        if (nextOpen < close) {  // "a < b <b>": the first '<' is text
            i = nextOpen;
            continue;
        }
        const std::string_view body = std::string_view(text).substr(open + 1, close - open - 1);
        const auto tag = ParseTag(body);
        if (!tag) {
            i = close + 1;
            continue;
        }
        parser.Text(std::string_view(text).substr(literalStart, open - literalStart));
        // A well-formed tag that the parser refuses, such as an unknown name, is shown in full in
        // the current style.
        if (!parser.Apply(*tag)) parser.Text(std::string_view(text).substr(open, close - open + 1));
        i = close + 1;
        literalStart = i;
    }
    // Hands over what follows the last tag, or the whole text if there was none. Tags still open
    // here simply last to the end.
    parser.Text(std::string_view(text).substr(literalStart));
    return layout;
}

}  // namespace engine::ui
