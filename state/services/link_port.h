#pragma once

#include <string>

namespace services {

// Opens pages in the browser or the store: the review, contact and share pages, the credits'
// pages and the cross-promotion banner's.
class LinkPort {
public:
    virtual ~LinkPort() = default;
    virtual void Open(const std::string& url) = 0;
};

// Opens nothing.
class NullLinks final : public LinkPort {
public:
    void Open(const std::string&) override {}
};

} // namespace services
