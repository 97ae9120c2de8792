/*
 * Turns a flag value into its talk reference: zero and a single named bit are looked up by
 * position, any other value gets a combined name or number.
 */
#include "state/models/flag_enum.h"

#include <bit>

namespace {

std::string CombinationName(std::span<const std::string_view> names, std::uint64_t value) {
    std::string text;
    for (std::size_t bit = 0; bit + 1 < names.size(); ++bit) {
        if ((value & (std::uint64_t{1} << bit)) != 0) {
            text += (text.empty() ? "" : ", ") + std::string(names[bit + 1]);
        }
    }
    // Shifting a 64-bit value by 64 is undefined, so 64 or more named bits take the full mask
    // directly.
    const std::uint64_t known =
        names.size() - 1 >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (names.size() - 1)) - 1;
    return (value & ~known) != 0 ? std::to_string(value) : text;
}

} // namespace

std::string FlagReference(std::span<const std::string_view> names, std::uint64_t value) {
    std::size_t index = names.size();
    std::string name;
    if (value == 0) {
        index = 0;
        name = names[0];
    } else if (std::has_single_bit(value) &&
               static_cast<std::size_t>(std::countr_zero(value)) + 1 < names.size()) {
        index = static_cast<std::size_t>(std::countr_zero(value)) + 1;
        name = names[index];
    } else {
        name = CombinationName(names, value);
    }
    // Bit 9 sits at position 10, so 10 / 10 + 1 puts it in folder 2.
    return std::to_string(index / 10 + 1) + "/" + name;
}
