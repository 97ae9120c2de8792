#pragma once

#include <memory>
#include <string>

namespace Storage {

class PayloadWriter;
class PayloadReader;

enum class FORMAT { BINARY = 0, JSON = 1 };

// What the store needs of an object it writes and reads.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual std::string magic() const = 0;
    virtual int version() const = 0;
    // Path of the file below the data folder, beginning with "/".
    virtual std::string fileName() const = 0;
    virtual FORMAT format() const = 0;
    // The class recorded in the payload; a payload of another class is unreadable.
    virtual std::string type() const = 0;
    virtual bool encrypt() const = 0;
    virtual bool backup() const = 0;
    // Whether the file is synced to disk before its copy is written, so a power cut leaves one of them
    // whole. Costs the disk's round trip per write, so only a file whose loss costs much asks for it.
    virtual bool syncBeforeBackup() const { return false; }
    // Runs on an object read from a file of an older version.
    virtual bool UpdateVersion(int oldVersion) = 0;
    // The object a read fills: a read takes a clone of the template it is given.
    virtual std::unique_ptr<ISerializer> Clone() const = 0;

    // The persisted fields, in the same order both ways. ReadPayload may throw PayloadError; the store then
    // drops the object.
    virtual void WritePayload(PayloadWriter& writer) const = 0;
    virtual void ReadPayload(PayloadReader& reader) = 0;
};

} // namespace Storage
