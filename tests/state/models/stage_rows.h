#pragma once

#include <string>

// The rows of a stage table from stage 0 to the last, each with the same enemy castle, as the
// JSON list's items.
inline std::string StageRows(int lastStage, const std::string& castleAddress) {
    std::string rows;
    for (int stage = 0; stage <= lastStage; ++stage) {
        rows += std::string(rows.empty() ? "" : ",") + R"({"level": )" + std::to_string(stage) +
                R"(, "castleMaster": ")" + castleAddress + R"("})";
    }
    return rows;
}
