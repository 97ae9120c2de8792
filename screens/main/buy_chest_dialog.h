#pragma once

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/routine_handle.h"
#include "engine/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "presentation/monster/card_reveal.h"
#include "presentation/monster/small_edit_card.h"
#include "state/rules/chest_draw.h"
#include "state/text/localization.h"

#include <memory>
#include <string>
#include <vector>

class AnimationMaster;
class ChestMaster;
class MonsterMaster;
class MusicMaster;

// The chest's window: the chest drops in with its rates, and its buttons buy one card or ten. A
// purchase is paid, drawn, granted and saved at once; the cards then fly in and turn over, each
// with what it did to its monster, and the castle's experience gain ends the show. Closing the
// window mid-show loses nothing; the castle's level-up is announced once shown, or on closing.
class BuyChestDialog final : public Dialog {
public:
    static constexpr const char* Path = "Main/BuyChestDialog";
    static const DialogRegistration Registration;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float GaugeSeconds = 0.3f;
    static constexpr float DropHeight = 400;
    static constexpr float LandSquash = 0.7f;
    static constexpr float LandBounce = 1.12f;
    static constexpr int TenCards = 10;

    engine::Ref<engine::GameObject> chestPanel;
    engine::Ref<engine::ui::Image> chestImage;
    engine::Ref<engine::ui::Text> normalRateText;
    engine::Ref<engine::ui::Text> rareRateText;
    engine::Ref<engine::ui::Text> superRareText;
    std::string chestShowMusicMaster;
    std::string chestSpriteAtlas = "Sprites/Chest";
    engine::Ref<engine::GameObject> newImage;
    engine::Ref<engine::GameObject> monsterCardPanel;
    engine::Ref<engine::GameObject> monster10CardPanel;
    engine::Ref<engine::GameObject> monsterCardObject;
    engine::Ref<engine::ui::Image> monsterCardImage;
    engine::Ref<engine::ui::Image> monsterCardFrameImage;
    engine::Ref<engine::GameObject> monsterLevelPanel;
    engine::Ref<engine::ui::Text> monsterLevelText;
    engine::Ref<engine::ui::Text> monsterCostText;
    engine::Ref<engine::GameObject> monsterCostPanel;
    engine::Ref<engine::GameObject> monsterCountPanel;
    engine::Ref<engine::ui::Text> monsterCountText;
    engine::Ref<engine::GameObject> monsterCountGauge;
    engine::Ref<engine::GameObject> levelUpPanel;
    std::string levelUpMusicMaster;
    engine::Ref<engine::GameObject> monsterCardIsMaxText;
    std::vector<engine::Ref<SmallEditCard>> smallEditCards;
    engine::Ref<engine::GameObject> castlePanel;
    engine::Ref<engine::ui::Text> castleLevelText;
    engine::Ref<engine::ui::Text> castleExpText;
    engine::Ref<engine::GameObject> castleExpGauge;
    engine::Ref<engine::GameObject> buttonArea;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Button> buy10Button;
    engine::Ref<engine::ui::Image> buyGoldImage;
    engine::Ref<engine::ui::Text> buyGoldText;
    engine::Ref<engine::ui::Text> buyText;
    engine::Ref<engine::ui::Image> buy10GoldImage;
    engine::Ref<engine::ui::Text> buy10GoldText;
    engine::Ref<engine::ui::Text> buy10Text;
    std::string prayerSprite = "Sprites/UI/Header/Prayer";
    std::string prayerButtonSprite = "Sprites/UI/Button/Blue";
    std::string normalCardAnimationMaster;
    std::string rareCardAnimationMaster;
    std::string superRareCardAnimationMaster;
    engine::Ref<engine::GameObject> cardAnimationArea;
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    std::shared_ptr<ChestMaster> chestMaster;

    static void Show(engine::World& world, std::shared_ptr<ChestMaster> chestMaster);

    void TapBuyButton();
    void TapBuy10Button();
    // The prices on the buttons; the ten-card button only while ten can be paid.
    void RenderGold();
    // The rate texts: the super-rare one carries the guarantee counter, or that it does not move.
    void RenderRates();
    // Whether a purchase is being shown (its buttons are away meanwhile).
    bool IsRevealing() const { return reveal_.IsRunning(); }

protected:
    float BackgroundAlpha() override { return 0.9f; }
    void Start() override;
    void AfterClose() override;
    void OnDestroy() override;

private:
    // The sounds and reveal animations, loaded while the chest drops in.
    static engine::Task<> LoadMedia(engine::Ref<BuyChestDialog> dialog);
    engine::Routine ShowChestRender();
    void Buy(int cardCount);
    engine::Routine HideForPurchase();
    engine::Routine ShowOne(ChestDraw::Purchase purchase);
    engine::Routine ShowTen(ChestDraw::Purchase purchase);
    engine::Routine ShowGrant(ChestDraw::Card card);
    engine::Routine ShowCountGaugeAndLevel(float fromX, float toX, ChestDraw::MonsterState monster,
                                           float time);
    engine::Routine AddCastleExp(ChestDraw::Purchase purchase);
    engine::Routine EndPurchase(bool showGetMaxCardHelp);
    void HideEditCards();
    void HideBigCardResult();
    void AnnounceCastleLevelUp();
    presentation::CardFace BigCardFace() const;
    std::shared_ptr<const AnimationMaster> AnimationOf(const MonsterMaster& master) const;
    std::string Text(std::string_view key) const;

    std::shared_ptr<MusicMaster> chestShowSound_;
    std::shared_ptr<MusicMaster> levelUpSound_;
    std::vector<std::shared_ptr<AnimationMaster>> cardAnimations_;
    engine::Vector2 cardHome_;
    engine::RoutineHandle reveal_;
    bool castleLevelUpPending_ = false;
};
