#pragma once

#include "engine/json_fields.h"
#include "engine/ref.h"
#include "engine/ui/list_view.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "state/text/localization.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The credits: section titles, each followed by the names it credits, in a list that opens at its
// start; a name with a page shows in sky blue and opens the page when tapped.
class CreditDialog final : public Dialog, public engine::ui::ListDataSource {
public:
    static constexpr const char* Path = "Setting/CreditDialog";
    static const DialogRegistration Registration;
    static constexpr float TitleHeight = 60;
    static constexpr float NameHeight = 50;

    // One row as the list shows it.
    struct SettingsCreditData {
        enum class CellType { Title = 0, Name = 1 };

        CellType cellType = CellType::Title;
        std::string value;
        // The page a name opens; none for titles.
        std::optional<std::string> url;

        SettingsCreditData() = default;
        SettingsCreditData(CellType type, std::string text) : cellType(type), value(std::move(text)) {}
        SettingsCreditData(CellType type, std::string text, std::string page)
            : cellType(type), value(std::move(text)), url(std::move(page)) {}
    };

    // One authored row: its text in every language (LCValue), or one text for all of them (value),
    // and a name's page.
    struct Credit {
        SettingsCreditData::CellType cellType = SettingsCreditData::CellType::Title;
        std::string value;
        std::vector<Localization::LangTitle> LCValue = Localization::LangTitle::Create();
        std::string url;

        void ReadFields(engine::JsonFields& fields);
        // The row in the current language.
        SettingsCreditData InCurrentLanguage() const;
    };

    engine::Ref<engine::ui::ListView> scroller;
    // The row template's address.
    std::string creditCellView;
    std::vector<Credit> credits;
    std::vector<SettingsCreditData> contents;

    static void Show(engine::World& world);

    int RowCount() const override { return static_cast<int>(contents.size()); }
    float RowHeight(int row) const override;
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

std::string_view ToString(CreditDialog::SettingsCreditData::CellType type);
bool FromName(std::string_view name, CreditDialog::SettingsCreditData::CellType& type);
