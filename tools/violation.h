#pragma once

#include <string>
#include <vector>

// One broken rule of the content pack: the file (relative to the content folder), the field in it
// and the rule it breaks.
struct Violation {
    std::string file;
    std::string field;
    std::string rule;

    friend bool operator==(const Violation&, const Violation&) = default;
};

using Violations = std::vector<Violation>;

// "<file>: <field>: <rule>", the line the validator prints.
std::string ToString(const Violation& violation);

// The violation of a field reader's error "<context>.<field path>: <rule>", read with an empty context.
Violation FieldReadViolation(const std::string& file, const std::string& error);
