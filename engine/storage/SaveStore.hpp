#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serial/ErrorReport.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Encryption.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveStorePath.hpp"

namespace engine {

struct SaveStoreSettings {
    files::Path folder;                // paths are relative to it
    std::optional<EncryptionKey> key;  // the key of "encrypt=true"; when absent, the one in keyFile
    files::Path keyFile;               // made once with a random key when missing
};

// Named save files under one folder (see SaveStorePath for the path form). Each path without its
// tags is one file: plain text as given, or, for tagged entries, one JSON object of entry name to
// text. "encrypt=true" encrypts the whole file (Encryption.hpp) and is required to read it back; a
// file read with the wrong tag, or that fails authentication, is an error, never garbage. Every write
// replaces its file atomically. Typed values are stored as their JSON text, texts as they are.
class SaveStore {
public:
    explicit SaveStore(SaveStoreSettings settings) : settings_(std::move(settings)) {}

    const SaveStoreSettings& settings() const { return settings_; }

    bool SaveText(std::string_view path, std::string_view text, std::string* error = nullptr);
    // nullopt (with `error`) for a missing file or entry, a wrong tag or damaged data.
    std::optional<std::string> LoadText(std::string_view path, std::string* error = nullptr);

    template <class T>
    bool SaveValue(std::string_view path, const T& value, std::string* error = nullptr) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return SaveText(path, value, error);
        } else {
            return SaveText(path, WriteJson(ToJson(value)), error);
        }
    }

    // nullopt (with `error`) when LoadText fails or the text is not a T.
    template <class T>
    std::optional<T> LoadValue(std::string_view path, std::string* error = nullptr) {
        std::optional<std::string> text = LoadText(path, error);
        if (!text) return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            T value{};
            std::string problems;
            if (!DeserializeRecord(*text, value, &problems)) {
                ReportError(error,
                            "'" + std::string(path) + "' does not hold that kind of value: " + problems);
                return std::nullopt;
            }
            return value;
        }
    }

    // The file that holds `path` (its tags aside), for code that copies or inspects files directly.
    std::optional<files::Path> FileOf(std::string_view path, std::string* error = nullptr) const;

    // Whether the file exists, or, for a tagged path, whether its file holds the entry.
    bool Exists(std::string_view path, std::string* error = nullptr);
    // Deletes the file or the entry; a missing one counts as deleted.
    bool Delete(std::string_view path, std::string* error = nullptr);
    // Moves the file of `source` to the file of `to`, replacing it; tags are ignored on both sides.
    bool Rename(std::string_view source, std::string_view to, std::string* error = nullptr);

private:
    struct Location {
        SaveStorePath path;
        files::Path file;
    };
    std::optional<Location> Locate(std::string_view path, std::string* error) const;
    std::optional<std::string> ReadFile(const Location& at, std::string* error);
    bool WriteFile(const Location& at, std::string_view text, std::string* error);
    // The entries of a tagged file; an empty object for a missing file.
    std::optional<Json> ReadEntries(const Location& at, std::string* error);
    const EncryptionKey* Key(std::string* error);

    SaveStoreSettings settings_;
};

}  // namespace engine
