#pragma once

#include "tests/support/temp_content_folder.h"

namespace support {

// A content folder with the built-in starter list ("Resources/InitMonsters") and the monster
// masters it names, "Starter1" to "Starter<count>", each with its authored defaults, and stage
// tables up to stage 20 ("Resources/CastleDataMaster").
class StarterContent : public TempContentFolder {
public:
    explicit StarterContent(int count);
};

} // namespace support
