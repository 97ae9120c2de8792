/*
 * Works out chest prices in 64 bits and clamps them to int, so large purchase counts do not wrap.
 */
#include "state/masters/chest_master.h"

#include "state/util/clamp_to_int.h"

#include <cstdint>

ChestMaster::ChestMaster(int basePrice, int basePrayer, int baseAddPrice)
    : basePrice_(basePrice), basePrayer_(basePrayer), baseAddPrice_(baseAddPrice) {}

void ChestMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("needAttacks", needAttacks)
        .Field("basePrice", basePrice_)
        .Field("basePrayer", basePrayer_)
        .Field("baseAddPrice", baseAddPrice_)
        .Field("normalRate", normalRate)
        .Field("rareRate", rareRate)
        .Field("superRareRate", superRareRate);
}

int ChestMaster::GetPrice(int purchaseCount) const {
    return ClampToInt(std::int64_t{basePrice_} + std::int64_t{purchaseCount} * baseAddPrice_);
}

// The steps 0 to 9 add up to 45. With base 3000, step 30 and 2 cards bought: 30000 + 30 * 65 =
// 31950.
int ChestMaster::Get10Price(int purchaseCount) const {
    const std::int64_t n = purchaseCount;
    return ClampToInt(10 * std::int64_t{basePrice_} + std::int64_t{baseAddPrice_} * (10 * n + 45));
}

int ChestMaster::Get10Prayer() const {
    return ClampToInt(10 * std::int64_t{basePrayer_});
}

// Set the other two rates first: 70 and 25 leave 5.
void ChestMaster::SetSuperRare() {
    superRareRate = 100 - normalRate - rareRate;
}
