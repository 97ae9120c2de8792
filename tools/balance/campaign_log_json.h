#pragma once

#include "tools/balance/campaign_log.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tools::balance {

// A campaign as JSON, so campaigns played by several processes can be tabled together.
nlohmann::json ToJson(const CampaignLog& log);
// Nothing for a record that is no campaign.
std::optional<CampaignLog> CampaignFromJson(const nlohmann::json& record);

} // namespace tools::balance
