/*
 * Runs the template checker over the addresses and built-in names of the installed asset system
 * and turns each error into a violation. CheckTemplates fills the component registry, then loads
 * each template and hands the document to CheckOne. The two sources differ in how a document is
 * loaded and how its file is named in the violation.
 */
#include "tools/template_rules.h"

#include "app/components/game_components.h"
#include "engine/assets.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "presentation/fade/partial_fade.h"

namespace {

void CheckOne(const engine::AssetDocument& document, const std::string& file, std::string_view address,
              const engine::templates::ComponentRegistry& registry, Violations& violations) {
    // A document that did not load gives one violation and ends here, because the checker below
    // takes it dereferenced.
    if (document == nullptr) {
        violations.push_back({file, "(file)", "is not readable JSON"});
        return;
    }
    for (const engine::templates::TemplateError& error :
         engine::templates::CheckTemplate(*document, address, registry)) {
        // An error without a path is shown under "(root)", so that the field is not left blank.
        violations.push_back({file, error.path.empty() ? "(root)" : error.path, error.rule});
    }
}

} // namespace

void CheckTemplates(const ContentPack& /*pack*/, Violations& violations) {
    // The pack's catalogue is the installed one while the pack lives.
    engine::AssetSystem& assets = engine::GetAssets();
    engine::templates::ComponentRegistry& registry = engine::templates::GetComponentRegistry();
    // Has to come before both loops, since each check is given this registry.
    app::RegisterGameComponents(registry);
    for (const std::string& address : assets.Addresses()) {
        // The spotlight's template has an address of its own outside the template folder.
        if (engine::templates::IsTemplateAddress(address) || address == PartialFade::TemplateAddress) {
            CheckOne(assets.LoadDependency(address), ContentPack::FileOf(address), address, registry,
                     violations);
        }
    }
    for (const std::string& name : assets.BuiltInNames()) {
        if (engine::templates::IsTemplateAddress(name)) {
            CheckOne(assets.LoadBuiltIn(name), ContentPack::BuiltInFileOf(name), name, registry, violations);
        }
    }
}
