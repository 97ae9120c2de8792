/*
 * Holds the non-template failure and logging paths that the list templates call.
 */
#include "state/util/list_extension.h"

#include <string>

void ListExtension::FailOutOfRange(std::size_t count, int targetNo) {
    const std::string message = "リストの範囲を超えています！(ListCount : " + std::to_string(count) +
                                ", No : " + std::to_string(targetNo) + ")";
    // Logged before the throw, so the message is recorded even when a caller catches the
    // exception.
    Util::ErrorLog(message);
    throw std::out_of_range(message);
}

void ListExtension::FailEmpty(const char* operation) {
    throw std::invalid_argument(std::string(operation) + " of an empty sequence");
}

void ListExtension::LogEmpty() {
    Util::DebugLog("リストが空です。");
}
