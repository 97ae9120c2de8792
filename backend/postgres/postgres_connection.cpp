/*
 * Wraps libpq so that a connection and its results are freed by their destructors and failures
 * arrive as StoreError. Run sends one statement with parameters and hands back Rows, the Int
 * method builds on it for a single number, and Script sends plain text, several statements at once
 * if needed. Transaction brackets a body with BEGIN and COMMIT or ROLLBACK, and Notifications
 * collects what LISTEN brings in.
 */
#include "backend/postgres/postgres_connection.h"

#include "backend/store/store.h"

#include <charconv>
#include <libpq-fe.h>

namespace backend {

PostgresConnection::Rows::~Rows() {
    PQclear(result_);
}

int PostgresConnection::Rows::Count() const {
    return PQntuples(result_);
}

bool PostgresConnection::Rows::IsNull(int row, int column) const {
    return PQgetisnull(result_, row, column) == 1;
}

std::string PostgresConnection::Rows::Text(int row, int column) const {
    // The length comes from libpq because binary values may contain zero bytes.
    return std::string(PQgetvalue(result_, row, column),
                       static_cast<std::size_t>(PQgetlength(result_, row, column)));
}

std::int64_t PostgresConnection::Rows::Int(int row, int column) const {
    const char* text = PQgetvalue(result_, row, column);
    const char* end = text + PQgetlength(result_, row, column);
    std::int64_t value = 0;
    // NULL comes back as empty text and throws here, so ask IsNull first where a column may be
    // NULL.
    if (std::from_chars(text, end, value).ec != std::errc()) {
        throw StoreError("PostgreSQL gave a number that does not read: " + std::string(text, end));
    }
    return value;
}

int PostgresConnection::Rows::Changed() const {
    const char* count = PQcmdTuples(result_);
    int value = 0;
    // The count is empty text for commands that change no rows by nature, such as CREATE TABLE;
    // value then stays 0.
    std::from_chars(count, count + std::char_traits<char>::length(count), value);
    return value;
}

PostgresConnection::PostgresConnection(const std::string& conninfo)
    : connection_(PQconnectdb(conninfo.c_str())) {
    if (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK) {
        // Copied before PQfinish frees the connection and its message; the destructor does not run
        // when the constructor throws.
        const std::string message = connection_ != nullptr ? PQerrorMessage(connection_) : "out of memory";
        PQfinish(connection_);
        connection_ = nullptr;
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    // The server's notices are not the program's output.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
    Script("SET client_min_messages = warning");
}

PostgresConnection::~PostgresConnection() {
    PQfinish(connection_);
}

PostgresConnection::Rows PostgresConnection::Run(std::string_view sql, const std::vector<Param>& params,
                                                 bool binaryResult) {
    // Own the number texts until the call is made; sized up front, so the pointers from c_str stay
    // valid.
    std::vector<std::string> texts(params.size());
    // An entry left null is sent as SQL NULL, which is how a nullptr parameter travels.
    std::vector<const char*> values(params.size(), nullptr);
    std::vector<int> lengths(params.size(), 0);
    std::vector<int> formats(params.size(), 0);
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
            texts[i] = std::to_string(*number);
            values[i] = texts[i].c_str();
        } else if (const auto* text = std::get_if<std::string>(&params[i])) {
            values[i] = text->c_str();
        } else if (const auto* blob = std::get_if<Blob>(&params[i])) {
            // Binary format needs the length; for text libpq reads up to the terminating zero and
            // ignores it.
            values[i] = blob->bytes.data();
            lengths[i] = static_cast<int>(blob->bytes.size());
            formats[i] = 1;
        }
    }
    pg_result* result =
        PQexecParams(connection_, std::string(sql).c_str(), static_cast<int>(params.size()), nullptr,
                     values.data(), lengths.data(), formats.data(), binaryResult ? 1 : 0);
    // Takes ownership before the status check, so the result is freed when Fail throws.
    Rows rows(result);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Fail("statement");
    }
    return rows;
}

std::optional<std::int64_t> PostgresConnection::Int(std::string_view sql, const std::vector<Param>& params) {
    const Rows rows = Run(sql, params);
    if (rows.Count() == 0 || rows.IsNull(0, 0)) {
        return std::nullopt;
    }
    return rows.Int(0, 0);
}

void PostgresConnection::Script(std::string_view sql) {
    pg_result* result = PQexec(connection_, std::string(sql).c_str());
    const ExecStatusType status = PQresultStatus(result);
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Fail("script");
    }
}

// Does not nest: PostgreSQL has one transaction per connection, so a COMMIT inside the body would
// end this one.
void PostgresConnection::Transaction(const std::function<bool()>& body) {
    Script("BEGIN");
    bool commit = false;
    try {
        commit = body();
    } catch (...) {
        // The result is ignored so that the body's own exception, not a rollback error, reaches
        // the caller.
        PQclear(PQexec(connection_, "ROLLBACK"));
        throw;
    }
    Script(commit ? "COMMIT" : "ROLLBACK");
}

bool PostgresConnection::Healthy() const {
    // Judges by what libpq last saw, without asking the server. A connection still inside a
    // transaction counts as unhealthy.
    return PQstatus(connection_) == CONNECTION_OK && PQtransactionStatus(connection_) == PQTRANS_IDLE;
}

int PostgresConnection::Socket() const {
    return PQsocket(connection_);
}

std::vector<std::string> PostgresConnection::Notifications() {
    if (PQconsumeInput(connection_) == 0) {
        Fail("notification read");
    }
    std::vector<std::string> payloads;
    while (PGnotify* notify = PQnotifies(connection_)) {
        payloads.emplace_back(notify->extra);
        PQfreemem(notify);
    }
    return payloads;
}

void PostgresConnection::Fail(std::string_view what) const {
    throw StoreError("PostgreSQL " + std::string(what) + ": " + PQerrorMessage(connection_));
}

} // namespace backend
