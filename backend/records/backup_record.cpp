/*
 * Converts a backup record between JSON and its struct, giving back either a filled record or the
 * text of the problem that ruled it out.
 */
#include "backend/records/backup_record.h"

#include "backend/paths/node_path.h"
#include "backend/records/record_limits.h"
#include "backend/records/record_reader.h"

namespace backend {

std::variant<BackupRecord, std::string> BackupRecord::FromJson(const Json& record) {
    BackupRecord backup;
    RecordReader reader(record, "backup record", {"userId", "token", "createdAt"});
    reader.Text("userId", backup.userId, record_limits::UserIdCharacters);
    reader.Text("token", backup.token, record_limits::UserIdCharacters);
    reader.Int64("createdAt", backup.createdAt);
    // The code check runs only when the reads left no problem, so an earlier failure is reported
    // rather than a complaint about a token that was not read.
    if (!reader.Problem() && !IsBackupCode(backup.token)) {
        reader.Fail("backup record: \"token\" is not a code of 6 letters or digits");
    }
    if (reader.Problem()) {
        return *reader.Problem();
    }
    return backup;
}

Json BackupRecord::ToJson() const {
    return Json{{"userId", userId}, {"token", token}, {"createdAt", createdAt}};
}

} // namespace backend
