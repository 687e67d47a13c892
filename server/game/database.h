#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Database;

/// A query with its parameters bound, read row by row. Its statement goes back to the database
/// when it is done, for the next query of the same text.
class Rows {
public:
    template <class... Params>
    Rows(Database& db, const char* sql, const Params&... params) : Rows(db, sql) {
        int index = 0;
        (Bind(++index, params), ...);
    }
    Rows(Database& db, const char* sql);
    Rows(Rows&& other) noexcept
        : statement(std::exchange(other.statement, nullptr)), idle(other.idle) {}
    Rows& operator=(Rows&&) = delete;
    ~Rows();

    /// Moves to the next row; false after the last.
    bool Next();

    int64_t Long(int column) const;
    int Int(int column) const { return static_cast<int>(Long(column)); }
    double Real(int column) const;
    std::string Text(int column) const;

private:
    template <class T>
    void Bind(int index, const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            BindReal(index, value);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            BindLong(index, static_cast<int64_t>(value));
        else
            BindText(index, value);
    }
    void BindLong(int index, int64_t value);
    void BindReal(int index, double value);
    void BindText(int index, std::string_view value);

    sqlite3_stmt* statement;
    /// Where the statement goes back to.
    std::vector<sqlite3_stmt*>* idle;
};

/// The server's SQLite file. Values reach a statement as parameters only, and every failure throws
/// `std::runtime_error`.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs statements without parameters, such as a schema.
    void RunScript(const char* sql);

    template <class... Params>
    Rows Query(const char* sql, const Params&... params) {
        return Rows(*this, sql, params...);
    }

    /// Answers how many rows the statement changed.
    template <class... Params>
    int Run(const char* sql, const Params&... params) {
        Query(sql, params...).Next();
        return Changes();
    }

    template <class... Params>
    bool Exists(const char* sql, const Params&... params) {
        return Query(sql, params...).Next();
    }

    /// The first column of the first row.
    template <class... Params>
    std::optional<int64_t> Number(const char* sql, const Params&... params) {
        Rows rows = Query(sql, params...);
        return rows.Next() ? std::optional(rows.Long(0)) : std::nullopt;
    }

    /// The first column of every row.
    template <class... Params>
    std::vector<int64_t> Numbers(const char* sql, const Params&... params) {
        std::vector<int64_t> numbers;
        for (Rows rows = Query(sql, params...); rows.Next();) numbers.push_back(rows.Long(0));
        return numbers;
    }

    /// Does all of `work`, on disk by the time this returns, or, when it throws, none of it.
    template <class Work>
    void Atomically(Work&& work) {
        RunScript("BEGIN IMMEDIATE");
        try {
            work();
            RunScript("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    friend class Rows;

    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    int Changes() const;
    void RollBack() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db;
    /// The statements not in use, by their text. Preparing one had cost SQLite more than running
    /// it, for the short queries that a request makes, and residents moving in made the same
    /// seventy times.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> idle;
};

}  // namespace server
