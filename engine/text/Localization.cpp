/*
 * Keeps a text table per language, filled from JSON files or by code, and answers lookups by key.
 * Loading passes each usable entry to AddLanguage, which lists the language and stores its table.
 * Lookups try the requested language, then the fallback language, then return the key, so a
 * missing text shows up as its key rather than as an error.
 */
#include "engine/text/Localization.hpp"

#include "engine/core/App.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

struct LanguageEntry {
    std::string code;
    std::string nativeName;
    bool untranslated = false;
};
DRIFTWOOD_FIELDS(LanguageEntry, code, nativeName, untranslated)

std::optional<Json> ReadJsonFile(const std::filesystem::path& path) {
    // Both kinds of failure are logged here, so a caller can take an empty result as already
    // reported.
    std::string error;
    const std::optional<std::string> text = files::ReadAllText(path, &error);
    if (!text) {
        LogError("Localization: " + error);
        return std::nullopt;
    }
    std::optional<Json> json = ParseJson(*text, &error);
    if (!json) LogError("Localization: " + path.string() + ": " + error);
    return json;
}

}  // namespace

Localization& Localization::Current() {
    return AppStatic<Localization>::Get();
}

bool Localization::LoadFolder(const std::filesystem::path& folder) {
    const std::optional<Json> list = ReadJsonFile(folder / "languages.json");
    if (!list || !list->is_array()) {
        if (list) LogError("Localization: languages.json is not an array");
        return false;
    }
    for (const Json& item : *list) {
        JsonProblems problems;
        const auto entry = FromJson<LanguageEntry>(item, &problems);
        // Any problem drops the whole entry but not the rest of the list. Problems inside a text
        // file are milder: they are logged and the texts that were read are kept.
        if (entry.code.empty() || !problems.empty()) {
            LogError("Localization: a language entry without a valid code is skipped");
            continue;
        }
        Texts texts;
        const std::filesystem::path textsPath = folder / (entry.code + ".json");
        // Untranslated languages may have no file yet: they read the fallback language.
        const bool expectFile = !entry.untranslated || files::FileExists(textsPath);
        if (const std::optional<Json> json = expectFile ? ReadJsonFile(textsPath) : std::nullopt) {
            JsonProblems textProblems;
            texts = FromJson<Texts>(*json, &textProblems);
            for (const std::string& p : textProblems) LogError("Localization: " + entry.code + ": " + p);
        }
        // Reached even when the text file could not be read: the language is then listed with an
        // empty table, and its lookups go to the fallback language.
        AddLanguage(Language{entry.code, entry.nativeName, entry.untranslated}, std::move(texts));
    }
    return true;
}

void Localization::AddLanguage(Language language, Texts texts) {
    // The pseudo-language is listed from construction and answers with the keys, so it never gets
    // a table.
    if (language.code == kSystemIdLanguage) return;
    // A code already listed keeps its first entry and its place in the order, but its table is
    // replaced outright. AddTexts is the call that merges.
    if (!FindLanguage(language.code)) languages_.push_back(language);
    texts_[language.code] = std::move(texts);
}

bool Localization::AddTexts(std::string_view code, const Texts& texts) {
    if (!FindLanguage(code) || code == kSystemIdLanguage) return false;
    Texts& target = texts_[std::string(code)];
    for (const auto& [key, text] : texts) target.insert_or_assign(key, text);
    return true;
}

// The pointer leads into the languages_ vector, so adding a language can invalidate it.
const Language* Localization::FindLanguage(std::string_view code) const {
    for (const Language& l : languages_)
        if (l.code == code) return &l;
    return nullptr;
}

bool Localization::SetLanguage(std::string_view code) {
    if (!FindLanguage(code)) {
        LogError("Localization: unknown language \"" + std::string(code) + "\"");
        return false;
    }
    // Stored before the event is raised, so handlers that fetch texts already get the new
    // language. Choosing the language already in effect raises the event too.
    current_ = std::string(code);
    languageChanged_.Raise(*this);
    return true;
}

const Localization::Texts* Localization::TextsOf(std::string_view code) const {
    const auto it = texts_.find(code);
    return it == texts_.end() ? nullptr : &it->second;
}

std::string Localization::GetText(std::string_view key, std::string_view languageCode) const {
    if (languageCode == kSystemIdLanguage) return std::string(key);
    // A key missing under "pt-BR" is looked up under "en" next; plain "pt" is not tried. A text
    // that is present but empty counts as found.
    for (const std::string_view code : {languageCode, kFallbackLanguage}) {
        if (const Texts* texts = TextsOf(code))
            if (const auto it = texts->find(key); it != texts->end()) return it->second;
    }
    return std::string(key);
}

// Looks in one table only, so the answer can be false for a key that GetText still resolves
// through the fallback language.
bool Localization::HasKey(std::string_view key) const {
    const Texts* texts =
        TextsOf(current_ == kSystemIdLanguage ? kFallbackLanguage : std::string_view(current_));
    return texts && texts->find(key) != texts->end();
}

}  // namespace engine
