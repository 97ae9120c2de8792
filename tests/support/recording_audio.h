#pragma once

#include "engine/audio/recording_audio_device.h"

namespace support {

// A sound recorder installed as the audio back end for its lifetime.
class RecordingAudio {
public:
    RecordingAudio() { engine::audio::SetAudioDevice(&device_); }
    ~RecordingAudio() { engine::audio::SetAudioDevice(nullptr); }
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;

    engine::audio::RecordingAudioDevice& Device() { return device_; }

private:
    engine::audio::RecordingAudioDevice device_;
};

} // namespace support
