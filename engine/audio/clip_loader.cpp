#include "engine/audio/clip_loader.h"

#include "engine/assets.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/synthesis.h"
#include "engine/log.h"

namespace engine::audio {

ClipPtr LoadClip(AssetSystem& assets, const std::string& address, std::vector<std::string>& errors) {
    if (const auto file = assets.MediaFile(address)) {
        std::string error;
        ClipPtr clip = DecodeSoundFile(address, *file, error);
        if (clip == nullptr) {
            errors.push_back(address + ": " + error);
        }
        return clip;
    }
    if (!assets.Contains(address)) {
        errors.push_back(address + ": no sound at this address");
        return nullptr;
    }
    const AssetDocument document = assets.LoadDependency(address);
    if (document == nullptr) {
        errors.push_back(address + ": the sound document cannot be read");
        return nullptr;
    }
    return SynthesizeClip(address, *document, errors);
}

ClipPtr LoadClip(AssetSystem& assets, const std::string& address) {
    std::vector<std::string> errors;
    ClipPtr clip = LoadClip(assets, address, errors);
    for (const std::string& error : errors) {
        LogError("Sound " + error);
    }
    return clip;
}

} // namespace engine::audio
