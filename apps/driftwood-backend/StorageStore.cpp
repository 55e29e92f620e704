/*
 * Keeps each user's files in SQLite as numbered versions, with one open commit that collects
 * changes until it is applied. File bytes live in storage_blobs, and versions and staged changes
 * only refer to them by id, so an unchanged file is shared between versions instead of copied. The
 * public methods take the mutex, and those that write also run in one Transaction, so a failure
 * halfway leaves the old state. LatestLocked, the Drop methods and IsOpenCommit take no lock
 * themselves and expect the caller to hold it. Blobs that nothing refers to any more are removed
 * within the same transaction.
 */
#include "StorageStore.hpp"

#include "Secrets.hpp"

namespace driftwood_backend {
namespace {

// Rolls back unless committed.
class Transaction {
public:
    // An immediate transaction takes SQLite's write lock at the start, so a competing writer is
    // met here and not after some of the statements have run.
    explicit Transaction(Database& database) : database_(database) { database_.Execute("BEGIN IMMEDIATE"); }
    ~Transaction() {
        // The result is ignored on purpose: this may run while an exception is passing through,
        // and a second one thrown from a destructor would end the program.
        if (!committed_) sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        database_.Execute("COMMIT");
        // Set only after COMMIT has succeeded; if it throws, the destructor still rolls back.
        committed_ = true;
    }

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace

// Accepts relative paths of 1 to 260 bytes with forward slashes. Two dots are refused wherever
// they stand, so "a/../b" fails and so does the harmless-looking "notes..txt".
bool IsSafeClientPath(std::string_view path) {
    if (path.empty() || path.size() > 260 || path.front() == '/') return false;
    if (path.find("..") != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    for (const char byte : path)
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) return false;
    return true;
}

StorageStore::StorageStore(const std::string& path) : database_(path) {
    database_.Execute(
        "CREATE TABLE IF NOT EXISTS storage_blobs (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, "
        "size INTEGER NOT NULL, data BLOB NOT NULL)");
    database_.Execute(
        "CREATE TABLE IF NOT EXISTS storage_versions (user_id TEXT NOT NULL, version INTEGER NOT NULL, "
        "PRIMARY KEY (user_id, version))");
    database_.Execute(
        "CREATE TABLE IF NOT EXISTS storage_files (user_id TEXT NOT NULL, version INTEGER NOT NULL, "
        "client_path TEXT NOT NULL, size INTEGER NOT NULL, sha256 TEXT NOT NULL, blob_id TEXT NOT NULL, "
        "PRIMARY KEY (user_id, version, client_path))");
    database_.Execute(
        "CREATE TABLE IF NOT EXISTS storage_commits (id TEXT PRIMARY KEY, user_id TEXT NOT NULL UNIQUE)");
    // A change without a blob is a deletion.
    database_.Execute(
        "CREATE TABLE IF NOT EXISTS storage_changes (commit_id TEXT NOT NULL, client_path TEXT NOT NULL, "
        "size INTEGER, sha256 TEXT, blob_id TEXT, PRIMARY KEY (commit_id, client_path))");
}

// Gives 0 for a user without versions, because MAX over no rows is NULL and COALESCE replaces it.
// The first applied commit therefore becomes version 1.
int64_t StorageStore::LatestLocked(const std::string& userId) {
    Statement latest(database_, "SELECT COALESCE(MAX(version), 0) FROM storage_versions WHERE user_id = ?");
    latest.Bind(1, userId);
    return latest.Step() ? latest.Integer(0) : 0;
}

int64_t StorageStore::LatestVersionIndex(const std::string& userId) {
    const std::lock_guard lock(mutex_);
    return LatestLocked(userId);
}

std::optional<StoredVersion> StorageStore::Version(const std::string& userId, int64_t versionIndex) {
    const std::lock_guard lock(mutex_);
    StoredVersion version{versionIndex, {}};
    // Version 0 is the empty state before the first commit. It has no row, so it is answered here
    // and exists for every user.
    if (versionIndex == 0) return version;
    Statement kept(database_, "SELECT 1 FROM storage_versions WHERE user_id = ? AND version = ?");
    kept.Bind(1, userId).Bind(2, versionIndex);
    // The version row tells an existing version without files from one that is no longer kept;
    // looking at storage_files alone would show no rows for both.
    if (!kept.Step()) return std::nullopt;
    Statement files(database_,
                    "SELECT client_path, size, sha256, blob_id FROM storage_files WHERE user_id = ? AND "
                    "version = ? ORDER BY client_path");
    files.Bind(1, userId).Bind(2, versionIndex);
    while (files.Step())
        version.files.push_back(StoredFile{files.Text(0).value_or(""), files.Integer(1),
                                           files.Text(2).value_or(""), files.Text(3).value_or("")});
    return version;
}

// The changes must go first: they are found through the commit's row, and once that is deleted the
// subquery would match nothing and leave them behind.
void StorageStore::DropCommitLocked(const std::string& userId) {
    Statement(
        database_,
        "DELETE FROM storage_changes WHERE commit_id IN (SELECT id FROM storage_commits WHERE user_id = ?)")
        .Bind(1, userId)
        .Run();
    Statement(database_, "DELETE FROM storage_commits WHERE user_id = ?").Bind(1, userId).Run();
}

// Deletes the user's blobs that neither a kept version nor a staged change refers to. It must run
// after the rows that gave up a blob are deleted and after new references are inserted. Deletions
// have a NULL blob_id, and the subquery leaves them out because NOT IN over a list with a NULL is
// never true, which would stop the cleanup altogether.
void StorageStore::DropUnusedFilesLocked(const std::string& userId) {
    Statement(database_,
              "DELETE FROM storage_blobs WHERE user_id = ? AND id NOT IN (SELECT blob_id FROM storage_files "
              "WHERE user_id = ?) AND id NOT IN (SELECT blob_id FROM storage_changes WHERE blob_id IS NOT "
              "NULL)")
        .Bind(1, userId)
        .Bind(2, userId)
        .Run();
}

std::string StorageStore::CreateCommit(const std::string& userId) {
    const std::string id = RandomId();
    const std::lock_guard lock(mutex_);
    Transaction transaction(database_);
    // A user has at most one open commit, which the UNIQUE user_id enforces. The previous one is
    // dropped with its staged files, since the insert below would fail otherwise; its id then gets
    // NotOpenCommit.
    DropCommitLocked(userId);
    DropUnusedFilesLocked(userId);
    Statement(database_, "INSERT INTO storage_commits (id, user_id) VALUES (?, ?)")
        .Bind(1, id)
        .Bind(2, userId)
        .Run();
    transaction.Commit();
    return id;
}

// Both the id and the user must match, so the id of another user's commit counts as not open.
bool StorageStore::IsOpenCommit(const std::string& userId, const std::string& commitId) {
    Statement open(database_, "SELECT 1 FROM storage_commits WHERE id = ? AND user_id = ?");
    open.Bind(1, commitId).Bind(2, userId);
    return open.Step();
}

StageResult StorageStore::StageUpload(const std::string& userId, const std::string& commitId,
                                      const std::string& clientPath, const std::string& sha256,
                                      std::string_view bytes) {
    const std::string blobId = RandomHex(16);
    // Taken before the transaction, so it is released after it: on an early return the rollback is
    // finished before another thread can use the database.
    const std::lock_guard lock(mutex_);
    Transaction transaction(database_);
    if (!IsOpenCommit(userId, commitId)) return StageResult::NotOpenCommit;
    // The file this one replaces in the commit no longer counts.
    Statement(database_, "DELETE FROM storage_changes WHERE commit_id = ? AND client_path = ?")
        .Bind(1, commitId)
        .Bind(2, clientPath)
        .Run();
    // Has to come before the sum, so that the bytes of the replaced upload are gone from it. A 10
    // MiB file staged again at 12 MiB then adds 12 to the total, not 22.
    DropUnusedFilesLocked(userId);
    Statement used(database_, "SELECT COALESCE(SUM(size), 0) FROM storage_blobs WHERE user_id = ?");
    used.Bind(1, userId);
    const int64_t size = static_cast<int64_t>(bytes.size());
    // The total covers the blobs of kept versions as well as staged ones, each counted once
    // however many versions share it. Returning here rolls back the delete above, so the earlier
    // upload for this path stays staged.
    if (used.Step() && used.Integer(0) + size > kMaxUser) return StageResult::OverUserQuota;
    Statement(database_, "INSERT INTO storage_blobs (id, user_id, size, data) VALUES (?, ?, ?, ?)")
        .Bind(1, blobId)
        .Bind(2, userId)
        .Bind(3, size)
        .BindBlob(4, bytes)
        .Run();
    Statement(
        database_,
        "INSERT INTO storage_changes (commit_id, client_path, size, sha256, blob_id) VALUES (?, ?, ?, ?, ?)")
        .Bind(1, commitId)
        .Bind(2, clientPath)
        .Bind(3, size)
        .Bind(4, sha256)
        .Bind(5, blobId)
        .Run();
    transaction.Commit();
    return StageResult::Staged;
}

StageResult StorageStore::StageDeletion(const std::string& userId, const std::string& commitId,
                                        const std::string& clientPath) {
    const std::lock_guard lock(mutex_);
    Transaction transaction(database_);
    if (!IsOpenCommit(userId, commitId)) return StageResult::NotOpenCommit;
    // The key is the commit and the path, so this replaces an upload staged earlier for the same
    // path. Its blob is then unreferenced, and the cleanup below removes it.
    Statement(
        database_,
        "INSERT OR REPLACE INTO storage_changes (commit_id, client_path, size, sha256, blob_id) VALUES (?, "
        "?, NULL, NULL, NULL)")
        .Bind(1, commitId)
        .Bind(2, clientPath)
        .Run();
    DropUnusedFilesLocked(userId);
    transaction.Commit();
    return StageResult::Staged;
}

std::optional<int64_t> StorageStore::ApplyCommit(const std::string& userId, const std::string& commitId) {
    const std::lock_guard lock(mutex_);
    Transaction transaction(database_);
    if (!IsOpenCommit(userId, commitId)) return std::nullopt;
    // The new version builds on the latest one at this moment. The lock and the transaction keep
    // that number from changing before the new row is inserted.
    const int64_t latest = LatestLocked(userId);
    const int64_t next = latest + 1;
    Statement(database_, "INSERT INTO storage_versions (user_id, version) VALUES (?, ?)")
        .Bind(1, userId)
        .Bind(2, next)
        .Run();
    // Carries over the files of the latest version that the commit does not mention, pointing to
    // the same blobs. Say the latest has a, b and c, and the commit uploads b and deletes c: this
    // step copies only a.
    Statement(
        database_,
        "INSERT INTO storage_files (user_id, version, client_path, size, sha256, blob_id) SELECT user_id, ?, "
        "client_path, size, sha256, blob_id FROM storage_files WHERE user_id = ? AND version = ? AND "
        "client_path NOT IN (SELECT client_path FROM storage_changes WHERE commit_id = ?)")
        .Bind(1, next)
        .Bind(2, userId)
        .Bind(3, latest)
        .Bind(4, commitId)
        .Run();
    // Adds the uploaded files. In the same example b arrives with its new blob, while c has no
    // blob and is left out, so the new version holds a and b.
    Statement(
        database_,
        "INSERT INTO storage_files (user_id, version, client_path, size, sha256, blob_id) SELECT ?, ?, "
        "client_path, size, sha256, blob_id FROM storage_changes WHERE commit_id = ? AND blob_id IS NOT "
        "NULL")
        .Bind(1, userId)
        .Bind(2, next)
        .Bind(3, commitId)
        .Run();
    // Waits until both inserts are done, because they read the staged changes this deletes.
    DropCommitLocked(userId);
    // Keeps the newest kKeptVersions versions. With a limit of 3 and a new version 7, those up to
    // 4 are deleted and 5, 6 and 7 stay. The table names come from this fixed list, as a table
    // name cannot be a bound parameter.
    for (const char* table : {"storage_files", "storage_versions"})
        Statement(database_, std::string("DELETE FROM ") + table + " WHERE user_id = ? AND version <= ?")
            .Bind(1, userId)
            .Bind(2, next - kKeptVersions)
            .Run();
    // Runs last, when the new version holds its blobs and the old ones have let go of theirs.
    // Before the insert of the uploads, with the commit already dropped, it would delete the bytes
    // just staged.
    DropUnusedFilesLocked(userId);
    transaction.Commit();
    return next;
}

bool StorageStore::RollbackCommit(const std::string& userId, const std::string& commitId) {
    const std::lock_guard lock(mutex_);
    Transaction transaction(database_);
    if (!IsOpenCommit(userId, commitId)) return false;
    // The versions are untouched, so the user is back at the latest applied one; only the staged
    // changes and their blobs go.
    DropCommitLocked(userId);
    DropUnusedFilesLocked(userId);
    transaction.Commit();
    return true;
}

// Looks up by id alone, without a user, because the file route carries no token. A blob that has
// been cleaned up gives nothing, so an address from an old listing can stop working.
std::optional<std::string> StorageStore::FileBytes(const std::string& fileId) {
    const std::lock_guard lock(mutex_);
    Statement find(database_, "SELECT data FROM storage_blobs WHERE id = ?");
    find.Bind(1, fileId);
    if (!find.Step()) return std::nullopt;
    return find.Blob(0);
}

}  // namespace driftwood_backend
