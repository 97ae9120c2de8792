/*
 * Turns the player's state into a stack of rows laid out by hand. Start calls Render, which has
 * KindsFor pick the kinds, then looks up each one's height, class name and template through one
 * table, KindRows. Rows go in from the top down, and the running sum of their heights becomes the
 * height of the scrolled content.
 */
#include "screens/setting/setting_scene.h"

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "online/signin/fire_base_settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

#include <array>
#include <memory>

namespace {

using Kind = SettingScene::Kind;

// The template is a pointer to a SettingScene member, because the table is a shared constant while
// the addresses live in the scene object.
struct KindRow {
    Kind kind;
    std::string_view rowClass;
    std::string SettingScene::*rowTemplate;
    float height;
};

// Searched by kind, so the order of entries is free. A kind left out would get a height of 120, an
// empty class name and an empty template address.
constexpr std::array<KindRow, 12> KindRows{{
    {Kind::Bgm, "BGMSettingsCellView", &SettingScene::bgmSettingsCellView, 120},
    {Kind::SoundEffect, "SoundEffectSettingsCellView", &SettingScene::soundEffectSettingsCellView, 120},
    {Kind::AdRemove, "AdSettingsCellView", &SettingScene::adSettingsCellView, 120},
    {Kind::Help, "HelpSettingsCellView", &SettingScene::helpSettingsCellView, 140},
    {Kind::Review, "ReviewSettingsCellView", &SettingScene::reviewSettingsCellView, 220},
    {Kind::ChatName, "ChatNameSettingsCellView", &SettingScene::chatNameSettingsCellView, 120},
    {Kind::OtherIOSGame, "OtherIOSGameSettingsCellView", &SettingScene::otherIOSGameSettingsCellView, 420},
    {Kind::OtherAndroidGame, "OtherAndroidGameSettingsCellView",
     &SettingScene::otherAndroidGameSettingsCellView, 420},
    {Kind::ContactUS, "ContactUSSettingsCellView", &SettingScene::contactUSSettingsCellView, 380},
    {Kind::Backup, "BackupSettingsCellView", &SettingScene::backupSettingsCellView, 220},
    {Kind::Credit, "CreditSettingsCellView", &SettingScene::creditSettingsCellView, 260},
    {Kind::Wiki, "", nullptr, 260},
}};

const KindRow* RowOf(Kind kind) {
    for (const KindRow& row : KindRows) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

// A row stretches across the list, its top `top` below the content's.
void Place(engine::GameObject& row, float top, float height) {
    if (auto* rect = row.GetComponent<engine::ui::RectTransform>()) {
        // Anchors and pivot sit at the top edge, so y runs negative downwards: a top of 240 gives
        // a y of -240. The zero width delta makes the row as wide as the content.
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, -top};
        rect->sizeDelta = {0, height};
    }
}

} // namespace

float SettingsDialogKindExtentions::Height(SettingScene::Kind kind) {
    const KindRow* row = RowOf(kind);
    return row != nullptr ? row->height : 120;
}

std::string_view SettingScene::RowClassName(Kind kind) {
    const KindRow* row = RowOf(kind);
    return row != nullptr ? row->rowClass : std::string_view();
}

std::vector<SettingScene::Kind> SettingScene::KindsFor(bool named, bool online, bool tutorial) {
    std::vector<Kind> rows{Kind::Bgm, Kind::SoundEffect, Kind::Help, Kind::AdRemove, Kind::Review};
    if (named) {
        rows.push_back(Kind::ChatName);
    }
    if (online && !tutorial) {
        rows.push_back(Kind::Backup);
    }
    rows.insert(rows.end(), {Kind::OtherAndroidGame, Kind::ContactUS, Kind::Credit});
    return rows;
}

const std::string& SettingScene::RowTemplate(Kind kind) const {
    // Returned by reference, so the empty fallback has to outlive the call.
    static const std::string none;
    const KindRow* row = RowOf(kind);
    return row != nullptr && row->rowTemplate != nullptr ? this->*(row->rowTemplate) : none;
}

void SettingScene::Start() {
    Render();
}

void SettingScene::Render() {
    const std::shared_ptr<GameData> data = DataCenter::data;
    const bool named = data != nullptr && data->castle.name && !data->castle.name->empty();
    // Set before the content check, so kinds is filled even when there is no list to draw into.
    kinds = KindsFor(named, FireBaseSettings::Enable, DataCenter::IsTutorial());
    engine::ui::RectTransform* content = scroller ? scroller->content.Get() : nullptr;
    if (content == nullptr) {
        return;
    }
    engine::GameObject& list = content->GetGameObject();
    for (engine::GameObject* old : list.Children()) {
        GetWorld().Destroy(*old);
    }
    float top = 0;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const Kind kind = kinds[index];
        const float height = SettingsDialogKindExtentions::Height(kind);
        if (engine::GameObject* row =
                engine::templates::InstantiateAddress(GetWorld(), RowTemplate(kind), &list)) {
            row->SetName(std::string(RowClassName(kind)) + " " + std::to_string(index));
            Place(*row, top, height);
        }
        // Added outside the null check, so a row whose template gives no object leaves a gap and
        // later rows keep their places. Without the name and backup rows the tops are 0, 120, 240,
        // 380, 500, 720, 1140 and 1520, and the content ends at 1780.
        top += height;
    }
    content->sizeDelta.y = top;
    content->anchoredPosition.y = 0;
}
