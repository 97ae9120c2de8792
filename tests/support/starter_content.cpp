#include "tests/support/starter_content.h"

#include <string>

namespace support {

StarterContent::StarterContent(int count) {
    std::string list;
    for (int number = 1; number <= count; ++number) {
        const std::string address = "Assets/Model/Monster/Starter" + std::to_string(number) + ".asset";
        Write(address, "{}");
        list += (list.empty() ? "\"" : ", \"") + address + "\"";
    }
    Write("Resources/InitMonsters", "{\"monsterMasters\": [" + list + "]}");
    // Stage tables up to stage 20, so a castle can leave the tutorial.
    Write("Resources/CastleDataMaster", "{\"enemyCastleLevels\": [{\"level\": 1}, {\"level\": 20}]}");
}

} // namespace support
