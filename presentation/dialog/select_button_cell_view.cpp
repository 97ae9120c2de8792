/*
 * Shows one row's label and passes a tap on its button to the delegate.
 */
#include "presentation/dialog/select_button_cell_view.h"

#include "engine/ui/button.h"
#include "presentation/dialog/child_text.h"
#include "presentation/ui/button_extensions.h"

void SelectButtonCellView::Render(const std::string& message, std::int32_t rowIndex,
                                  TapButtonDelegate tapped) {
    SetChildText(button.Get(), message);
    index = rowIndex;
    tapButtonDelegate = std::move(tapped);
}

void SelectButtonCellView::Start() {
    if (engine::ui::Button* target = button.Get()) {
        // Hooked up once; the handler reads the delegate and the index at the tap, so a later
        // Render changes both without a second hook.
        ButtonExtensions::OnClickWithNgDouble(*target, *this, [this] {
            if (tapButtonDelegate) {
                tapButtonDelegate(index);
            }
        });
    }
}
