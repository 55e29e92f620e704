/*
 * Saves, loads, moves and deletes texts named by a path that gives a file and, through tags,
 * encryption and one entry inside it. The calls first go through Locate, which parses the path and
 * confines the file to the settings folder. Without an entry name the whole file is the text; with
 * one, the full table is read, and a change writes all of it back. Encryption sits in ReadFile and
 * WriteFile, so the entry code sees plain text. Failures travel up as an empty or false result.
 */
#include "engine/storage/SaveStore.hpp"

#include "engine/storage/EncryptionKeyFile.hpp"
#include "engine/storage/SafePath.hpp"

namespace engine {
namespace {

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool Fail(std::string* error, std::string message) {
    ReportError(error, std::move(message));
    return false;
}

// LoadText takes an entry out as a string without testing its kind, so tables with other kinds are
// turned away here. An empty object passes.
bool IsEntryTable(const Json& json) {
    if (!json.is_object()) return false;
    for (const auto& [name, entry] : json.items())
        if (!entry.is_string()) return false;
    return true;
}

}  // namespace

// Parsing comes first because the file part alone, without its tags, is resolved against the
// folder.
std::optional<SaveStore::Location> SaveStore::Locate(std::string_view path, std::string* error) const {
    std::optional<SaveStorePath> parsed = ParseSaveStorePath(path, error);
    if (!parsed) return std::nullopt;
    std::optional<files::Path> file = files::ResolveInside(settings_.folder, parsed->file, error);
    if (!file) return std::nullopt;
    return Location{std::move(*parsed), std::move(*file)};
}

std::optional<files::Path> SaveStore::FileOf(std::string_view path, std::string* error) const {
    std::optional<Location> at = Locate(path, error);
    if (!at) return std::nullopt;
    return std::move(at->file);
}

// A key in the settings wins over the key file. A loaded key is kept in settings_, so the key file
// is read once; after a failed load the next call tries again. The returned pointer refers into
// settings_ and must not outlive the store.
const EncryptionKey* SaveStore::Key(std::string* error) {
    if (settings_.key) return &*settings_.key;
    if (settings_.keyFile.empty()) {
        ReportError(error, "the save store has no encryption key");
        return nullptr;
    }
    settings_.key = LoadOrCreateKeyFile(settings_.keyFile, error);
    return settings_.key ? &*settings_.key : nullptr;
}

std::optional<std::string> SaveStore::ReadFile(const Location& at, std::string* error) {
    std::optional<std::vector<uint8_t>> bytes = files::ReadAllBytes(at.file, error);
    if (!bytes) return std::nullopt;
    const std::string name = "'" + at.path.file + "'";
    // The data itself tells whether it is encrypted, and a mismatch in either direction stops
    // here, before a key is loaded or created.
    if (IsEncryptedData(*bytes) != at.path.encrypt) {
        ReportError(error, name + (at.path.encrypt ? " is not encrypted; read it without \"encrypt=true\""
                                                   : " is encrypted; read it with \"encrypt=true\""));
        return std::nullopt;
    }
    if (at.path.encrypt) {
        const EncryptionKey* key = Key(error);
        if (key == nullptr) return std::nullopt;
        // The reason is collected apart from error so that the report can put the file name in
        // front of it.
        std::string reason;
        bytes = DecryptData(*key, *bytes, &reason);
        if (!bytes) {
            ReportError(error, "cannot read " + name + ": " + reason);
            return std::nullopt;
        }
    }
    return std::string(bytes->begin(), bytes->end());
}

bool SaveStore::WriteFile(const Location& at, std::string_view text, std::string* error) {
    if (!at.path.encrypt) return files::WriteAllBytesAtomic(at.file, AsBytes(text), error);
    const EncryptionKey* key = Key(error);
    if (key == nullptr) return false;
    const std::optional<std::vector<uint8_t>> sealed = EncryptData(*key, AsBytes(text), error);
    // When encryption fails, sealed is empty and the write is skipped, which leaves the existing
    // file as it was.
    return sealed && files::WriteAllBytesAtomic(at.file, *sealed, error);
}

std::optional<Json> SaveStore::ReadEntries(const Location& at, std::string* error) {
    // Counting a missing file as an empty table lets the first tagged save create it; a tagged
    // load then reports a missing entry, not a missing file.
    if (!files::FileExists(at.file)) return Json::object();
    const std::optional<std::string> text = ReadFile(at, error);
    if (!text) return std::nullopt;
    std::optional<Json> entries = ParseJson(*text);
    // A file saved without an entry name and holding just "hello" fails here, so a later tagged
    // save cannot replace it with a table.
    if (!entries || !IsEntryTable(*entries)) {
        ReportError(error, "'" + at.path.file + "' does not hold named entries");
        return std::nullopt;
    }
    return entries;
}

bool SaveStore::SaveText(std::string_view path, std::string_view text, std::string* error) {
    const std::optional<Location> at = Locate(path, error);
    if (!at) return false;
    // Without an entry name the text replaces the whole file, along with any entries it held.
    if (!at->path.tag) return WriteFile(*at, text, error);
    // Another entry's damaged file is refused rather than overwritten.
    std::optional<Json> entries = ReadEntries(*at, error);
    if (!entries) return false;
    (*entries)[*at->path.tag] = std::string(text);
    // Saving "2" under tag=b into {"a":"1"} writes {"a":"1","b":"2"}. ReadEntries has already
    // matched an existing file against the encrypt tag, so saving one entry cannot change whether
    // the file is encrypted.
    return WriteFile(*at, WriteJson(*entries), error);
}

std::optional<std::string> SaveStore::LoadText(std::string_view path, std::string* error) {
    const std::optional<Location> at = Locate(path, error);
    if (!at) return std::nullopt;
    if (!at->path.tag) return ReadFile(*at, error);
    const std::optional<Json> entries = ReadEntries(*at, error);
    if (!entries) return std::nullopt;
    const auto entry = entries->find(*at->path.tag);
    if (entry == entries->end()) {
        ReportError(error, "'" + at->path.file + "' has no entry '" + *at->path.tag + "'");
        return std::nullopt;
    }
    return entry->get<std::string>();
}

bool SaveStore::Exists(std::string_view path, std::string* error) {
    const std::optional<Location> at = Locate(path, error);
    if (!at) return false;
    // The content is read just for an entry in an existing file, so a check of the file alone
    // needs no key and ignores the encrypt tag. False can also mean that the table could not be
    // read; error then holds the reason.
    if (!at->path.tag || !files::FileExists(at->file)) return files::FileExists(at->file);
    const std::optional<Json> entries = ReadEntries(*at, error);
    return entries && entries->contains(*at->path.tag);
}

bool SaveStore::Delete(std::string_view path, std::string* error) {
    const std::optional<Location> at = Locate(path, error);
    if (!at) return false;
    if (!at->path.tag) return files::DeleteFile(at->file, error);
    std::optional<Json> entries = ReadEntries(*at, error);
    if (!entries) return false;
    // erase gives the number of removed entries, and 0 means that nothing has to be written.
    // Removing the last entry leaves a file with an empty object.
    if (entries->erase(*at->path.tag) == 0) return true;
    return WriteFile(*at, WriteJson(*entries), error);
}

bool SaveStore::Rename(std::string_view source, std::string_view to, std::string* error) {
    const std::optional<Location> from = Locate(source, error);
    // The target is looked up only after the source succeeded, so error keeps the first reason.
    // The bytes are moved unchanged: "encrypt=true" on either side neither encrypts nor decrypts
    // them.
    const std::optional<Location> target = from ? Locate(to, error) : std::nullopt;
    if (!target) return false;
    if (!files::FileExists(from->file))
        return Fail(error, "cannot rename '" + from->path.file + "': no such file");
    return files::MoveFile(from->file, target->file, true, error);
}

}  // namespace engine
