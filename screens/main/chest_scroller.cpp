/*
 * Turns a list of chest addresses into rows for the ListView on the same object. The first Render
 * with addresses starts Load, which gathers the chests into loaded_ and calls Render again. Render
 * then copies them to _data, the only place the list takes its rows from, and reloads. A tap in a
 * cell comes back through the callback given in ShowRow.
 */
#include "screens/main/chest_scroller.h"

#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "screens/main/buy_chest_dialog.h"
#include "screens/main/chest_cell_view.h"
#include "state/masters/chest_master.h"
#include "state/masters/resource_master.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

#include <algorithm>

void ChestScroller::Awake() {
    scroller = GetGameObject().GetComponent<engine::ui::ListView>();
    if (scroller != nullptr) {
        scroller->SetDataSource(this);
    }
}

void ChestScroller::OnDestroy() {
    // The list was handed a bare pointer to this object in Awake, so it is taken back before the
    // object goes.
    if (scroller != nullptr) {
        scroller->SetDataSource(nullptr);
    }
    for (const auto& chest : loaded_) {
        chest->DestroyAddressableAssets();
    }
}

void ChestScroller::Render() {
    if (!loading_ && loaded_.empty() && !chestMasters.empty()) {
        // Raised before the call because Load lowers it at its end, which could happen within the
        // call. While it is up, another Render starts no second load and just reloads an empty
        // list.
        loading_ = true;
        Load(engine::Ref<ChestScroller>(this)).Forget();
        return;
    }
    _data = loaded_;
    if (scroller != nullptr) {
        scroller->Reload(0);
    }
}

engine::Task<> ChestScroller::Load(engine::Ref<ChestScroller> self) {
    std::vector<std::shared_ptr<ChestMaster>> chests;
    // The loop walks a copy of the addresses, which stays valid if the scroller is destroyed
    // during a wait.
    for (const std::string& address : std::vector<std::string>(self->chestMasters)) {
        std::shared_ptr<ChestMaster> chest = co_await ResourceMaster::Create<ChestMaster>(address);
        // Each wait can outlive the scroller. Its OnDestroy sees only loaded_, so chests still
        // held by this task must be released here, including the one that has just arrived.
        if (!self) {
            if (chest != nullptr) {
                chest->DestroyAddressableAssets();
            }
            for (const auto& kept : chests) {
                kept->DestroyAddressableAssets();
            }
            co_return;
        }
        // A chest that cannot be read is logged by the load and left out of the row.
        if (chest != nullptr) {
            chests.push_back(std::move(chest));
        }
    }
    self->loaded_ = std::move(chests);
    self->loading_ = false;
    self->Render();
}

bool ChestScroller::IsUseChest() const {
    const auto data = DataCenter::data;
    if (data == nullptr || loaded_.empty()) {
        return false;
    }
    // The chests need not be sorted by needAttacks, so the lowest is searched for: with 20, 5 and
    // 10, the answer turns true at 5 attacks. The empty check above makes the result safe to
    // dereference.
    const auto first = std::ranges::min_element(
        loaded_, [](const auto& a, const auto& b) { return a->needAttacks < b->needAttacks; });
    return data->castle.Attacks() >= (*first)->needAttacks;
}

void ChestScroller::Tap(const std::shared_ptr<ChestMaster>& chestMaster) {
    BuyChestDialog::Show(GetWorld(), chestMaster);
}

engine::GameObject* ChestScroller::MakeRowView(engine::GameObject& content, int /*kind*/) {
    return engine::templates::InstantiateAddress(GetWorld(), chestCellView, &content);
}

void ChestScroller::ShowRow(engine::GameObject& rowView, int row) {
    rowView.SetName("ChestCell " + std::to_string(row));
    if (auto* cell = rowView.GetComponent<ChestCellView>()) {
        cell->Render(_data[static_cast<std::size_t>(row)],
                     [this](const std::shared_ptr<ChestMaster>& chest) { Tap(chest); });
    }
}
