#pragma once

#include <string>

namespace services {

// Opens pages in the browser or the store: the review, contact and share pages, the credits'
// pages and the cross-promotion banner's.
class LinkPort {
public:
    virtual ~LinkPort() = default;
    // True once the page was handed to the browser; false when the address was refused or no
    // browser could be started.
    virtual bool Open(const std::string& url) = 0;
};

// Opens nothing.
class NullLinks final : public LinkPort {
public:
    bool Open(const std::string&) override { return false; }
};

} // namespace services
