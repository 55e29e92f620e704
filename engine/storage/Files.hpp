#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Synchronous whole-file operations. None of them throws: each reports failure through its result and,
// when `error` is given, a sentence naming the path and the system's reason.

namespace engine::files {

using Path = std::filesystem::path;

std::optional<std::vector<uint8_t>> ReadAllBytes(const Path& path, std::string* error = nullptr);
std::optional<std::string> ReadAllText(const Path& path, std::string* error = nullptr);

// Replace the file's contents, creating it and its parent folders as needed.
bool WriteAllBytes(const Path& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
bool WriteAllText(const Path& path, std::string_view text, std::string* error = nullptr);

// As WriteAllBytes, and the bytes are flushed to disk before it returns.
bool WriteAllBytesDurable(const Path& path, std::span<const uint8_t> bytes, std::string* error = nullptr);

// Writes a sibling temporary file, flushes it to disk and renames it over `path`, so that readers see
// either the old contents or the new ones, never a mixture, even after a crash.
bool WriteAllBytesAtomic(const Path& path, std::span<const uint8_t> bytes, std::string* error = nullptr);

// Renames `from` to `to`, replacing a file there, then flushes the folders of both, so that the new
// name survives a crash. Every safe write ends with it; `code` tells why it failed.
bool RenameDurably(const Path& from, const Path& to, std::error_code& code);

// The temporary file of an atomic write is named kTemporaryFilePrefix and six letters or digits,
// whatever the target's name, so it fits wherever the target's name fits.
inline constexpr std::string_view kTemporaryFilePrefix = ".dwtmp-";
bool IsTemporaryFileName(std::string_view name);
// Deletes the temporary files of atomic writes anywhere under `folder` (links are not followed):
// those a killed run left behind. Only safe while no other writer works in the folder. The count
// of deleted files.
size_t RemoveStaleTemporaryFiles(const Path& folder);

bool Exists(const Path& path);
bool FileExists(const Path& path);
bool DirectoryExists(const Path& path);
std::optional<uintmax_t> FileSize(const Path& path, std::string* error = nullptr);

// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateDirectories(const Path& path, std::string* error = nullptr);

// True when nothing is left at the path afterwards (a missing path counts); false for the wrong
// kind of entry or when removal fails.
bool DeleteFile(const Path& path, std::string* error = nullptr);
bool DeleteDirectoryRecursive(const Path& path, std::string* error = nullptr);

// Moves and copies create the target's parent folders. Without `overwrite` an existing target fails.
bool MoveFile(const Path& from, const Path& to, bool overwrite = false, std::string* error = nullptr);
bool MoveDirectory(const Path& from, const Path& to, std::string* error = nullptr);  // target must not exist
bool CopyFile(const Path& from, const Path& to, bool overwrite = false, std::string* error = nullptr);

enum class ListKind { Files, Directories, All };

// Entries of `folder` whose names match `pattern` ('*' any run of characters, '?' one character;
// empty matches all), sorted by path so the order is the same on every machine.
std::vector<Path> List(const Path& folder, std::string_view pattern = "*", bool recursive = false,
                       ListKind kind = ListKind::Files, std::string* error = nullptr);

// Whether `name` matches a List() pattern.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// Bytes available to this user on the volume holding `path`.
std::optional<uintmax_t> FreeSpace(const Path& path, std::string* error = nullptr);

}  // namespace engine::files
