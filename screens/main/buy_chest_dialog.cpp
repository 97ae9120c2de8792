/*
 * Runs the chest window from opening to purchase. Show stores the chest and starts the drop-in
 * routine, while Start wires the buttons and begins loading sounds and animations, which may
 * arrive later than the first tap. A tap goes through Buy, which settles and saves the purchase
 * before handing it to a reveal routine; reveal_ tracks that routine and blocks further purchases
 * until it ends. A castle level-up waits in castleLevelUpPending_ until the reveal or the closing
 * of the window announces it, whichever comes first.
 */
#include "screens/main/buy_chest_dialog.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/help/help.h"
#include "presentation/sprites/animation_master.h"
#include "presentation/sprites/atlas_cache.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/optional_parts.h"
#include "presentation/ui/ui.h"
#include "state/masters/chest_master.h"
#include "state/masters/music_master.h"
#include "state/masters/resource_master.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/util/util.h"

#include <algorithm>

namespace {

using presentation::SetShown;
using presentation::SetText;

// Rich-text size of the bracketed note behind the super-rare rate.
constexpr int RateNoteSize = 30;

// Null entries are normal: a medium without an address, or one that has not finished loading,
// leaves its place empty.
template <class Master> void ReleaseAll(const std::vector<std::shared_ptr<Master>>& masters) {
    for (const auto& master : masters) {
        if (master != nullptr) {
            master->DestroyAddressableAssets();
        }
    }
}

std::string Percent(int rate) {
    return std::to_string(rate) + "%";
}

// The leading space parts the note from the rate before it: rate 5 with the note 37/100 reads as
// 5% [37/100], the bracketed part small and grey.
std::string RateNote(const std::string& note) {
    return " <size=" + std::to_string(RateNoteSize) + "><color=grey>[" + note + "]</color></size>";
}

// One price button: its amount, and for a prayer chest the prayer icon, white label and background.
void RenderPrice(const engine::Ref<engine::ui::Button>& button, const engine::Ref<engine::ui::Image>& icon,
                 const engine::Ref<engine::ui::Text>& amount, const engine::Ref<engine::ui::Text>& label,
                 std::string value, const std::string* prayerSprite, const std::string* prayerButtonSprite) {
    SetText(amount, std::move(value));
    // A null prayerSprite marks a gold chest, whose button keeps the look its template gave it.
    // The two sprite pointers must be null together or set together, because only this one is
    // tested before both are read.
    if (prayerSprite == nullptr) {
        return;
    }
    if (icon) {
        icon->sprite = *prayerSprite;
    }
    if (label) {
        label->color = engine::Color{1, 1, 1, 1};
    }
    if (button) {
        if (auto* background = button->GetGameObject().GetComponent<engine::ui::Image>()) {
            background->sprite = *prayerButtonSprite;
        }
    }
}

} // namespace

// Without a chest no window opens, so the dialog's routines can count on having one.
void BuyChestDialog::Show(engine::World& world, std::shared_ptr<ChestMaster> chestMaster) {
    if (chestMaster == nullptr) {
        return;
    }
    ShowFromResources<BuyChestDialog>(world, Path, false, [chestMaster](BuyChestDialog& dialog) {
        // Stored before the routine starts, because ShowChestRender reads the chest without a null
        // check.
        dialog.chestMaster = chestMaster;
        dialog.StartRoutine(dialog.ShowChestRender());
    });
}

void BuyChestDialog::Start() {
    if (buyButton) {
        ButtonExtensions::OnClickWithNgDouble(*buyButton, *this, [this] { TapBuyButton(); });
    }
    if (buy10Button) {
        ButtonExtensions::OnClickWithNgDouble(*buy10Button, *this, [this] { TapBuy10Button(); });
    }
    // Hidden until RenderGold has worked out whether ten cards can be paid, so that the button
    // does not show too early.
    SetShown(buy10Button, false);
    if (monsterCardObject) {
        // The card's resting place is read here, before a purchase can set the card moving;
        // BigCardFace passes it to every later reveal.
        cardHome_ = presentation::CardReveal::HomeOf(*monsterCardObject);
    }
    // Not waited for: the window is usable meanwhile, and whoever plays a sound or picks an
    // animation copes with its absence.
    LoadMedia(engine::Ref<BuyChestDialog>(this)).Forget();
}

