#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// A failure of the database itself, such as a full disk; never caused by what a player sends.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite file, written ahead of a log and synced on every commit, so that a confirmed change survives a
/// kill or a power cut. Values always travel as bound parameters, never inside the text of a statement.
class Database {
public:
    using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// Opens or makes the file; throws `DatabaseError`.
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    ~Database();

    /// Runs a statement with its parameters and returns every row of its result.
    std::vector<Row> Query(const char* sql, const std::vector<Value>& parameters = {});

    void Execute(const char* sql, const std::vector<Value>& parameters = {}) { Query(sql, parameters); }

private:
    sqlite3* connection = nullptr;
};

int64_t AsInteger(const Database::Value& value);
std::string AsText(const Database::Value& value);
