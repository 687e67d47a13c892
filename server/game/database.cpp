/*
 * Wraps one SQLite connection and a pool of prepared statements keyed by their SQL text. A `Rows`
 * takes an idle statement or prepares one, binds its parameters, steps through the results and
 * returns the statement when destroyed, so it must be gone before its `Database` is.
 */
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

// A statement leaves the pool while in use, so two live queries of the same text get one each. The
// pointer kept in `idle` survives a rehash, as unordered_map does not move its elements.
Rows::Rows(Database& db, const char* sql) : statement(nullptr), idle(nullptr) {
    auto found = db.idle.find(std::string_view(sql));
    if (found == db.idle.end()) found = db.idle.try_emplace(sql).first;
    idle = &found->second;
    if (!idle->empty()) {
        statement = idle->back();
        idle->pop_back();
        return;
    }
    Check(db.db.get(), sqlite3_prepare_v2(db.db.get(), sql, -1, &statement, nullptr));
}

Rows::~Rows() {
    if (!statement) return;
    // What the last step failed with has been thrown already.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    idle->push_back(statement);
}

bool Rows::Next() {
    const int result = sqlite3_step(statement);
    Check(statement, result);
    return result == SQLITE_ROW;
}

int64_t Rows::Long(int column) const {
    return sqlite3_column_int64(statement, column);
}

double Rows::Real(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string Rows::Text(int column) const {
    // The text is fetched before its length, because fetching may convert the value and so change
    // the byte count. NULL reads as "".
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
}

void Rows::BindLong(int index, int64_t value) {
    Check(statement, sqlite3_bind_int64(statement, index, value));
}

void Rows::BindReal(int index, double value) {
    Check(statement, sqlite3_bind_double(statement, index, value));
}

void Rows::BindText(int index, std::string_view value) {
    // SQLite would take the null pointer of an empty view for NULL.
    const char* text = value.empty() ? "" : value.data();
    Check(statement, sqlite3_bind_text(statement, index, text, static_cast<int>(value.size()),
                                       SQLITE_TRANSIENT));
}

Database::Database(const std::filesystem::path& file) : db(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // A failed open can still hand out a connection, so it gets its owner before the check can
    // throw.
    db.reset(opened);
    Check(opened, result);
    // The file holds the identifiers that players log in with.
    using std::filesystem::perms;
    // Done before WAL mode is turned on, since SQLite gives the -wal and -shm files the
    // permissions of the main file.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

// sqlite3_close refuses while statements remain; the `db` member closes only after this body has
// run.
Database::~Database() {
    for (const auto& [sql, statements] : idle) {
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    }
}

void Database::RunScript(const char* sql) {
    Check(db.get(), sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Changes() const {
    return sqlite3_changes(db.get());
}

void Database::RollBack() noexcept {
    // The result is ignored, as SQLite may have ended the transaction itself, and the error that
    // led here is the one to report.
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace server
