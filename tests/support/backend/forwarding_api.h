/*
 * Implements the backend API by passing each call to another API object and returning its result
 * as it came. It keeps no state beyond a reference to that target, so several clients can each own
 * a forwarder while their accounts, data and listeners meet in the one target.
 */
#pragma once

#include "backend/api/api.h"

namespace support {

// Hands every call to another API, so several clients share one service (and its listeners).
class ForwardingApi final : public backend::Api {
public:
    // The target is not owned and must outlive every forwarder that points to it. Destroying a
    // forwarder leaves the target running for the others.
    explicit ForwardingApi(backend::Api& target) : target_(target) {}

    backend::Result<backend::Credentials> CreateAccount(const backend::AppKey& key) override {
        return target_.CreateAccount(key);
    }
    backend::Status SignIn(const backend::Credentials& account) override { return target_.SignIn(account); }
    backend::Result<backend::Node> Read(const backend::Credentials& account, std::string_view path) override {
        return target_.Read(account, path);
    }
    backend::Status Write(const backend::Credentials& account, std::string_view path,
                          const backend::Json& value) override {
        return target_.Write(account, path, value);
    }
    backend::Result<backend::Node> Take(const backend::Credentials& account, std::string_view path) override {
        return target_.Take(account, path);
    }
    backend::Status Delete(const backend::Credentials& account, std::string_view path) override {
        return target_.Delete(account, path);
    }
    // The handler goes on by reference, so the target calls the caller's own handler with nothing
    // in between. The stop token is this call's own copy and can be moved on; a stop requested by
    // the caller still reaches the target through it.
    backend::Status Listen(const backend::Credentials& account, std::string_view path, std::int64_t after,
                           const ChildHandler& onChild, std::stop_token stop) override {
        return target_.Listen(account, path, after, onChild, std::move(stop));
    }
    backend::Status PutFile(const backend::Credentials& account, std::string_view path,
                            const std::string& bytes) override {
        return target_.PutFile(account, path, bytes);
    }
    backend::Result<std::string> GetFile(const backend::Credentials& account,
                                         std::string_view path) override {
        return target_.GetFile(account, path);
    }
    backend::Status DeleteFile(const backend::Credentials& account, std::string_view path) override {
        return target_.DeleteFile(account, path);
    }

private:
    backend::Api& target_;
};

} // namespace support
