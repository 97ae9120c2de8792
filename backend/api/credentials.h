#pragma once

#include <string>

namespace backend {

// What the app presents to be given an account (the guest e-mail and password of the settings).
struct AppKey {
    std::string email;
    std::string password;
};

// One installation's account: its id and its secret. The secret is never logged or shown.
struct Credentials {
    std::string accountId;
    std::string secret;

    bool Empty() const { return accountId.empty(); }
    friend bool operator==(const Credentials&, const Credentials&) = default;
};

} // namespace backend
