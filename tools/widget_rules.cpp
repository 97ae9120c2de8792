/*
 * Checks that three picture atlases hold the names the monster widgets ask for.
 * CheckWidgetPictures builds one list of names each for rarities, stat kinds and monster faces,
 * and passes it to CheckNamed with the matching atlas. CheckNamed reads the atlas once, looks up
 * each name and checks the picture behind every entry it finds.
 */
#include "tools/widget_rules.h"

#include "presentation/monster/param_view.h"
#include "presentation/monster/show_monster_card.h"
#include "state/masters/monster_master.h"
#include "state/models/monster.h"
#include "state/models/param_data.h"
#include "tools/picture_check.h"

#include <string>
#include <string_view>

namespace {

// The atlas holds a picture under each of the names.
template <class Names>
void CheckNamed(const std::string& atlasAddress, const Names& names, const std::string& what,
                Violations& out) {
    const std::string file = ContentPack::FileOf(atlasAddress);
    const auto atlas = ReadAtlas(atlasAddress, file, "(file)", out);
    // Without an atlas the names are not looked up, so one unreadable atlas does not also bring a
    // violation for each name.
    if (!atlas) {
        return;
    }
    for (const auto& name : names) {
        const auto* entry = atlas->Find(name);
        if (entry == nullptr) {
            out.push_back({file, "sprites", "has no " + what + " " + std::string(name)});
        } else {
            CheckPicture(entry->address, file, "sprites", out);
        }
    }
}

} // namespace

void CheckWidgetPictures(const ContentPack& pack, Violations& out) {
    std::vector<std::string> rarities;
    for (const auto rare : {Monster::Rare::Normal, Monster::Rare::Rare, Monster::Rare::SuperRare}) {
        rarities.emplace_back(ToString(rare));
    }
    // A default-constructed widget supplies the atlas address; the temporary lives until the call
    // returns, so the reference passed stays valid.
    CheckNamed(ShowMonsterCard{}.cardSpriteAtlas, rarities, "card frame for the rarity", out);
    std::vector<std::string> kinds;
    // Walks the kinds by value from 0 through DeathRupture, so a kind placed after DeathRupture in
    // the enum would go unchecked until this bound is moved.
    for (int kind = 0; kind <= static_cast<int>(ParamData::Kind::DeathRupture); ++kind) {
        kinds.emplace_back(ToString(static_cast<ParamData::Kind>(kind)));
    }
    CheckNamed(ParamView{}.iconSpriteAtlas, kinds, "icon for the stat", out);
    std::vector<std::string> faces;
    for (const auto& [address, monster] : pack.Monsters()) {
        // Monsters without a face name are left out. Names are not made unique, so a missing face
        // shared by two monsters is reported twice.
        if (!monster->faceSprite.empty()) {
            faces.push_back(monster->faceSprite);
        }
    }
    CheckNamed(ShowMonsterCard::MonsterSpriteAtlas, faces, "face", out);
}
