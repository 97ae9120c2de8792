/*
 * Builds the same address OpenByAddress requests, or the built-in path with "Prefabs/" put in
 * front.
 */
#include "presentation/dialog/dialog_registration.h"

#include "presentation/dialog/dialog.h"

std::string DialogRegistration::TemplateName() const {
    if (source == Source::BuiltIn) {
        return std::string("Prefabs/") + Dialog::BuiltInFolder + std::string(path);
    }
    return Dialog::AddressPrefix + std::string(path) + Dialog::AddressSuffix;
}
