#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driftwood_backend {

class Database;

// One prepared statement; values are bound, never pasted into the text. Throws on failure.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, int64_t value);
    Statement& BindBlob(int index, std::string_view bytes);
    Statement& BindNull(int index);
    // True while a row is there.
    bool Step();
    void Run() { Step(); }

    std::optional<std::string> Text(int column) const;
    int64_t Integer(int column) const;
    std::string Blob(int column) const;

private:
    Database& database_;
    sqlite3_stmt* statement_ = nullptr;
};

// The SQLite file: write-ahead log, full synchronous writes, readable by its owner only.
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Execute(std::string_view sql);
    sqlite3* handle() { return handle_; }
    [[noreturn]] void Fail(std::string_view doing) const;

private:
    sqlite3* handle_ = nullptr;
};

}  // namespace driftwood_backend
