// castle-cards-validate [CONTENT_DIR]: checks a content pack against the rules its masters must
// keep, prints each violation as "<file>: <field>: <rule>" and exits 1 when there is any.
#include "tools/content_pack.h"
#include "tools/content_rules.h"

#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && std::string_view(argv[1]).starts_with('-'))) {
        std::cerr << "usage: castle-cards-validate [CONTENT_DIR]\n";
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? argv[1] : CASTLE_CARDS_CONTENT_DIR;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        std::cerr << "castle-cards-validate: no content folder at " << root.string() << '\n';
        return 2;
    }
    const ContentPack pack(root);
    const Violations violations = CheckContent(pack);
    for (const Violation& violation : violations) {
        std::cout << ToString(violation) << '\n';
    }
    if (!violations.empty()) {
        std::cout << violations.size() << " violations in " << root.string() << '\n';
        return 1;
    }
    std::cout << "content OK: " << Summary(pack) << '\n';
    return 0;
}
