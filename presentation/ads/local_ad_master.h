#pragma once

#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The games the cross-promotion banner shows, each with its picture and the page a tap opens.
class LocalAdMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "LocalAdMaster";
    static constexpr std::string_view Address = "Assets/Model/LocalAd/LocalAdMaster.asset";
    // A link this long or shorter counts as none.
    static constexpr std::size_t MinimumUrlLength = 5;

    struct AdData {
        // The page for the other mobile platform; not read.
        std::string iosURL;
        // The page a tap opens.
        std::string androidURL;
        // The banner's picture, by address.
        std::string image;

        const std::string& GetURL() const { return androidURL; }
        void ReadFields(engine::JsonFields& fields);
    };

    std::vector<AdData> adData{AdData{}};

    // One entry with a link, drawn with the game's chance; none when no entry has one.
    std::optional<AdData> GetAdData() const;

    void ReadFields(engine::JsonFields& fields) override;
};
