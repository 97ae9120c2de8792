/*
 * Checks the links and picture of each entry in the local ad master, adding what it finds to the
 * caller's list. ReadMaster reports a master it can't read, so CheckLocalAds then just returns.
 */
#include "tools/local_ad_rules.h"

#include "presentation/ads/local_ad_master.h"
#include "tools/master_reader.h"
#include "tools/picture_check.h"

#include <string>
#include <string_view>

namespace {

// A page address: the scheme, then a host.
bool IsWebLink(std::string_view url) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (url.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '/') {
            return url.find_first_of(" \t\r\n\"<>") == std::string_view::npos;
        }
    }
    return false;
}

} // namespace

void CheckLocalAds(const ContentPack&, Violations& out) {
    const std::string address(LocalAdMaster::Address);
    const std::optional<LocalAdMaster> master = ReadMaster<LocalAdMaster>(address, out);
    if (!master) {
        return;
    }
    const std::string file = ContentPack::FileOf(address);
    for (std::size_t index = 0; index < master->adData.size(); ++index) {
        const LocalAdMaster::AdData& data = master->adData[index];
        const std::string field = "adData[" + std::to_string(index) + "]";
        // The pairs hold pointers, so neither link is copied; the name completes the field, as in
        // adData[0].iosURL.
        for (const auto& [name, url] :
             {std::pair{".androidURL", &data.androidURL}, {".iosURL", &data.iosURL}}) {
            if (!url->empty() && !IsWebLink(*url)) {
                out.push_back({file, field + name, "must be empty or an http or https address"});
            }
        }
        CheckPicture(data.image, file, field + ".image", out);
    }
}
