/*
 * Stores integers, floats and strings by key in a JSON object that is loaded from a file and
 * written back as a whole. Getters look a key up and check its kind; setters and deletions change
 * the object and mark it dirty, and Save writes only when that mark is set. CurrentPreferences
 * creates one instance for the app on first use, and its slot saves pending changes when
 * destroyed. Without a data folder the values live in memory only.
 */
#include "engine/storage/Preferences.hpp"

#include <utility>

#include "engine/core/App.hpp"
#include "engine/serial/ErrorReport.hpp"
#include "engine/serial/JsonNumbers.hpp"
#include "engine/storage/DamagedFiles.hpp"
#include "engine/storage/DeviceFolder.hpp"

namespace engine {
namespace {

bool IsFloatValue(const Json& value) {
    // A string counts as a float when ReadJsonFloating can read it, so a float may be stored in
    // either form.
    return value.is_number_float() || (value.is_string() && ReadJsonFloating(value).has_value());
}

bool IsIntValue(const Json& value) {
    // Unsigned values are tested in their own type first. Read as int64_t, 18446744073709551615
    // would turn into -1 and pass the range check; here it is refused, as is 2147483648.
    if (value.is_number_unsigned()) return std::in_range<int32_t>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int32_t>(value.get<int64_t>());
}

bool IsStoredKind(const Json& value) {
    return IsIntValue(value) || value.is_number_float() || value.is_string();
}

// Owns the current app's preferences and writes them when the app ends.
struct PreferencesSlot {
    std::optional<Preferences> preferences;
    PreferencesSlot() = default;
    PreferencesSlot(const PreferencesSlot&) = delete;
    PreferencesSlot& operator=(const PreferencesSlot&) = delete;
    ~PreferencesSlot() {
        // Preferences without a file are skipped, since Save would report an error for them. A
        // destructor has no result to return, so a failed save is logged.
        if (!preferences || !preferences->dirty() || preferences->file().empty()) return;
        std::string error;
        if (!preferences->Save(&error)) LogError("Preferences were not saved: " + error);
    }
};

}  // namespace

Preferences::Preferences(files::Path file) : file_(std::move(file)) {
    // A missing file is a normal first run and not damage, so Load is not called for it.
    if (!file_.empty() && files::FileExists(file_)) Load();
}

void Preferences::Load() {
    std::string error;
    const std::optional<std::string> text = files::ReadAllText(file_, &error);
    std::optional<Json> read = text ? ParseJson(*text, &error) : std::nullopt;
    bool damaged = !read || !read->is_object();
    if (read && read->is_object()) {
        for (auto& [key, value] : read->items()) {
            // One unsupported entry, such as a list, a boolean or an integer beyond 32 bits, is
            // dropped without losing the others.
            if (IsStoredKind(value))
                values_[key] = std::move(value);
            else
                damaged = true;
        }
    }
    if (!damaged) return;
    std::string copyError;
    // The copy matters because the next save replaces the file with only the entries that
    // survived. Loading does not set the dirty mark, so the damaged file stays until something
    // changes.
    const auto copy =
        files::KeepDamagedCopy(file_, file_.parent_path(), file_.filename().string(), &copyError);
    LogError("The preferences file '" + file_.string() + "' is damaged" +
             (error.empty() ? "" : ": " + error) + "; kept the entries that could be read" +
             (copy ? ", and a copy in '" + copy->string() + "'" : ", but no copy: " + copyError));
}

const Json* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    // The pointer leads into values_, so it must not be kept across a change to the preferences.
    return found == values_.end() ? nullptr : &*found;
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    const Json* value = Find(key);
    // Kinds are not converted: a key holding the string '7' or the float 7.0 yields the default
    // here.
    return value && IsIntValue(*value) ? value->get<int32_t>() : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const Json* value = Find(key);
    return value && IsFloatValue(*value) ? NarrowToFloat(*ReadJsonFloating(*value)) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Preferences::Set(std::string_view key, Json value) {
    // A missing key is first added as null, which differs from a number or string, so the new
    // value is stored. Setting an equal value again leaves the dirty mark alone and spares a
    // write.
    Json& slot = values_[std::string(key)];
    if (slot == value) return;
    slot = std::move(value);
    dirty_ = true;
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Set(key, Json(value));
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, JsonFloat(value));
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, Json(std::string(value)));
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    // It has to be an empty object: a default Json is null, which Load would treat as damage once
    // saved.
    values_ = Json::object();
    dirty_ = true;
}

bool Preferences::Save(std::string* error) {
    // Tested before the file name, so saving unchanged preferences succeeds even when they have no
    // file.
    if (!dirty_) return true;
    if (file_.empty()) {
        ReportError(error, "these preferences have no file");
        return false;
    }
    const std::string text = WriteJson(values_, {.indented = true});
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // A failed write leaves the dirty mark set, so a later Save tries again.
    if (!files::WriteAllBytesAtomic(file_, bytes, error)) return false;
    dirty_ = false;
    return true;
}

Preferences& CurrentPreferences() {
    PreferencesSlot& slot = AppStatic<PreferencesSlot>::Get();
    // The instance is built on first use, when the data path is read; later changes to that path
    // do not move the file.
    if (!slot.preferences) {
        const std::string& data = App::Current().application().persistentDataPath;
        slot.preferences.emplace(data.empty() ? files::Path() : DeviceFolderOf(data) / "Preferences.json");
    }
    return *slot.preferences;
}

}  // namespace engine
