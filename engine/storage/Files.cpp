/*
 * Manages files and folders on top of std::filesystem: queries, creation, deletion, moves, copies,
 * listing and cleanup. It uses the overloads that return error codes and turns those into a result
 * and a message. Moves and copies check the source, then let PrepareTarget settle the target, and
 * only then touch any contents. Listing filters by kind and wildcard, and the cleanup of leftover
 * temporary files builds on it.
 */
#include "engine/storage/Files.hpp"

#include <algorithm>
#include <cctype>

#include "engine/storage/FileErrors.hpp"

namespace engine::files {
namespace fs = std::filesystem;
namespace {

// Links are followed and errors dropped, so a dangling link, or a path whose status cannot be
// read, counts as not existing.
fs::file_status StatusOf(const Path& path) {
    std::error_code ignored;
    return fs::status(path, ignored);
}

bool PrepareTarget(const Path& to, bool overwrite, std::string* error) {
    // The overwrite rule is enforced here, before the copy and move helpers, which replace
    // existing files without asking.
    if (!overwrite && Exists(to)) return ReportFailure(error, "replace", to, "the target already exists");
    const Path parent = to.parent_path();
    // A bare name has an empty parent, which CreateDirectories would report as a failure.
    return parent.empty() || CreateDirectories(parent, error);
}

bool CopyFileEntry(const Path& from, const Path& to, std::string* error) {
    std::error_code code;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, code);
    return code ? ReportFailure(error, "copy", from, code) : true;
}

// Renames durably, falling back to copy-and-delete across volumes.
bool MoveEntry(const Path& from, const Path& to, std::string* error) {
    std::error_code code;
    if (RenameDurably(from, to, code)) return true;
    // Only a move between file systems earns the fallback; other errors would not be cured by
    // copying.
    if (code != std::errc::cross_device_link) return ReportFailure(error, "move", from, code);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, code);
    if (code) return ReportFailure(error, "move", from, code);
    // The source is deleted only after the whole copy succeeded. If this step fails, the result is
    // false although the target is complete, and some of the source may remain.
    fs::remove_all(from, code);
    return code ? ReportFailure(error, "remove the moved", from, code) : true;
}

bool IsListed(const fs::directory_entry& entry, ListKind kind) {
    std::error_code ignored;
    switch (kind) {
        case ListKind::Files:
            // These tests follow links, so a link to a file is listed as a file. An entry whose
            // type cannot be read is left out.
            return entry.is_regular_file(ignored);
        case ListKind::Directories:
            return entry.is_directory(ignored);
        case ListKind::All:
            return true;
    }
    return false;
}

// Works for flat and recursive iterators alike, since a default-constructed one marks the end of
// either. When advancing fails, the entries found so far are returned and `code` tells the caller
// why the walk stopped.
template <typename DirectoryIterator>
std::vector<Path> Collect(DirectoryIterator entries, std::string_view pattern, ListKind kind,
                          std::error_code& code) {
    std::vector<Path> found;
    for (auto entry = entries; entry != DirectoryIterator(); entry.increment(code)) {
        if (IsListed(*entry, kind) && MatchesWildcard(entry->path().filename().string(), pattern)) {
            found.push_back(entry->path());
        }
        if (code) break;
    }
    return found;
}

}  // namespace

bool Exists(const Path& path) {
    return fs::exists(StatusOf(path));
}
bool FileExists(const Path& path) {
    return fs::is_regular_file(StatusOf(path));
}
bool DirectoryExists(const Path& path) {
    return fs::is_directory(StatusOf(path));
}

std::optional<uintmax_t> FileSize(const Path& path, std::string* error) {
    std::error_code code;
    const uintmax_t size = fs::file_size(path, code);
    if (code) {
        ReportFailure(error, "measure", path, code);
        return std::nullopt;
    }
    return size;
}

bool CreateDirectories(const Path& path, std::string* error) {
    std::error_code code;
    fs::create_directories(path, code);
    if (code) return ReportFailure(error, "create folder", path, code);
    // The second look makes sure that true is returned only when a folder is really there.
    return DirectoryExists(path) || ReportFailure(error, "create folder", path, "a file is in the way");
}

