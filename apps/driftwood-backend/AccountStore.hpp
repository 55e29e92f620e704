#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "Database.hpp"

namespace driftwood_backend {

enum class TokenKind : int64_t { Access = 0, Refresh = 1 };

struct IssuedToken {
    std::string token;
    int64_t expiresIn = 0;  // seconds
};

struct IssuedLogin {
    std::string userId;
    IssuedToken refreshToken;
    IssuedToken accessToken;
};

struct Profile {
    std::optional<std::string> name;
    std::optional<std::string> avatarUrl;
};

struct StoredImage {
    std::string contentType;
    std::string bytes;
};

// Accounts, their tokens, profiles and pictures in the database. Tokens and codes are kept only as
// their SHA-256. Safe to call from several threads.
class AccountStore {
public:
    static constexpr int64_t kAccessLifetime = 60 * 60;
    static constexpr int64_t kRefreshLifetime = 365 * 24 * 60 * 60;

    explicit AccountStore(const std::string& path);
    const std::string& databasePath() const { return path_; }

    // A new user named "Player " and a number; answers the device token that logs it in.
    std::string Register();
    std::optional<IssuedLogin> LoginWithDeviceToken(const std::string& deviceToken);
    std::optional<IssuedLogin> LoginWithRecoveryCode(const std::string& recoveryCode);
    // The user whose unexpired token of that kind this is.
    std::optional<std::string> UserOfToken(const std::string& token, TokenKind kind);
    IssuedToken IssueAccessToken(const std::string& userId);
    // A new recovery code replacing the old one; shown once, kept only as its hash.
    std::string ResetRecoveryCode(const std::string& userId);

    std::optional<Profile> GetProfile(const std::string& userId);
    Profile SetProfile(const std::string& userId, const Profile& change);

    std::string StoreImage(const std::string& userId, const StoredImage& image);
    std::optional<StoredImage> GetImage(const std::string& imageId);

private:
    static int64_t Now();
    IssuedToken Issue(const std::string& userId, TokenKind kind, int64_t lifetime);
    IssuedLogin IssueLogin(const std::string& userId);
    std::optional<IssuedLogin> LoginWhere(const char* sql, const std::string& secret);

    std::string path_;
    std::mutex mutex_;
    Database database_;
};

}  // namespace driftwood_backend