// Static and given a Ref rather than relying on this, because the window can be destroyed during
// any of the awaits. The addresses are copied first, so the loops never touch the dialog; it is
// looked at again only after the check below.
engine::Task<> BuyChestDialog::LoadMedia(engine::Ref<BuyChestDialog> dialog) {
    const std::vector<std::string> sounds{dialog->chestShowMusicMaster, dialog->levelUpMusicMaster};
    const std::vector<std::string> animations{dialog->normalCardAnimationMaster,
                                              dialog->rareCardAnimationMaster,
                                              dialog->superRareCardAnimationMaster};
    // Each result is held in a local of its own before it is stored: the compiler mishandles an
    // awaited value that goes straight into an expression.
    std::vector<std::shared_ptr<MusicMaster>> loadedSounds;
    // An empty address still adds a null entry, which keeps positions fixed: the chest's sound is
    // 0 and the level-up sound 1 even when the first is not set.
    for (const std::string& address : sounds) {
        std::shared_ptr<MusicMaster> sound;
        if (!address.empty()) {
            sound = co_await ResourceMaster::Create<MusicMaster>(address);
        }
        loadedSounds.push_back(std::move(sound));
    }
    std::vector<std::shared_ptr<AnimationMaster>> loadedAnimations;
    // Positions matter here too: normal is 0, rare 1 and super rare 2, and AnimationOf uses the
    // card's rarity as the index. Skipping an empty address would shift the later animations onto
    // the wrong rarity.
    for (const std::string& address : animations) {
        std::shared_ptr<AnimationMaster> animation;
        if (!address.empty()) {
            animation = co_await ResourceMaster::Create<AnimationMaster>(address);
        }
        loadedAnimations.push_back(std::move(animation));
    }
    // The loaded media belong to nobody yet at this point. If the window is gone or going, its
    // OnDestroy cannot release them, so it is done here instead of storing them.
    if (!dialog || dialog->GetGameObject().Destroying()) {
        // The window went while they loaded.
        ReleaseAll(loadedSounds);
        ReleaseAll(loadedAnimations);
        co_return;
    }
    dialog->chestShowSound_ = loadedSounds[0];
    dialog->levelUpSound_ = loadedSounds[1];
    dialog->cardAnimations_ = std::move(loadedAnimations);
}

// Releases what LoadMedia has stored. If loading is still under way the members are empty, and
// LoadMedia releases its own results when it finds the window gone.
void BuyChestDialog::OnDestroy() {
    ReleaseAll(std::vector{chestShowSound_, levelUpSound_});
    ReleaseAll(cardAnimations_);
    Dialog::OnDestroy();
}

void BuyChestDialog::AfterClose() {
    // Closed mid-show: the cards are the player's already, and so is the castle's new level.
    reveal_.Stop();
    // Comes after the reveal is stopped. When EndPurchase has already made the announcement the
    // flag is down and this does nothing.
    AnnounceCastleLevelUp();
    Dialog::AfterClose();
}

void BuyChestDialog::AnnounceCastleLevelUp() {
    // Reading and clearing the flag in one step is what lets both EndPurchase and AfterClose call
    // this: a purchase's level-up is announced at most once.
    if (!std::exchange(castleLevelUpPending_, false)) {
        return;
    }
    if (const auto data = DataCenter::data) {
        services::Services::Notices().LevelUp(data->castle);
    }
}

std::string BuyChestDialog::Text(std::string_view key) const {
    return Localization::MultiLine::Get(key, localize);
}

// Resets the window to its opening state, drops the chest in and may end with a help talk. The
// prices and rates are filled in before the first await, so they are there while the chest is
// still falling.
engine::Routine BuyChestDialog::ShowChestRender() {
    RenderGold();
    SetShown(chestPanel, true);
    SetShown(monsterCardPanel, false);
    HideEditCards();
    SetShown(castlePanel, false);
    SetShown(monsterCardIsMaxText, false);
    if (chestImage) {
        chestImage->sprite = presentation::AtlasSprite(chestSpriteAtlas, chestMaster->name);
    }
    RenderRates();
    if (chestImage) {
        const engine::Ref<engine::GameObject> chest(&chestImage->GetGameObject());
        // The authored place and scale are read before an animation changes them; the fall has to
        // end exactly at this place.
        const engine::Vector3 place = chest->GetTransform().localPosition;
        const engine::Vector3 scale = chest->GetTransform().localScale;
        // Started without awaiting so that it runs beside the fall. Both last FadeSeconds, so the
        // chest is squashed to 0.7 of its height just as it lands. The two bounce steps then take
        // 0.25 seconds each, making one second in all.
        StartRoutine(UI::ScaleAnimation(chest, {1, 1, 1}, {scale.x, LandSquash, scale.z}, FadeSeconds));
        co_await UI::LocalMoveAnimation(chest, {place.x, place.y + DropHeight, place.z}, place, FadeSeconds);
        // The sound may still be loading when the chest lands; it then lands silently.
        if (chestShowSound_ != nullptr) {
            services::Services::Sounds().PlayOneShot(*chestShowSound_);
        }
        const engine::Vector3 bounce{LandBounce, LandBounce, LandBounce};
        co_await UI::ScaleAnimation(chest, {scale.x, LandSquash, scale.z}, bounce, FadeSeconds / 2);
        co_await UI::ScaleAnimation(chest, bounce, {1, 1, 1}, FadeSeconds / 2);
    }
    // What normal and rare leave over is the super-rare share: 70 and 25 leave 5 and bring a help
    // talk, 80 and 20 leave nothing and bring none. Which talk it is depends on whether the player
    // already owns a super-rare monster.
    if (chestMaster->normalRate + chestMaster->rareRate < 100) {
        const auto data = DataCenter::data;
        const bool ownsSuperRare =
            data != nullptr && std::ranges::any_of(data->monsters, [](const auto& monster) {
                return monster->Master() != nullptr && monster->GetRare() == Monster::Rare::SuperRare;
            });
        Help::Show(GetWorld(), ownsSuperRare ? HelpBit::RareChestRate : HelpBit::RareChest);
    }
}

