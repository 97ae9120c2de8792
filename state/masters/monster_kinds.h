#pragma once

#include <string_view>

namespace state {

// How rare a monster kind is, as its master authors it and a saved monster keeps it.
enum class MonsterRare { Normal = 0, Rare = 1, SuperRare = 2 };
// What a monster kind attacks.
enum class MonsterTarget { Ground = 0, Fly = 1, Both = 2, Building = 3 };

std::string_view ToString(MonsterRare rare);
bool FromName(std::string_view name, MonsterRare& rare);
std::string_view ToString(MonsterTarget target);
bool FromName(std::string_view name, MonsterTarget& target);

} // namespace state
