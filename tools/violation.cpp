#include "tools/violation.h"

std::string ToString(const Violation& violation) {
    return violation.file + ": " + violation.field + ": " + violation.rule;
}