bool DeleteFile(const Path& path, std::string* error) {
    std::error_code code;
    // The link itself is examined, not its target, so a link to a folder can be deleted here and
    // the folder stays.
    if (fs::is_directory(fs::symlink_status(path, code)))
        return ReportFailure(error, "delete file", path, "it is a folder");
    fs::remove(path, code);
    return code ? ReportFailure(error, "delete file", path, code) : true;
}

bool DeleteDirectoryRecursive(const Path& path, std::string* error) {
    // A missing path passes this test, and remove_all then succeeds with nothing to do.
    if (Exists(path) && !DirectoryExists(path))
        return ReportFailure(error, "delete folder", path, "it is a file");
    std::error_code code;
    fs::remove_all(path, code);
    return code ? ReportFailure(error, "delete folder", path, code) : true;
}

bool MoveFile(const Path& from, const Path& to, bool overwrite, std::string* error) {
    // Checking the source first keeps a mistaken call from creating the target's parent folders.
    if (!FileExists(from)) return ReportFailure(error, "move", from, "no such file");
    return PrepareTarget(to, overwrite, error) && MoveEntry(from, to, error);
}

bool MoveDirectory(const Path& from, const Path& to, std::string* error) {
    if (!DirectoryExists(from)) return ReportFailure(error, "move", from, "no such folder");
    // Overwriting is always refused: the cross-volume fallback would otherwise merge the source
    // into an existing folder.
    return PrepareTarget(to, false, error) && MoveEntry(from, to, error);
}

bool CopyFile(const Path& from, const Path& to, bool overwrite, std::string* error) {
    if (!FileExists(from)) return ReportFailure(error, "copy", from, "no such file");
    return PrepareTarget(to, overwrite, error) && CopyFileEntry(from, to, error);
}

std::vector<Path> List(const Path& folder, std::string_view pattern, bool recursive, ListKind kind,
                       std::string* error) {
    std::error_code code;
    std::vector<Path> found;
    if (recursive) {
        // A recursive walk passes over folders it has no permission to read, while the flat
        // listing below reports such a folder as an error.
        const fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied,
                                                       code);
        if (!code) found = Collect(entries, pattern, kind, code);
    } else {
        const fs::directory_iterator entries(folder, code);
        if (!code) found = Collect(entries, pattern, kind, code);
    }
    // After an error, the entries gathered before it are still sorted and returned, so a caller
    // that needs a complete list must pass `error` and look at it.
    if (code) ReportFailure(error, "list", folder, code);
    std::ranges::sort(found);
    return found;
}

bool IsTemporaryFileName(std::string_view name) {
    constexpr size_t kRandomPart = 6;
    // The prefix has 7 characters, so a match has exactly 13: '.dwtmp-a1B2c3' passes, while
    // '.dwtmp-notes.txt' with 16 does not.
    if (!name.starts_with(kTemporaryFilePrefix) || name.size() != kTemporaryFilePrefix.size() + kRandomPart)
        return false;
    return std::ranges::all_of(name.substr(kTemporaryFilePrefix.size()),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

size_t RemoveStaleTemporaryFiles(const Path& folder) {
    size_t removed = 0;
    // The pattern also lets through longer names with the same prefix, so each name is checked
    // again before deletion. The list is complete before the first removal. A file that cannot be
    // removed is not counted, and the loop goes on.
    for (const Path& file : List(folder, std::string(kTemporaryFilePrefix) + "*", true)) {
        std::error_code code;
        if (IsTemporaryFileName(file.filename().string()) && fs::remove(file, code)) ++removed;
    }
    return removed;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return true;
    // Greedy matching that backtracks only to the last '*': linear in practice, never recursive.
    size_t n = 0;
    size_t p = 0;
    size_t starPattern = std::string_view::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for nothing; its place in the pattern and in the name are kept
            // for a later retry.
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes after it.
            // With 'abcb' and 'a*b', the star first takes nothing and 'b' matches, but 'cb' is
            // left over; it then takes 'b' and then 'bc', after which the final 'b' matches.
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over here needs characters the name lacks: 'ab' does not match 'ab?'.
    return p == pattern.size();
}

std::optional<uintmax_t> FreeSpace(const Path& path, std::string* error) {
    std::error_code code;
    const fs::space_info space = fs::space(path, code);
    if (code) {
        ReportFailure(error, "measure free space at", path, code);
        return std::nullopt;
    }
    return space.available;
}

}  // namespace engine::files