// Three cases for the super-rare text. At 100 or more it carries the note that the counter does
// not move; at 5 with a counter of 37 it carries 37/100; at rate 0, or with the counter at 0, the
// percentage stands alone.
void BuyChestDialog::RenderRates() {
    SetText(normalRateText, Percent(chestMaster->normalRate));
    SetText(rareRateText, Percent(chestMaster->rareRate));
    std::string superRare = Percent(chestMaster->superRareRate);
    const auto data = DataCenter::data;
    const int counter = data != nullptr ? data->castle.buyMissingSuperRareCardCount : 0;
    if (chestMaster->superRareRate >= 100) {
        superRare += RateNote(Text("NoChange"));
    } else if (chestMaster->superRareRate > 0 && counter > 0) {
        superRare += RateNote(std::to_string(counter) + "/100");
    }
    SetText(superRareText, std::move(superRare));
}

// Run on opening and again after each purchase, since paying changes what the player can still
// afford. The single-card button is not hidden when the player is short; Buy handles the refusal.
void BuyChestDialog::RenderGold() {
    const auto data = DataCenter::data;
    if (chestMaster == nullptr || data == nullptr) {
        return;
    }
    const bool prayers = chestMaster->IsPrayerChest();
    // Null for a gold chest, which tells RenderPrice to leave the button's look alone. Both
    // pointers refer to members, so they stay valid through the calls below.
    const std::string* icon = prayers ? &prayerSprite : nullptr;
    const std::string* background = prayers ? &prayerButtonSprite : nullptr;
    RenderPrice(buyButton, buyGoldImage, buyGoldText, buyText,
                prayers ? std::to_string(chestMaster->GetPrayer())
                        : Util::ConvertShowGold(ChestDraw::GetPrice(*data, *chestMaster)),
                icon, background);
    const bool canPayTen = ChestDraw::CanPay10(*data, *chestMaster);
    SetShown(buy10Button, canPayTen);
    if (canPayTen) {
        RenderPrice(buy10Button, buy10GoldImage, buy10GoldText, buy10Text,
                    Util::ConvertShowGold(prayers ? chestMaster->Get10Prayer()
                                                  : ChestDraw::Get10Price(*data, *chestMaster)),
                    icon, background);
    }
}

void BuyChestDialog::TapBuyButton() {
    Buy(1);
}

void BuyChestDialog::TapBuy10Button() {
    Buy(TenCards);
}

void BuyChestDialog::Buy(int cardCount) {
    const auto data = DataCenter::data;
    // A running reveal or a closing window ignores the tap, so a second purchase cannot replace
    // reveal_ or the pending level-up while the first is being shown.
    if (data == nullptr || chestMaster == nullptr || IsRevealing() || isClosing) {
        return;
    }
    ChestDraw::Purchase purchase = ChestDraw::Buy(*data, chestMaster, cardCount);
    // A refused purchase leaves the window as it was: nothing is saved and no reveal starts.
    if (purchase.IsRefused()) {
        return;
    }
    // The cards are the player's before any of them shows: on disk at once.
    data->SaveProc();
    // Must come before the next line, which moves the purchase away. Setting it before the reveal
    // starts also means that closing the window at any moment of the show still finds the level-up
    // pending.
    castleLevelUpPending_ = purchase.IsCastleLevelUp();
    reveal_ = StartRoutine(cardCount == 1 ? ShowOne(std::move(purchase)) : ShowTen(std::move(purchase)));
}

// Clears both layouts, the single big card and the ten small ones, so a purchase of one kind does
// not leave the other's cards on screen.
void BuyChestDialog::HideEditCards() {
    SetShown(monsterCardObject, false);
    SetShown(monster10CardPanel, false);
    for (const auto& card : smallEditCards) {
        SetShown(card, false);
    }
}

