#pragma once

#include "backend/api/credentials.h"
#include "backend/api/json.h"
#include "backend/api/node.h"
#include "backend/api/result.h"
#include "backend/api/status.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// The online service as its clients see it: accounts, a JSON database addressed by path and a file
// store. Paths are names joined by "/" ("Ranking/Global/<user id>"); only the known patterns are
// served, each with its own rules of who may read and write it. Every call blocks until it is done
// and is safe from any thread.
class Api {
public:
    using ChildHandler = std::function<void(const ChildAdded& child)>;

    virtual ~Api() = default;

    // A new account for an installation that presents the app's key.
    virtual Result<Credentials> CreateAccount(const AppKey& key) = 0;
    // Checks an account; UnknownAccount when the backend has none of that id.
    virtual Status SignIn(const Credentials& account) = 0;

    virtual Result<Node> Read(const Credentials& account, std::string_view path) = 0;
    // Replaces the node's value with the record.
    virtual Status Write(const Credentials& account, std::string_view path, const Json& value) = 0;
    // Reads the node and deletes it in one step, so two takes never both see the value.
    virtual Result<Node> Take(const Credentials& account, std::string_view path) = 0;
    // Deleting a node that is not there succeeds.
    virtual Status Delete(const Credentials& account, std::string_view path) = 0;
    // Reports the children of the node added after the sequence (0: all of them) in the order they
    // were added, then each child added later, until stop is requested (Ok) or the watch fails.
    virtual Status Listen(const Credentials& account, std::string_view path, std::int64_t after,
                          const ChildHandler& onChild, std::stop_token stop) = 0;

    virtual Status PutFile(const Credentials& account, std::string_view path, const std::string& bytes) = 0;
    virtual Result<std::string> GetFile(const Credentials& account, std::string_view path) = 0;
    virtual Status DeleteFile(const Credentials& account, std::string_view path) = 0;
};

} // namespace backend
