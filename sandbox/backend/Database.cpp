/*
 * Wraps one SQLite connection: the constructor opens and configures it, and every statement, with
 * or without result rows, goes through Query, which prepares, binds, steps and finalizes it in a
 * single call. Bind and Column translate between the Value variant and SQLite's own types in the
 * two directions, and Check turns a failing result code into a DatabaseError. No statement
 * outlives its call, so the destructor finds none still open.
 */
#include "sandbox/backend/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>

namespace {

// A step reports success as ROW or DONE rather than OK, so all three pass. The message describes
// the connection's latest failure, so check a result before making another call on the connection.
void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(std::string("The sandbox ledger failed: ") + sqlite3_errmsg(connection));
}

// The index counts from 1, as SQLite does. SQLITE_TRANSIENT makes SQLite copy the text, so the
// value need not outlive the call.
void Bind(sqlite3* connection, sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value))
        Check(connection, sqlite3_bind_int64(statement, index, *number));
    else if (const auto* real = std::get_if<double>(&value))
        Check(connection, sqlite3_bind_double(statement, index, *real));
    else if (const auto* text = std::get_if<std::string>(&value))
        Check(connection,
              sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT));
    else
        Check(connection, sqlite3_bind_null(statement, index));
}

Database::Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_NULL:
        return nullptr;
    default:
        // The byte count is passed along so that text holding a zero byte keeps its full length.
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                           static_cast<size_t>(sqlite3_column_bytes(statement, index)));
    }
}

} // namespace

Database::Database(const std::string& path) {
    // The file is made for the user alone before SQLite opens it; its journal files take the same mode.
    if (const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); file >= 0)
        ::close(file);
    const int result = sqlite3_open_v2(path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // A failed open can still leave a handle to close, and the destructor does not run when
        // the constructor throws. The message is copied first because it belongs to the
        // connection.
        const std::string message = connection ? sqlite3_errmsg(connection) : "out of memory";
        sqlite3_close(connection);
        throw DatabaseError("The sandbox ledger " + path + " cannot be opened: " + message);
    }
    // Waits up to two seconds for a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(connection, 2000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
}

Database::~Database() {
    sqlite3_close(connection);
}

std::vector<Database::Row> Database::Query(const char* sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* raw = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr));
    // Finalizes the statement on every way out, including a throw from Bind or Check.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    for (size_t i = 0; i < parameters.size(); ++i)
        Bind(connection, raw, static_cast<int>(i + 1), parameters[i]);
    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(raw); ++column)
            row.push_back(Column(raw, column));
    }
    // The loop ends on DONE as well as on an error; only this check tells a complete result from a
    // broken one.
    Check(connection, result);
    return rows;
}

// A real is cut toward zero, so 2.9 gives 2; null and text give 0.
int64_t AsInteger(const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value))
        return *number;
    if (const auto* real = std::get_if<double>(&value))
        return static_cast<int64_t>(*real);
    return 0;
}

std::string AsText(const Database::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}