namespace {

// Binds template field names to members. The quoted names are what authored templates use, so a
// member can be renamed freely while changing a quoted name cuts off the templates that use it. A
// new public field stays at its default until it is listed here.
void RegisterBuyChestDialogComponents(engine::templates::ComponentRegistry& registry) {
    using D = BuyChestDialog;
    registry.Register<D>("BuyChestDialog", [](engine::templates::FieldTable<D>& table) {
        DialogFields(table)
            .Reference("chestPanel", &D::chestPanel)
            .Reference("chestImage", &D::chestImage)
            .Reference("normalRateText", &D::normalRateText)
            .Reference("rareRateText", &D::rareRateText)
            .Reference("superRareText", &D::superRareText)
            .Document("chestShowMusicMaster", &D::chestShowMusicMaster)
            .Document("chestSpriteAtlas", &D::chestSpriteAtlas)
            .Reference("newImage", &D::newImage)
            .Reference("monsterCardPanel", &D::monsterCardPanel)
            .Reference("monster10CardPanel", &D::monster10CardPanel)
            .Reference("monsterCardObject", &D::monsterCardObject)
            .Reference("monsterCardImage", &D::monsterCardImage)
            .Reference("monsterCardFrameImage", &D::monsterCardFrameImage)
            .Reference("monsterLevelPanel", &D::monsterLevelPanel)
            .Reference("monsterLevelText", &D::monsterLevelText)
            .Reference("monsterCostText", &D::monsterCostText)
            .Reference("monsterCostPanel", &D::monsterCostPanel)
            .Reference("monsterCountPanel", &D::monsterCountPanel)
            .Reference("monsterCountText", &D::monsterCountText)
            .Reference("monsterCountGauge", &D::monsterCountGauge)
            .Reference("levelUpPanel", &D::levelUpPanel)
            .Document("levelUpMusicMaster", &D::levelUpMusicMaster)
            .Reference("monsterCardIsMaxText", &D::monsterCardIsMaxText)
            .References("smallEditCards", &D::smallEditCards)
            .Reference("castlePanel", &D::castlePanel)
            .Reference("castleLevelText", &D::castleLevelText)
            .Reference("castleExpText", &D::castleExpText)
            .Reference("castleExpGauge", &D::castleExpGauge)
            .Reference("buttonArea", &D::buttonArea)
            .Reference("buyButton", &D::buyButton)
            .Reference("buy10Button", &D::buy10Button)
            .Reference("buyGoldImage", &D::buyGoldImage)
            .Reference("buyGoldText", &D::buyGoldText)
            .Reference("buyText", &D::buyText)
            .Reference("buy10GoldImage", &D::buy10GoldImage)
            .Reference("buy10GoldText", &D::buy10GoldText)
            .Reference("buy10Text", &D::buy10Text)
            .Media("prayerSprite", &D::prayerSprite)
            .Media("prayerButtonSprite", &D::prayerButtonSprite)
            .Document("normalCardAnimationMaster", &D::normalCardAnimationMaster)
            .Document("rareCardAnimationMaster", &D::rareCardAnimationMaster)
            .Document("superRareCardAnimationMaster", &D::superRareCardAnimationMaster)
            .Reference("cardAnimationArea", &D::cardAnimationArea)
            .Field("localize", &D::localize);
    });
    // The small cards are registered along with the window because its smallEditCards list refers
    // to them.
    registry.Register<SmallEditCard>(
        "SmallEditCard", [](engine::templates::FieldTable<SmallEditCard>& table) {
            table.Reference("monsterCardFrameImage", &SmallEditCard::monsterCardFrameImage)
                .Reference("monsterCardImage", &SmallEditCard::monsterCardImage)
                .Reference("cardAnimationArea", &SmallEditCard::cardAnimationArea)
                .Reference("monsterCountText", &SmallEditCard::monsterCountText)
                .Reference("monsterCountGauge", &SmallEditCard::monsterCountGauge)
                .Reference("monsterLevelPanel", &SmallEditCard::monsterLevelPanel)
                .Reference("monsterLevelText", &SmallEditCard::monsterLevelText)
                .Reference("newImage", &SmallEditCard::newImage)
                .Reference("monsterCardIsMaxText", &SmallEditCard::monsterCardIsMaxText)
                .Reference("levelUpPanel", &SmallEditCard::levelUpPanel)
                .Reference("monsterCostText", &SmallEditCard::monsterCostText)
                .Reference("monsterCostPanel", &SmallEditCard::monsterCostPanel);
        });
}

} // namespace

// Uses the same Path that Show opens, so the registered template and the one shown cannot drift
// apart.
const DialogRegistration BuyChestDialog::Registration{"BuyChestDialog", DialogRegistration::Source::BuiltIn,
                                                      Path, &RegisterBuyChestDialogComponents};
