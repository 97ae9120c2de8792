/*
 * Converts a chat post between JSON and its struct. Reading goes through one RecordReader that
 * gathers the outcome of the field reads, and the caller gets either the whole post or a problem
 * text. Writing puts out the same field names that reading takes.
 */
#include "backend/records/chat_post.h"

#include "backend/records/record_limits.h"
#include "backend/records/record_reader.h"

namespace backend {

std::variant<ChatPost, std::string> ChatPost::FromJson(const Json& record) {
    ChatPost post;
    // The same nine names stand here, in the reads below and in ToJson; a field added to one place
    // has to be added to the others.
    RecordReader reader(record, "chat post",
                        {"userId", "name", "attacks", "maxAttacks", "monsterAssetsName", "monsterLevel",
                         "message", "postTime", "version"});
    reader.Text("userId", post.userId, record_limits::UserIdCharacters);
    reader.Text("name", post.name, record_limits::NameCharacters);
    reader.Int32("attacks", post.attacks);
    reader.Int32("maxAttacks", post.maxAttacks);
    reader.Text("monsterAssetsName", post.monsterAssetsName, record_limits::AssetNameCharacters);
    reader.Int32("monsterLevel", post.monsterLevel);
    reader.Text("message", post.message, MaxMessageCharacters);
    reader.Int64("postTime", post.postTime);
    reader.Int32("version", post.version);
    // One check covers the reads above, so a partly filled post is dropped here and never reaches
    // the caller.
    if (reader.Problem()) {
        return *reader.Problem();
    }
    return post;
}

Json ChatPost::ToJson() const {
    return Json{{"userId", userId},
                {"name", name},
                {"attacks", attacks},
                {"maxAttacks", maxAttacks},
                {"monsterAssetsName", monsterAssetsName},
                {"monsterLevel", monsterLevel},
                {"message", message},
                {"postTime", postTime},
                {"version", version}};
}

} // namespace backend
