/*
 * Wraps a SQLite connection and its prepared statements so that destructors release them and
 * errors become exceptions. A Statement is prepared, bound with indexes from 1, stepped, and then
 * read by columns from 0. It keeps a reference to its Database for reporting errors, so the
 * Database has to outlive it.
 */
#include "Database.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace driftwood_backend {

Statement::Statement(Database& database, std::string_view sql) : database_(database) {
    if (sqlite3_prepare_v2(database.handle(), sql.data(), static_cast<int>(sql.size()), &statement_,
                           nullptr) != SQLITE_OK)
        database.Fail("preparing a statement");
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary string may be bound.
Statement& Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        database_.Fail("binding a value");
    return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) database_.Fail("binding a value");
    return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
    if (sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
        database_.Fail("binding a value");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) database_.Fail("binding a value");
    return *this;
}

// True for a row and false at the end; any other result throws, including a broken constraint.
bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) database_.Fail("running a statement");
    return false;
}

// SQL NULL gives nullopt, while empty text gives an empty string. The length is asked for after
// the text, since fetching the text may convert the value and change its size.
std::optional<std::string> Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    if (!text) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::Blob(int column) const {
    const void* data = sqlite3_column_blob(statement_, column);
    // SQLite also returns a null pointer for a blob of length zero, so NULL and empty both come
    // out as an empty string.
    if (!data) return {};
    return std::string(static_cast<const char*>(data),
                       static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

Database::Database(const std::string& path) {
    // Made owner-only before SQLite opens it; its journal files take the same permissions.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The fchmod after this check covers a file that already existed, as the mode given to open
    // applies only to a new one.
    if (file < 0) throw std::runtime_error("cannot open the database file " + path);
    ::fchmod(file, S_IRUSR | S_IWUSR);
    ::close(file);
    if (sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // The message is copied before closing frees the handle it belongs to.
        const std::string problem = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
        sqlite3_close(handle_);
        throw std::runtime_error("cannot open the database " + path + ": " + problem);
    }
    sqlite3_busy_timeout(handle_, 5000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    // SQLite keeps this setting per connection, so it must be made at each opening for the
    // REFERENCES clauses to be enforced.
    Execute("PRAGMA foreign_keys=ON");
}

Database::~Database() {
    sqlite3_close(handle_);
}

void Database::Execute(std::string_view sql) {
    Statement statement(*this, sql);
    while (statement.Step()) {
    }
}

void Database::Fail(std::string_view doing) const {
    throw std::runtime_error("database failure " + std::string(doing) + ": " + sqlite3_errmsg(handle_));
}

}  // namespace driftwood_backend
