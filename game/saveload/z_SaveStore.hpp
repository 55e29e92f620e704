#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/render/Texture2D.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/tasks/Task.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace Torvane {

// A failure of the save-file store.
class z_SaveStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one gateway to the save-file store, whose folder is the persistent data folder. Its state is
// held per app; its component saves everything when the application quits.
class z_SaveStore : public Torvane::Utils::Singleton<z_SaveStore> {
public:
    // The store's settings: the persistent data folder, and the installation's key file in the
    // device folder.
    static const engine::SaveStoreSettings& Settings();
    // The settings of the store of a persistent data folder, as the game opens it there.
    static engine::SaveStoreSettings SettingsFor(const std::string& dataFolder);
    // Compact, nulls written; records are values, so there is no reference loop to skip.
    static engine::JsonWriteOptions IgnoreSelfLoopJsonSerializerSettings() { return {}; }

    static bool preventSave();
    static void SetPreventSave(bool prevent);
    static bool initialised();

    // Marks the facade initialised; a second call logs an error and changes nothing.
    static void Init();
    // After Init only: every registered savable store, then every savable variable.
    static void SaveDataAll();

    // Saving, existence, deletion and renaming throw z_SaveStoreError on a store failure.
    static void Save(std::string_view serializedData, std::string_view fileName);
    // A plain file (no tags, no encryption) inside the persistent data folder, absolute or relative
    // to it.
    static void Save(std::span<const uint8_t> bytes, std::string_view fileName);
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view> &&
             !std::is_convertible_v<const T&, std::span<const uint8_t>>) static void Save(const T& value,
                                                                                          std::string_view
                                                                                              fileName) {
        std::string error;
        if (!Store().SaveValue(fileName, value, &error)) throw z_SaveStoreError(error);
    }

    // The stored text; the empty text on a failure, without a message.
    static engine::Task<std::string> Load(std::string key);
    // The stored text; on a failure the error is logged and the text is empty.
    static std::string LoadJsonSync(std::string_view key);
    // The stored text; none on a failure, without a message.
    static std::optional<std::string> TryLoadText(std::string_view key) { return Store().LoadText(key); }
    // The stored value; the type's zero value on a failure, without a message.
    template <class T>
    static engine::Task<T> Load(std::string key) {
        co_return LoadSync<T>(key);
    }
    template <class T>
    static T LoadSync(std::string_view key) {
        return Store().LoadValue<T>(key).value_or(T{});
    }
    // The map stored as a JSON object; keys are texts or integers (enumerations included). A failure
    // fails the task.
    template <class K, class V>
    static engine::Task<std::map<K, V>> LoadDictionary(std::string identifier) {
        std::string error;
        const std::optional<std::map<std::string, V>> stored =
            Store().LoadValue<std::map<std::string, V>>(identifier, &error);
        if (!stored) throw z_SaveStoreError(error);
        std::map<K, V> map;
        for (const auto& [key, value] : *stored) map.emplace(KeyFromText<K>(key), value);
        co_return map;
    }

    static bool Exists(std::string_view key);
    static void DeleteFile(std::string_view key);
    static void Rename(std::string_view source, std::string_view to);
    // When a plain file (as for the byte save) is there: its PNG or JPEG picture in a new texture of
    // that size, format and mipmap choice, which decoding resizes to the picture; else none. A file
    // that does not decode fails the task.
    static engine::Task<std::shared_ptr<engine::Texture2D>> LoadTexture(std::string filePreviewPath,
                                                                        int32_t width, int32_t height,
                                                                        engine::TextureFormat format,
                                                                        bool mipMapChain);
    // The file that holds `key`, for code that copies stored files directly.
    static engine::files::Path FileOf(std::string_view key);
    // Whether the platform takes bare file names only; none of ours does.
    static bool IsOnlyFileNameSupported() { return false; }

protected:
    // The quit-time save, then the trade-raft reminder.
    void OnApplicationQuit() override;

private:
    // Unless saving is prevented: saves everything, then asks the save manager to save the world.
    void SaveOnQuit();
    static engine::SaveStore& Store();
    // A plain file path inside the persistent data folder, absolute or relative to it.
    static engine::files::Path PlainFile(std::string_view fileName);

    template <class K>
    static K KeyFromText(const std::string& text) {
        if constexpr (std::is_same_v<K, std::string>) {
            return text;
        } else {
            using Number =
                std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
            Number number{};
            const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (failure != std::errc{} || end != text.data() + text.size())
                throw z_SaveStoreError("The stored key '" + text + "' is not a number");
            return static_cast<K>(number);
        }
    }
};

}  // namespace Torvane
