#include "tests/support/starter_content.h"

#include <fstream>

namespace support {

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

StarterContent::StarterContent(std::filesystem::path root, int count) : root_(std::move(root)) {
    std::string list;
    for (int number = 1; number <= count; ++number) {
        const std::string name = "Starter" + std::to_string(number);
        const std::string address = "Assets/Model/Monster/" + name + ".asset";
        WriteFile(root_ / (address + ".json"), "{}");
        list += (list.empty() ? "\"" : ", \"") + address + "\"";
        names_.push_back(name);
    }
    WriteFile(root_ / "Resources" / "InitMonsters.json", "{\"monsterMasters\": [" + list + "]}");
    // Stage tables up to stage 20, so a castle can leave the tutorial.
    WriteFile(root_ / "Resources" / "CastleDataMaster.json",
              "{\"enemyCastleLevels\": [{\"level\": 1}, {\"level\": 20}]}");
}

} // namespace support
