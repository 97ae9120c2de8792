/*
 * Loads the talks of the helps already seen and offers them for replay. Start launches LoadMaster
 * without waiting for it; the button stays off until talks and talkTitles are both filled, and
 * TapButton then lists the titles and plays the chosen talk. The two vectors run in parallel, so
 * an index into one must fit the other. Whoever holds the loaded talks has to release their
 * assets: LoadMaster until it hands them over, the row from then on.
 */
#include "screens/setting/help_settings_cell_view.h"

#include "engine/task_when_all.h"
#include "engine/ui/utf8.h"
#include "presentation/dialog/select_message_dialog.h"
#include "presentation/talk/talk_dialog.h"
#include "presentation/ui/button_extensions.h"
#include "state/masters/resource_master.h"
#include "state/models/game_data.h"
#include "state/models/help_bit.h"
#include "state/startup/data_center.h"

#include <algorithm>

namespace {

constexpr std::size_t MinTitleLength = 2;

// Accepts null entries, and leaves the vector empty so that a second call does nothing.
void Release(std::vector<std::shared_ptr<TalksMaster>>& talks) {
    for (const std::shared_ptr<TalksMaster>& talk : talks) {
        if (talk != nullptr) {
            talk->DestroyAddressableAssets();
        }
    }
    talks.clear();
}

} // namespace

void HelpSettingsCellView::Start() {
    if (button) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { TapButton(); });
    }
    LoadMaster().Forget();
}

void HelpSettingsCellView::OnDestroy() {
    Release(talks);
}

engine::Task<> HelpSettingsCellView::LoadMaster() {
    // Read only through this handle once a load has been awaited: the row may be gone by then.
    const engine::Ref<HelpSettingsCellView> self(this);
    if (button) {
        ButtonExtensions::SetEnabled(*button, false);
    }
    std::vector<engine::Task<std::shared_ptr<TalksMaster>>> loads;
    if (const std::shared_ptr<GameData> data = DataCenter::data) {
        // Walks the flags one bit at a time, 1, 2, 4 and so on, up to and including Junglegora. A
        // help added above that bit is not listed until this bound moves.
        for (std::uint64_t value = 1; value <= static_cast<std::uint64_t>(HelpBit::Junglegora); value <<= 1) {
            const auto bit = static_cast<HelpBit>(value);
            if (data->IsShowHelp(bit)) {
                loads.push_back(ResourceMaster::Create<TalksMaster>(
                    TalksMaster::AddressOf(HelpFlgExtentions::TalkReference(bit))));
            }
        }
    }
    std::vector<std::shared_ptr<TalksMaster>> loaded = co_await engine::WhenAll(std::move(loads));
    std::vector<std::shared_ptr<TalksMaster>> kept;
    std::vector<std::string> titles;
    for (std::shared_ptr<TalksMaster>& talk : loaded) {
        if (talk == nullptr) {
            continue;
        }
        std::string title = talk->GetName();
        // Counts UTF-16 units, not bytes: a single accented letter takes two bytes in UTF-8 but is
        // one unit, so it is still too short. The talk is dropped here, so its assets are released
        // at once.
        if (engine::ui::Utf16Length(title) < MinTitleLength) {
            talk->DestroyAddressableAssets();
            continue;
        }
        kept.push_back(std::move(talk));
        titles.push_back(std::move(title));
    }
    // Both vectors are turned together to keep titles and talks matched: helps with bits 1, 4 and
    // 8 are listed as 8, 4, 1.
    std::reverse(kept.begin(), kept.end());
    std::reverse(titles.begin(), titles.end());
    HelpSettingsCellView* row = self.Get();
    // The row or its button may have gone during the load. The talks were not handed over, so
    // OnDestroy cannot release them and it has to happen here.
    if (row == nullptr || !row->button) {
        Release(kept);
        co_return;
    }
    row->talks = std::move(kept);
    row->talkTitles = std::move(titles);
    ButtonExtensions::SetEnabled(*row->button, true);
}

void HelpSettingsCellView::TapButton() {
    // The callback takes its own copy of the talk pointers, so the index still fits the list on
    // screen without touching the row. An index outside the list, such as a negative one, plays
    // nothing.
    SelectMessageDialog::Show(GetWorld(), Localization::OneLine::Get("SelectTitle", localize), talkTitles,
                              [talks = talks](std::int32_t index, SelectMessageDialog& dialog) {
                                  if (index >= 0 && static_cast<std::size_t>(index) < talks.size()) {
                                      TalkDialog::Show(dialog.GetWorld(),
                                                       talks[static_cast<std::size_t>(index)]);
                                  }
                              });
}
