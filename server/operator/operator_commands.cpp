/*
 * Runs one operator command directly on the store and answers with text and an exit status. A
 * command is taken only with its exact number of words and, where it names a user, an id the path
 * parser accepts. Whatever matches no branch falls through to the usage text and status 2.
 */
#include "server/operator/operator_commands.h"

#include "backend/paths/node_path.h"
#include "backend/records/binary_time.h"

#include <charconv>
#include <chrono>

namespace server {
namespace {

// A tick is 100 nanoseconds, hence ten to the microsecond: one second after the Unix epoch gives
// UnixEpochTicks + 10,000,000.
std::int64_t NowTicks() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return backend::binary_time::UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

// A user id as the database's paths take it, so the record can be read back by a player.
bool IsUserId(const std::string& id) {
    const auto node = backend::ParseNodePath("NgID/" + id);
    return node.has_value();
}

} // namespace

bool IsOperatorCommand(const std::string& word) {
    return word == "ban" || word == "unban" || word == "grant" || word == "stats";
}

int RunOperatorCommand(backend::Store& store, const std::vector<std::string>& words, std::ostream& out,
                       std::ostream& errors) {
    // An empty list becomes an empty command, which matches no branch and so ends in the usage
    // text.
    const std::string command = words.empty() ? "" : words[0];
    if (command == "stats" && words.size() == 1) {
        const backend::StoreCounts counts = store.Counts();
        out << "accounts " << counts.accounts << "\nbound user ids " << counts.boundUsers << "\nchat posts "
            << counts.chatPosts << " in " << counts.chatRooms << " rooms\nranking entries "
            << counts.rankingEntries << "\nbackup records " << counts.backupRecords << "\nbackup archives "
            << counts.backupArchives << " (" << counts.backupArchiveBytes << " bytes)\nbans " << counts.bans
            << "\npending grants " << counts.grants << "\n";
        return 0;
    }
    if ((command == "ban" || command == "unban") && words.size() == 2 && IsUserId(words[1])) {
        // The store's answer picks both the wording and the status: true prints "is banned" and
        // returns 0, false prints "was banned already" and returns 1.
        const bool changed =
            command == "ban" ? store.AddBan(words[1], NowTicks()) : store.RemoveBan(words[1]);
        out << words[1]
            << (changed ? (command == "ban" ? " is banned\n" : " is no longer banned\n")
                        : (command == "ban" ? " was banned already\n" : " was not banned\n"));
        return changed ? 0 : 1;
    }
    if (command == "grant" && words.size() == 3 && IsUserId(words[1])) {
        int prayers = 0;
        const std::string& amount = words[2];
        const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), prayers);
        // Both tests are needed: "12x" parses as 12 without an error but stops before the end,
        // while a number beyond int's range reaches the end with an error set. Either way nothing
        // is granted and control drops to the usage text.
        if (error == std::errc() && end == amount.data() + amount.size()) {
            // The number printed is what AddGrant returns, not the amount typed.
            out << words[1] << " has " << store.AddGrant(words[1], prayers) << " prayers to collect\n";
            return 0;
        }
    }
    errors << "usage: castle-cards-server ban USER_ID | unban USER_ID | grant USER_ID PRAYERS | stats\n"
              "  (a user id is 1 to 64 letters, digits, '-' or '_'; PRAYERS a whole number)\n";
    return 2;
}

} // namespace server
