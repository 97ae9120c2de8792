/*
 * Keeps a non-owning pointer to the installed sound back end and falls back to one shared silent
 * device.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/null_audio_device.h"

namespace engine::audio {
namespace {

AudioDevice* installed = nullptr;

} // namespace

AudioDevice& GetAudioDevice() {
    static NullAudioDevice silence;
    return installed != nullptr ? *installed : silence;
}

void SetAudioDevice(AudioDevice* device) {
    installed = device;
}

} // namespace engine::audio
