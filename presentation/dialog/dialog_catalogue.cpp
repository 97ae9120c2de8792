/*
 * Turns an entry's path into its full template name: built-in "A/B" gives "Prefabs/Dialog/A/B",
 * otherwise "Assets/Scenes/Dialog/A/B.prefab".
 */
#include "presentation/dialog/dialog_catalogue.h"

#include "presentation/dialog/dialog.h"

std::string DialogEntry::TemplateName() const {
    if (source == Source::BuiltIn) {
        return std::string("Prefabs/") + Dialog::BuiltInFolder + std::string(path);
    }
    return Dialog::AddressPrefix + std::string(path) + Dialog::AddressSuffix;
}
