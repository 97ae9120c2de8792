/*
 * Gives each test a PostgreSQL database with a random name. The constructor finds a running
 * cluster or starts one, creates the database through the cluster's "postgres" database, and keeps
 * a connection string to the new one. The destructor goes back through "postgres" to drop it.
 */
#include "tests/support/backend/test_database.h"

#include "backend/postgres/postgres_connection.h"
#include "platform/secure_random.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace support {
namespace {

// A file that cannot be opened leaves the line empty, so it ends in the same exception as an empty
// second line.
std::string SecondLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    if (line.empty()) {
        throw std::runtime_error("no PostgreSQL cluster is described in " + file);
    }
    return line;
}

// A cluster started for this program alone, stopped when it ends.
class OwnCluster {
public:
    OwnCluster() : state_((MakeTempFolder("castle-cards-cluster-") / "state").string()) {
        if (std::system(
                ("'" + std::string(CASTLE_CARDS_POSTGRES_CLUSTER) + "' start '" + state_ + "'").c_str()) !=
            0) {
            throw std::runtime_error("cannot start a PostgreSQL cluster for the tests");
        }
    }
    ~OwnCluster() {
        std::system(("'" + std::string(CASTLE_CARDS_POSTGRES_CLUSTER) + "' stop '" + state_ + "'").c_str());
    }
    const std::string& State() const { return state_; }

private:
    std::string state_;
};

// The cluster's connection string, to its "postgres" database.
std::string ClusterConninfo() {
    if (std::filesystem::exists(CASTLE_CARDS_POSTGRES_STATE)) {
        return SecondLine(CASTLE_CARDS_POSTGRES_STATE);
    }
    // Started on first need and shared by all later databases of this program; the static's
    // destructor stops it at exit.
    static OwnCluster own;
    return SecondLine(own.State());
}

// Everything from "dbname=" on is replaced, so that setting must come last: "host=/tmp
// dbname=postgres" with "test_3f" gives "host=/tmp dbname=test_3f".
std::string WithDatabase(std::string conninfo, const std::string& name) {
    const std::size_t at = conninfo.find("dbname=");
    return conninfo.substr(0, at) + "dbname=" + name;
}

} // namespace

TestDatabase::TestDatabase() {
    // Six random bytes become twelve hex digits, so programs sharing a cluster do not collide.
    // Byte 0x3f adds "3f". The name needs no quoting in SQL.
    const auto bytes = platform::SecureRandomBytes(6);
    name_ = "test_";
    for (const std::uint8_t byte : bytes) {
        name_ += "0123456789abcdef"[byte >> 4];
        name_ += "0123456789abcdef"[byte & 0x0f];
    }
    const std::string cluster = ClusterConninfo();
    backend::PostgresConnection(cluster).Script("CREATE DATABASE " + name_);
    conninfo_ = WithDatabase(cluster, name_);
}

TestDatabase::~TestDatabase() {
    try {
        // PostgreSQL refuses to drop the database a session is connected to, hence "postgres".
        // FORCE ends sessions still open on the test's database.
        backend::PostgresConnection(WithDatabase(conninfo_, "postgres"))
            .Script("DROP DATABASE " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // The cluster is removed whole at the end of the run.
    }
}

} // namespace support
