#pragma once

#include "backend/api/json.h"

#include <cstdint>
#include <string>
#include <variant>

namespace backend {

// One registered backup: who made it, its code and when.
struct BackupRecord {
    std::string userId;
    std::string token;
    std::int64_t createdAt = 0;

    static std::variant<BackupRecord, std::string> FromJson(const Json& record);
    Json ToJson() const;

    friend bool operator==(const BackupRecord&, const BackupRecord&) = default;
};

} // namespace backend
