/*
 * Keeps users, their tokens and their pictures in three SQLite tables, reached through one
 * connection behind one mutex. Register hands out a device token; LoginWhere later finds the user
 * by the hash of that token or of a recovery code, and IssueLogin answers with a refresh and an
 * access token, which UserOfToken maps back to the user. After construction, the public methods
 * that touch the database take the mutex themselves, while Issue and IssueLogin expect their
 * caller to hold it.
 */
#include "AccountStore.hpp"

#include "Secrets.hpp"

namespace driftwood_backend {

AccountStore::AccountStore(const std::string& path) : path_(path), database_(path) {
    // Runs at every start and leaves existing rows alone. Many users may lack a recovery code
    // despite UNIQUE, because SQLite counts NULLs as distinct.
    database_.Execute(
        "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, device_token_hash TEXT UNIQUE, "
        "recovery_code_hash TEXT UNIQUE, name TEXT, avatar_url TEXT, created INTEGER NOT NULL)");
    // With foreign keys switched on by Database, a token for an unknown user is refused and the
    // insert throws.
    database_.Execute(
        "CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES "
        "users(id), "
        "kind INTEGER NOT NULL, expires INTEGER NOT NULL)");
    database_.Execute(
        "CREATE TABLE IF NOT EXISTS images (id TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id), "
        "content_type TEXT NOT NULL, data BLOB NOT NULL)");
}

int64_t AccountStore::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string AccountStore::Register() {
    const std::string deviceToken = RandomHex(32);
    const std::lock_guard lock(mutex_);
    // The recovery code and the avatar are left out and so start as NULL.
    Statement(database_, "INSERT INTO users (id, device_token_hash, name, created) VALUES (?, ?, ?, ?)")
        .Bind(1, RandomId())
        .Bind(2, Sha256Hex(deviceToken))
        .Bind(3, "Player " + std::to_string(RandomBelowOrEqual(999)))
        .Bind(4, Now())
        .Run();
    return deviceToken;
}

// The mutex must be held. The caller gets a duration, the table a point in time: at Now() = 1000
// with a lifetime of 3600, expiresIn is 3600 and the row expires at 4600.
IssuedToken AccountStore::Issue(const std::string& userId, TokenKind kind, int64_t lifetime) {
    IssuedToken issued{RandomHex(32), lifetime};
    Statement(database_, "INSERT INTO tokens (hash, user_id, kind, expires) VALUES (?, ?, ?, ?)")
        .Bind(1, Sha256Hex(issued.token))
        .Bind(2, userId)
        .Bind(3, static_cast<int64_t>(kind))
        .Bind(4, Now() + lifetime)
        .Run();
    return issued;
}

IssuedLogin AccountStore::IssueLogin(const std::string& userId) {
    // Clears out the expired tokens of all users, not just this one. The <= complements the
    // "expires > ?" in UserOfToken: a token is dead in the very second it expires.
    Statement(database_, "DELETE FROM tokens WHERE expires <= ?").Bind(1, Now()).Run();
    return {userId, Issue(userId, TokenKind::Refresh, kRefreshLifetime),
            Issue(userId, TokenKind::Access, kAccessLifetime)};
}

// The query must take the hash as its one parameter and give the user id as column 0. The lock
// stays held from the lookup until both tokens are stored.
std::optional<IssuedLogin> AccountStore::LoginWhere(const char* sql, const std::string& secret) {
    if (secret.empty()) return std::nullopt;
    const std::lock_guard lock(mutex_);
    Statement find(database_, sql);
    find.Bind(1, Sha256Hex(secret));
    if (!find.Step()) return std::nullopt;
    const std::string userId = find.Text(0).value_or("");
    return IssueLogin(userId);
}

std::optional<IssuedLogin> AccountStore::LoginWithDeviceToken(const std::string& deviceToken) {
    return LoginWhere("SELECT id FROM users WHERE device_token_hash = ?", deviceToken);
}

std::optional<IssuedLogin> AccountStore::LoginWithRecoveryCode(const std::string& recoveryCode) {
    return LoginWhere("SELECT id FROM users WHERE recovery_code_hash = ?", recoveryCode);
}

std::optional<std::string> AccountStore::UserOfToken(const std::string& token, TokenKind kind) {
    if (token.empty()) return std::nullopt;
    const std::lock_guard lock(mutex_);
    // Matching the kind as well keeps a refresh token from passing as an access token, and the
    // other way round.
    Statement find(database_, "SELECT user_id FROM tokens WHERE hash = ? AND kind = ? AND expires > ?");
    find.Bind(1, Sha256Hex(token)).Bind(2, static_cast<int64_t>(kind)).Bind(3, Now());
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

IssuedToken AccountStore::IssueAccessToken(const std::string& userId) {
    const std::lock_guard lock(mutex_);
    return Issue(userId, TokenKind::Access, kAccessLifetime);
}

std::string AccountStore::ResetRecoveryCode(const std::string& userId) {
    const std::string code = RandomRecoveryCode();
    const std::lock_guard lock(mutex_);
    Statement(database_, "UPDATE users SET recovery_code_hash = ? WHERE id = ?")
        .Bind(1, Sha256Hex(code))
        .Bind(2, userId)
        .Run();
    return code;
}

std::optional<Profile> AccountStore::GetProfile(const std::string& userId) {
    const std::lock_guard lock(mutex_);
    Statement find(database_, "SELECT name, avatar_url FROM users WHERE id = ?");
    find.Bind(1, userId);
    // No row means an unknown user; a known user with NULL columns gets a Profile with empty
    // optionals instead.
    if (!find.Step()) return std::nullopt;
    return Profile{find.Text(0), find.Text(1)};
}

// An absent field keeps its stored value, while a present but empty string is written. The inner
// scope releases the mutex before GetProfile locks it again; std::mutex is not recursive, so
// holding it across that call would deadlock.
Profile AccountStore::SetProfile(const std::string& userId, const Profile& change) {
    {
        const std::lock_guard lock(mutex_);
        if (change.name)
            Statement(database_, "UPDATE users SET name = ? WHERE id = ?")
                .Bind(1, *change.name)
                .Bind(2, userId)
                .Run();
        if (change.avatarUrl)
            Statement(database_, "UPDATE users SET avatar_url = ? WHERE id = ?")
                .Bind(1, *change.avatarUrl)
                .Bind(2, userId)
                .Run();
    }
    return GetProfile(userId).value_or(Profile{});
}

std::string AccountStore::StoreImage(const std::string& userId, const StoredImage& image) {
    const std::string id = RandomId();
    const std::lock_guard lock(mutex_);
    Statement(database_, "INSERT INTO images (id, user_id, content_type, data) VALUES (?, ?, ?, ?)")
        .Bind(1, id)
        .Bind(2, userId)
        .Bind(3, image.contentType)
        .BindBlob(4, image.bytes)
        .Run();
    return id;
}

std::optional<StoredImage> AccountStore::GetImage(const std::string& imageId) {
    const std::lock_guard lock(mutex_);
    Statement find(database_, "SELECT content_type, data FROM images WHERE id = ?");
    find.Bind(1, imageId);
    if (!find.Step()) return std::nullopt;
    return StoredImage{find.Text(0).value_or(""), find.Blob(1)};
}

}  // namespace driftwood_backend
