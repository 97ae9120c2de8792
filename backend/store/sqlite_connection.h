#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// One SQLite database file, opened for reading and writing (made when missing). Failures throw
// StoreError with SQLite's message. Not thread-safe: its owner serialises the calls.
class SqliteConnection {
public:
    // Bytes stored as they are (an archive); a std::string parameter is UTF-8 text.
    struct Blob {
        const std::string& bytes;
    };
    using Value = std::variant<std::nullptr_t, std::int64_t, std::string, Blob>;

    // One result row: columns by index.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
        std::int64_t Int(int column) const;
        std::string Text(int column) const;
        bool IsNull(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements without parameters (the schema).
    void Script(std::string_view sql);
    // Runs one statement with its parameters (?1, ?2, ...) and hands each row to onRow; the number
    // of rows it changed.
    int Run(std::string_view sql, const std::vector<Value>& parameters = {},
            const std::function<void(const Row&)>& onRow = {});
    // The first column of the first row, when there is one.
    std::optional<std::int64_t> Int(std::string_view sql, const std::vector<Value>& parameters = {});

    // Runs the body in one transaction: committed when it returns, rolled back when it throws.
    void Transaction(const std::function<void()>& body);

private:
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* database_ = nullptr;
};

} // namespace backend
