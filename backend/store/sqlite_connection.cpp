/*
 * Wraps the SQLite C API so that failures surface as StoreError and statements are finalised on
 * every path. Run is the core: it prepares, binds, steps to the end and passes rows on, and Int
 * builds on it. Script executes parameterless text, including the BEGIN and COMMIT that
 * Transaction puts around a body.
 */
#include "backend/store/sqlite_connection.h"

#include "backend/store/store.h"

#include <sqlite3.h>

namespace backend {
namespace {

// How long SQLite keeps retrying a lock held by another connection before the call fails as busy.
constexpr int BusyTimeoutMilliseconds = 5000;

// Finalises a prepared statement on every way out.
struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

} // namespace

std::int64_t SqliteConnection::Row::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteConnection::Row::Text(int column) const {
    // The pointer is fetched before the size, the order SQLite advises. The explicit size keeps
    // zero bytes inside an archive; NULL and zero-length blobs both give a null pointer and so an
    // empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(size));
}

bool SqliteConnection::Row::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    const int opened =
        sqlite3_open_v2(file.c_str(), &database_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        const std::string message = database_ != nullptr ? sqlite3_errmsg(database_) : sqlite3_errstr(opened);
        // A failed open can still leave a handle to close, and the destructor does not run when
        // the constructor throws. The message is copied out first because it belongs to the
        // handle.
        sqlite3_close(database_);
        database_ = nullptr;
        throw StoreError("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(database_, BusyTimeoutMilliseconds);
    // Foreign keys are a setting of the connection, not of the file, so they are switched on at
    // each open.
    Script("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(database_);
}

void SqliteConnection::Script(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(database_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "unknown failure";
        sqlite3_free(error);
        throw StoreError("SQLite: " + message);
    }
}

int SqliteConnection::Run(std::string_view sql, const std::vector<Value>& parameters,
                          const std::function<void(const Row&)>& onRow) {
    StatementGuard guard;
    if (sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()), &guard.statement, nullptr) !=
        SQLITE_OK) {
        Fail("prepare");
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        int bound = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&parameters[i])) {
            bound = sqlite3_bind_int64(guard.statement, index, *number);
        } else if (const auto* text = std::get_if<std::string>(&parameters[i])) {
            // SQLITE_STATIC makes SQLite use the caller's bytes without a copy; the parameters
            // outlive the statement, which is finalised before Run returns.
            bound = sqlite3_bind_text64(guard.statement, index, text->data(), text->size(), SQLITE_STATIC,
                                        SQLITE_UTF8);
        } else if (const auto* blob = std::get_if<Blob>(&parameters[i])) {
            bound = sqlite3_bind_blob64(guard.statement, index, blob->bytes.data(), blob->bytes.size(),
                                        SQLITE_STATIC);
        } else {
            bound = sqlite3_bind_null(guard.statement, index);
        }
        if (bound != SQLITE_OK) {
            Fail("bind");
        }
    }
    while (true) {
        const int step = sqlite3_step(guard.statement);
        if (step == SQLITE_DONE) {
            break;
        }
        if (step != SQLITE_ROW) {
            Fail("step");
        }
        if (onRow) {
            onRow(Row(guard.statement));
        }
    }
    // Meaningful after INSERT, UPDATE or DELETE only: a SELECT leaves the count of the previous
    // change in place.
    return sqlite3_changes(database_);
}

std::optional<std::int64_t> SqliteConnection::Int(std::string_view sql,
                                                  const std::vector<Value>& parameters) {
    std::optional<std::int64_t> value;
    Run(sql, parameters, [&](const Row& row) {
        // Later rows are ignored but still stepped through, so a statement with RETURNING runs to
        // completion. A NULL in the first row counts as no value.
        if (!value && !row.IsNull(0)) {
            value = row.Int(0);
        }
    });
    return value;
}

void SqliteConnection::Transaction(const std::function<void()>& body) {
    // IMMEDIATE takes the write lock at once, so what the body reads cannot be changed by another
    // connection before it writes. Transactions do not nest: a second BEGIN fails.
    Script("BEGIN IMMEDIATE");
    try {
        body();
        Script("COMMIT");
    } catch (...) {
        // Called directly, with its result ignored, so that a failing rollback cannot replace the
        // exception being rethrown. A failed COMMIT comes here too.
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteConnection::Fail(std::string_view what) const {
    throw StoreError("SQLite " + std::string(what) + ": " + sqlite3_errmsg(database_));
}

} // namespace backend
