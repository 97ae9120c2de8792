/*
 * Passes each call, with its arguments unchanged, to one target fixed at construction and returns
 * the target's answer as it stands. It keeps no state or lock of its own, so blocking, thread
 * safety and errors are whatever the target gives. A subclass overrides just the calls it wants to
 * change and inherits the rest.
 */
#pragma once

#include "backend/api/api.h"

namespace backend {

// Hands every call to another API: a home of the service that owns what it runs on, or several
// clients of one service (and its listeners).
class ForwardingApi : public Api {
public:
    explicit ForwardingApi(Api& target) : target_(target) {}

    Result<Credentials> CreateAccount(const AppKey& key) override { return target_.CreateAccount(key); }
    Status SignIn(const Credentials& account) override { return target_.SignIn(account); }
    Result<Node> Read(const Credentials& account, std::string_view path) override {
        return target_.Read(account, path);
    }
    Status Write(const Credentials& account, std::string_view path, const Json& value) override {
        return target_.Write(account, path, value);
    }
    Result<Node> Take(const Credentials& account, std::string_view path) override {
        return target_.Take(account, path);
    }
    Status Delete(const Credentials& account, std::string_view path) override {
        return target_.Delete(account, path);
    }
    Status Listen(const Credentials& account, std::string_view path, std::int64_t after,
                  const ChildHandler& onChild, std::stop_token stop) override {
        // The token is a handle to the caller's stop state, so moving it on still lets the
        // caller's stop reach the target's watch.
        return target_.Listen(account, path, after, onChild, std::move(stop));
    }
    Status PutFile(const Credentials& account, std::string_view path, const std::string& bytes) override {
        return target_.PutFile(account, path, bytes);
    }
    Result<std::string> GetFile(const Credentials& account, std::string_view path) override {
        return target_.GetFile(account, path);
    }
    Status DeleteFile(const Credentials& account, std::string_view path) override {
        return target_.DeleteFile(account, path);
    }

private:
    // Not owned: the target must outlive this object and every call still running through it, a
    // long Listen included.
    Api& target_;
};

} // namespace backend
