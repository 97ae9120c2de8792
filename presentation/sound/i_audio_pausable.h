#pragma once

// A sound owner that follows the sound manager's pause and resume.
class IAudioPausable {
public:
    virtual ~IAudioPausable() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPaused() const = 0;
};
