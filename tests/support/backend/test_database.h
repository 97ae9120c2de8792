#pragma once

#include <string>

namespace support {

// A new, empty PostgreSQL database of the test's own, dropped when it goes. It lives in the cluster
// ctest started for the suite (described in the build's state file), or, when a test program runs by
// itself, in a cluster it starts for its own run.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // A libpq connection string for the database.
    const std::string& Conninfo() const { return conninfo_; }

private:
    std::string name_;
    std::string conninfo_;
};

} // namespace support
