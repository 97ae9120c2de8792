/*
 * Turns an address into a clip in two steps: FindClipSource asks the asset system what lies there,
 * and MakeClip decodes or renders it without touching the asset system again. LoadClip runs both
 * in a row. Failures travel as text in errors, each beginning with the address.
 */
#include "engine/audio/clip_loader.h"

#include "engine/audio/sound_file.h"
#include "engine/audio/synthesis.h"
#include "engine/log.h"

namespace engine::audio {

std::optional<ClipSource> FindClipSource(AssetSystem& assets, const std::string& address,
                                         std::vector<std::string>& errors) {
    // A media file wins over a document at the same address, which is then not even looked for.
    if (auto file = assets.MediaFile(address)) {
        return ClipSource{address, std::move(file), nullptr};
    }
    if (!assets.Contains(address)) {
        errors.push_back(address + ": no sound at this address");
        return std::nullopt;
    }
    AssetDocument document = assets.LoadDependency(address);
    if (document == nullptr) {
        errors.push_back(address + ": the sound document cannot be read");
        return std::nullopt;
    }
    return ClipSource{address, std::nullopt, std::move(document)};
}

ClipPtr MakeClip(const ClipSource& source, std::vector<std::string>& errors) {
    if (source.file) {
        std::string error;
        ClipPtr clip = DecodeSoundFile(source.address, *source.file, error);
        if (clip == nullptr) {
            errors.push_back(source.address + ": " + error);
        }
        return clip;
    }
    // The document is dereferenced unchecked, so a source without a file must carry one.
    // FindClipSource keeps to this by returning nothing when the document is null.
    return SynthesizeClip(source.address, *source.document, errors);
}

ClipPtr LoadClip(AssetSystem& assets, const std::string& address, std::vector<std::string>& errors) {
    const std::optional<ClipSource> source = FindClipSource(assets, address, errors);
    return source ? MakeClip(*source, errors) : nullptr;
}

ClipPtr LoadClip(AssetSystem& assets, const std::string& address) {
    std::vector<std::string> errors;
    ClipPtr clip = LoadClip(assets, address, errors);
    LogClipErrors(errors);
    return clip;
}

void LogClipErrors(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        LogError("Sound " + error);
    }
}

} // namespace engine::audio
