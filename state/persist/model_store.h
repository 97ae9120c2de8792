#pragma once

#include <memory>

namespace Storage {

class ISerializer;

enum class IO_RESULT { NONE = 0, SAVE_SUCCESS = 1, SAVE_FAILED = -1, LOAD_SUCCESS = 10, LOAD_FAILED = -10 };

// The store as a saved model sees it when it writes or deletes itself, so the models never include
// the store's files, crypto and settings.
class ModelStore {
public:
    virtual ~ModelStore() = default;

    virtual IO_RESULT Save(const ISerializer* saveInterface) = 0;
    virtual bool Delete(const ISerializer* serializer) = 0;

    // The store a model is written with when it is given none: the configured pass phrase.
    static std::unique_ptr<ModelStore> MakeDefault();
};

} // namespace Storage
