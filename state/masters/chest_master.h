#pragma once

#include "engine/json_fields.h"
#include "state/masters/i_resource_master.h"

#include <string_view>

// One chest of the main screen: the stage it opens at, its price and the rarity rates of its cards.
// Gold prices rise with every card bought from it; a prayer chest has a fixed price.
class ChestMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "ChestMaster";

    int needAttacks = 5;
    int normalRate = 75;
    int rareRate = 25;
    int superRareRate = 0;

    // Authored values; the defaults are those of a new master.
    ChestMaster() = default;
    ChestMaster(int basePrice, int basePrayer, int baseAddPrice);

    void ReadFields(engine::JsonFields& fields) override;

    bool IsPrayerChest() const { return basePrayer_ != 0; }
    // Gold for one card: the base price plus one step per card already bought from this chest
    // (Castle::GetBuyChestCount).
    int GetPrice(int purchaseCount) const;
    // Gold for ten cards: the next ten single prices together.
    int Get10Price(int purchaseCount) const;
    int GetPrayer() const { return basePrayer_; }
    int Get10Prayer() const;
    // Authoring: the super-rare rate is what the other two leave of 100.
    void SetSuperRare();

private:
    int basePrice_ = 3000;
    int basePrayer_ = 0;
    int baseAddPrice_ = 30;
};
