#include "server/game/database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace server {
namespace {

constexpr int kBusyMilliseconds = 5000;

void Check(sqlite3* db, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db));
}

void Check(sqlite3_stmt* statement, int result) {
    Check(sqlite3_db_handle(statement), result);
}

}  // namespace

Rows::Rows(sqlite3* db, const char* sql) : statement(nullptr, &sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    Check(statement.get(), result);
    return result == SQLITE_ROW;
}

int64_t Rows::Long(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

double Rows::Real(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : "";
}

void Rows::BindLong(int index, int64_t value) {
    Check(statement.get(), sqlite3_bind_int64(statement.get(), index, value));
}

void Rows::BindReal(int index, double value) {
    Check(statement.get(), sqlite3_bind_double(statement.get(), index, value));
}

void Rows::BindText(int index, std::string_view value) {
    // SQLite would take the null pointer of an empty view for NULL.
    const char* text = value.empty() ? "" : value.data();
    Check(statement.get(), sqlite3_bind_text(statement.get(), index, text,
                                             static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

Database::Database(const std::filesystem::path& file) : db(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    db.reset(opened);
    Check(opened, result);
    // The file holds the identifiers that players log in with.
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void Database::RunScript(const char* sql) {
    Check(db.get(), sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Changes() const {
    return sqlite3_changes(db.get());
}

void Database::RollBack() noexcept {
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace server
