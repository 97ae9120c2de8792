#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct pg_conn;
struct pg_result;

namespace backend {

// One connection to PostgreSQL. Failures throw StoreError with the server's message (never the
// connection string, which may hold a password). Not thread-safe: one user at a time.
class PostgresConnection {
public:
    // Bytes sent as they are (an archive); a std::string parameter is text.
    struct Blob {
        const std::string& bytes;
    };
    using Param = std::variant<std::nullptr_t, std::int64_t, std::string, Blob>;

    // The rows of a result, columns by index, read as text (or as raw bytes for a binary result).
    class Rows {
    public:
        explicit Rows(pg_result* result) : result_(result) {}
        ~Rows();
        Rows(Rows&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
        Rows(const Rows&) = delete;
        Rows& operator=(const Rows&) = delete;

        int Count() const;
        bool IsNull(int row, int column) const;
        std::string Text(int row, int column) const;
        std::int64_t Int(int row, int column) const;
        // Rows changed by an INSERT, UPDATE or DELETE.
        int Changed() const;

    private:
        pg_result* result_;
    };

    // Connects with a libpq connection string ("host=/tmp/x port=5432 dbname=cards"); an empty one
    // takes libpq's environment (PGHOST, PGDATABASE, ...).
    explicit PostgresConnection(const std::string& conninfo);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    Rows Run(std::string_view sql, const std::vector<Param>& params = {}, bool binaryResult = false);
    std::optional<std::int64_t> Int(std::string_view sql, const std::vector<Param>& params = {});
    // Runs statements without parameters.
    void Script(std::string_view sql);
    // Runs the body in one transaction: committed when it returns true, rolled back when it
    // returns false or throws.
    void Transaction(const std::function<bool()>& body);

    bool Healthy() const;
    // The socket, for waiting on notifications.
    int Socket() const;
    // Reads what arrived; the payloads of the notifications among it.
    std::vector<std::string> Notifications();

private:
    [[noreturn]] void Fail(std::string_view what) const;

    pg_conn* connection_ = nullptr;
};

} // namespace backend
