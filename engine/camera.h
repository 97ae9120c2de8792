#pragma once

#include "engine/vector.h"

namespace engine {

// An orthographic camera looking down +z: it shows a view OrthographicSize() world units above
// and below its position, as wide as the screen's aspect gives.
class Camera {
public:
    Vector3 Position() const { return position_; }
    void SetPosition(Vector3 position) { position_ = position; }
    // Half the view's height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // A size below one pixel either way is refused with a logged error.
    void SetScreenSize(int width, int height);

    // The world point under a screen point (pixels, origin top left, y down), depth world units
    // in front of the camera.
    Vector3 ScreenToWorld(Vector2 screenPoint, float depth = 0) const;

private:
    Vector3 position_{0, 0, -10};
    float orthographicSize_ = 5;
    int screenWidth_ = 720;
    int screenHeight_ = 1280;
};

} // namespace engine
