#pragma once

#include "backend/api/credentials.h"

#include <string>
#include <string_view>

namespace backend::account_secrets {

// A new account: a random id (32 hex digits) and secret (64 hex digits), from the secure source.
Credentials NewAccount();
// What the store keeps of a secret: its SHA-256 in hex.
std::string Hash(std::string_view secret);
// Whether the texts are equal, in a time that does not depend on where they differ.
bool Matches(std::string_view a, std::string_view b);

} // namespace backend::account_secrets
