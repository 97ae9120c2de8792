/*
 * Turns violations into printed lines and field reader errors into violations.
 */
#include "tools/violation.h"

#include <string_view>

std::string ToString(const Violation& violation) {
    return violation.file + ": " + violation.field + ": " + violation.rule;
}

// Splits at the first ": " only: ".a.b: x: y" gives the field "a.b" and the rule "x: y". Without a
// separator the whole text becomes the field.
Violation FieldReadViolation(const std::string& file, const std::string& error) {
    const std::string_view text = std::string_view(error).substr(error.starts_with('.') ? 1 : 0);
    const std::size_t colon = text.find(": ");
    const std::string field(text.substr(0, colon));
    const std::string rule =
        colon == std::string_view::npos ? "is unreadable" : std::string(text.substr(colon + 2));
    return {file, field.empty() ? "(file)" : field, rule};
}
