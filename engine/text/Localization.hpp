#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"

namespace engine {

// The pseudo-language whose texts are the keys themselves; never offered to players.
inline constexpr std::string_view kSystemIdLanguage = "system-id";
// The language that others fall back to for keys they lack.
inline constexpr std::string_view kFallbackLanguage = "en";

struct Language {
    std::string code;        // "en", "pt-BR"
    std::string nativeName;  // "Português (Brasil)"
    bool untranslated = false;
};

// The current app's texts by key in every supported language, and the language in effect.
// A key a language lacks comes from the fallback language, and a key no language has is answered
// by the key itself.
class Localization {
public:
    static Localization& Current();

    // Reads "languages.json" (an array of {code, nativeName, untranslated}) and "<code>.json" (an
    // object of key to text) for each listed language; an untranslated language may lack its file. Bad or
    // missing files are logged; what could be read stays. False when the language list itself could not be
    // read.
    bool LoadFolder(const std::filesystem::path& folder);
    void AddLanguage(Language language, std::map<std::string, std::string, std::less<>> texts);
    // Adds texts to a listed language, replacing those with the same keys; false for an unknown code.
    bool AddTexts(std::string_view code, const std::map<std::string, std::string, std::less<>>& texts);

    // The supported languages in order, the "system-id" entry first.
    const std::vector<Language>& languages() const { return languages_; }
    const Language* FindLanguage(std::string_view code) const;

    const std::string& currentLanguage() const { return current_; }
    // Switches every localized text; an unknown code is logged and changes nothing.
    bool SetLanguage(std::string_view code);
    // Raised after every change of the current language.
    Event<Localization&>& languageChanged() { return languageChanged_; }

    std::string GetText(std::string_view key) const { return GetText(key, current_); }
    std::string GetText(std::string_view key, std::string_view languageCode) const;
    // Whether the current language (the fallback language under "system-id") has a text for the key.
    bool HasKey(std::string_view key) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    const Texts* TextsOf(std::string_view code) const;

    std::vector<Language> languages_{Language{std::string(kSystemIdLanguage), "System Id", false}};
    std::map<std::string, Texts, std::less<>> texts_;
    std::string current_{kFallbackLanguage};
    Event<Localization&> languageChanged_;
};

}  // namespace engine
