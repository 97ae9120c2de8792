/*
 * Builds paths as plain text; nothing here contacts the backend.
 */
#include "online/client/database_reference.h"

namespace online {

std::string DatabaseReference::Key() const {
    const std::size_t slash = path_.rfind('/');
    // "a/b/c" gives "c"; a path without a slash is its own key.
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

DatabaseReference DatabaseReference::Child(const std::string& name) const {
    return DatabaseReference(*client_, path_.empty() ? name : path_ + "/" + name);
}

DatabaseReference DatabaseReference::Push() const {
    return Child(client_->NewPushKey());
}

} // namespace online
