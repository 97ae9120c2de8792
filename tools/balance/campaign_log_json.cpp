/*
 * Converts campaign logs to JSON and back. Arrivals and the log itself become objects with named
 * keys, while cards, fights and purchases become short arrays whose meaning lies in their order.
 * Writer and reader must therefore change together. Reading is all or nothing: a lookup or
 * conversion that throws in a helper ends in the one handler of CampaignFromJson.
 */
#include "tools/balance/campaign_log_json.h"

#include <nlohmann/json.hpp>

namespace tools::balance {

namespace {

using nlohmann::json;

json DeckToJson(const std::vector<battle::BattleScenario::Card>& deck) {
    json cards = json::array();
    for (const auto& card : deck) {
        // Two braced values become an array such as ["Goblin", 3], since cards is an array; the
        // monster must stay first.
        cards.push_back({card.monster, card.level});
    }
    return cards;
}

json PurchasesToJson(const std::vector<BuildingPurchase>& purchases) {
    json list = json::array();
    for (const auto& purchase : purchases) {
        list.push_back({purchase.kind, purchase.level, purchase.needStage, purchase.paidAtStage});
    }
    return list;
}

std::vector<BuildingPurchase> PurchasesFromJson(const json& list) {
    std::vector<BuildingPurchase> purchases;
    for (const auto& row : list) {
        // at throws when a row is too short, where a plain index on a const value would be
        // undefined. Entries after the fourth are ignored.
        purchases.push_back(
            {row.at(0).get<int>(), row.at(1).get<int>(), row.at(2).get<int>(), row.at(3).get<int>()});
    }
    return purchases;
}

} // namespace

json ToJson(const CampaignLog& log) {
    json arrivals = json::array();
    for (const auto& a : log.arrivals) {
        // Stages that were not reached are written too. The position in the array is the stage
        // number, so leaving one out would shift all later stages.
        arrivals.push_back({{"reached", a.reached},
                            {"attackCounts", a.attackCounts},
                            {"battles", a.battles},
                            {"days", a.days},
                            {"castleLevel", a.castleLevel},
                            {"deck", DeckToJson(a.deck)},
                            {"deckValue", a.deckValue},
                            {"rareCards", a.rareCards},
                            {"buildingLevels", a.buildingLevels},
                            {"gold", a.gold},
                            {"wood", a.wood},
                            {"basicCardPrice", a.basicCardPrice}});
    }
    json fights = json::array();
    for (const auto& f : log.fights) {
        // Read back by position as battles, wins and gold won.
        fights.push_back({f.battles, f.wins, f.goldWon});
    }
    return {{"arrivals", arrivals},
            {"fights", fights},
            {"purchases", PurchasesToJson(log.purchases)},
            {"unpaid", PurchasesToJson(log.unpaid)},
            {"finished", log.finished},
            {"days", log.days},
            {"attackCounts", log.attackCounts},
            {"battles", log.battles}};
}

// A missing key, a short row or text in place of a number throws a json::exception, and the
// half-filled log is dropped. Keys that are not asked for are ignored.
std::optional<CampaignLog> CampaignFromJson(const json& record) {
    try {
        CampaignLog log;
        for (const auto& a : record.at("arrivals")) {
            StageArrival arrival;
            arrival.reached = a.at("reached").get<bool>();
            arrival.attackCounts = a.at("attackCounts").get<long>();
            arrival.battles = a.at("battles").get<long>();
            arrival.days = a.at("days").get<double>();
            arrival.castleLevel = a.at("castleLevel").get<int>();
            for (const auto& card : a.at("deck")) {
                arrival.deck.push_back({card.at(0).get<std::string>(), card.at(1).get<int>()});
            }
            arrival.deckValue = a.at("deckValue").get<double>();
            arrival.rareCards = a.at("rareCards").get<int>();
            // Fewer than five levels throw, so a new kind of building makes older records
            // unreadable once the array grows.
            arrival.buildingLevels = a.at("buildingLevels").get<std::array<int, 5>>();
            arrival.gold = a.at("gold").get<int>();
            arrival.wood = a.at("wood").get<int>();
            arrival.basicCardPrice = a.at("basicCardPrice").get<int>();
            log.arrivals.push_back(std::move(arrival));
        }
        for (const auto& f : record.at("fights")) {
            // The gold is read as long to match its field; the two counts are int.
            log.fights.push_back({f.at(0).get<int>(), f.at(1).get<int>(), f.at(2).get<long>()});
        }
        log.purchases = PurchasesFromJson(record.at("purchases"));
        log.unpaid = PurchasesFromJson(record.at("unpaid"));
        log.finished = record.at("finished").get<bool>();
        log.days = record.at("days").get<double>();
        log.attackCounts = record.at("attackCounts").get<long>();
        log.battles = record.at("battles").get<long>();
        return log;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

} // namespace tools::balance
