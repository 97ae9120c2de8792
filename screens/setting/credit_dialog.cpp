/*
 * Turns the authored credits into display rows and serves them to a list view as its data source.
 * Start builds contents in the current language, then attaches the dialog to the scroller, which
 * asks for row counts, heights and views through the overrides. Row numbers are indexes into
 * contents, so it must not change without a reload. The registration at the end links the
 * template's field names to the members.
 */
#include "screens/setting/credit_dialog.h"

#include "engine/enum_names.h"
#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "presentation/dialog/dialog_fields.h"
#include "screens/setting/credit_cell_view.h"

namespace {

using CellType = CreditDialog::SettingsCreditData::CellType;

// The one table behind both ToString and FromName, so a new cell type needs its entry here to
// convert either way.
constexpr engine::EnumName<CellType> CellTypeNames[] = {{CellType::Title, "Title"}, {CellType::Name, "Name"}};

} // namespace

std::string_view ToString(CellType type) {
    return engine::NameOf(CellTypeNames, type);
}

bool FromName(std::string_view name, CellType& type) {
    return engine::ValueOf(CellTypeNames, name, type);
}

void CreditDialog::Credit::ReadFields(engine::JsonFields& fields) {
    fields.Field("cellType", cellType).Field("value", value).Field("LCValue", LCValue).Field("url", url);
}

// Text in the current language wins and value is the fallback, so a name spelled alike everywhere
// needs only value.
CreditDialog::SettingsCreditData CreditDialog::Credit::InCurrentLanguage() const {
    std::string text = Localization::Get(LCValue);
    if (text.empty()) {
        text = value;
    }
    // An empty url has to become no url at all: an optional holding empty text would still count
    // as a page, and the cell would be coloured and tappable like a link.
    if (url.empty()) {
        return {cellType, std::move(text)};
    }
    return {cellType, std::move(text), url};
}

void CreditDialog::Show(engine::World& world) {
    Dialog::Show<CreditDialog>(world, Path);
}

void CreditDialog::Start() {
    // The rows are rebuilt in full before the list is attached, because Reload works from RowCount
    // and RowHeight, which read contents.
    contents.clear();
    for (const Credit& credit : credits) {
        contents.push_back(credit.InCurrentLanguage());
    }
    if (scroller) {
        scroller->SetDataSource(this);
        scroller->Reload(0);
    }
}

// The list was given a plain pointer to this dialog, so it is detached before the base class takes
// the dialog down.
void CreditDialog::OnDestroy() {
    if (scroller) {
        scroller->SetDataSource(nullptr);
    }
    Dialog::OnDestroy();
}

// Expects a row from 0 to RowCount() - 1, as the index is not checked. A title followed by two
// names takes 60 + 50 + 50 = 160 of row height.
float CreditDialog::RowHeight(int row) const {
    return contents[static_cast<std::size_t>(row)].cellType == CellType::Title ? TitleHeight : NameHeight;
}

// Titles and names share one template, so the kind is not needed; CreditCellView::Render switches
// the parts on and off.
engine::GameObject* CreditDialog::MakeRowView(engine::GameObject& content, int /*kind*/) {
    return engine::templates::InstantiateAddress(GetWorld(), creditCellView, &content);
}

void CreditDialog::ShowRow(engine::GameObject& rowView, int row) {
    rowView.SetName("CreditCellView " + std::to_string(row));
    if (auto* cell = rowView.GetComponent<CreditCellView>()) {
        cell->Render(contents[static_cast<std::size_t>(row)]);
    }
}

namespace {

// The quoted names are the keys a template uses, so renaming one here means changing the templates
// too. The cell is registered along with the dialog because its rows are made from a template of
// their own.
void RegisterCreditDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<CreditDialog>("CreditDialog", [](engine::templates::FieldTable<CreditDialog>& table) {
        DialogFields(table)
            .Reference("scroller", &CreditDialog::scroller)
            .Document("CreditCellView", &CreditDialog::creditCellView)
            .Field("credits", &CreditDialog::credits);
    });
    registry.Register<CreditCellView>("CreditCellView",
                                      [](engine::templates::FieldTable<CreditCellView>& table) {
                                          table.Reference("button", &CreditCellView::button)
                                              .Reference("title", &CreditCellView::title)
                                              .Reference("borderLine", &CreditCellView::borderLine)
                                              .Reference("message", &CreditCellView::message);
                                      });
}

} // namespace

const DialogRegistration CreditDialog::Registration{"CreditDialog", DialogRegistration::Source::Address, Path,
                                                    &RegisterCreditDialogComponents};
