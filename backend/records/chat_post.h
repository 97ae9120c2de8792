#pragma once

#include "backend/api/json.h"

#include <cstdint>
#include <string>
#include <variant>

namespace backend {

// One chat message as a client posts it.
struct ChatPost {
    static constexpr std::size_t MaxMessageCharacters = 150;

    std::string userId;
    std::string name;
    int attacks = 1;
    int maxAttacks = 1;
    std::string monsterAssetsName;
    int monsterLevel = 1;
    std::string message;
    std::int64_t postTime = 0;
    int version = 0;

    // The record, or the problem that makes it invalid.
    static std::variant<ChatPost, std::string> FromJson(const Json& record);
    Json ToJson() const;

    friend bool operator==(const ChatPost&, const ChatPost&) = default;
};

} // namespace backend
