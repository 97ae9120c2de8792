#pragma once

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/vector.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Input;
class World;
namespace ui {
class RectTransform;
}
} // namespace engine

// Presentation helpers every screen, dialog and battle object uses: the shared canvas objects,
// what lies under the pointer, linear frame-stepped animations and particle pop-ups. Main thread
// only. Where the frame time is needed it is passed in (or read from the target's world).
class UI {
public:
    // The linear stepper every timed UI effect runs on.
    class Animation {
    public:
        explicit Animation(float time) : animationTime(time) {}
        void ReSet(float time);
        // False (nothing changes) for a duration of 0 or less; else advances by dt / duration and
        // tells whether the progress is still below 1.
        bool IsNext(float deltaTime);

        float timeStep = 0;
        float animationTime;
    };

    // Fires once more than `timer` seconds have summed up since it last fired, and only once the
    // saved game has loaded and is no new game.
    class RenderTimer {
    public:
        explicit RenderTimer(float period = 1) : timer(period) {}
        bool CanRender(float deltaTime);

        float renderTimer = 0;
        float timer;
    };

    // Opens once, after the saved game has loaded and is no new game.
    class FirstRanderChecker {
    public:
        bool CanInitRender();

        bool isRender = false;
    };

    // A press that moves no more than 0.2 world units before its release is a tap. Polled once a
    // frame.
    class Mouse {
    public:
        bool IsTap(const engine::Input& input, const engine::Camera& camera);

        bool isTapOK = false;
        engine::Vector3 mouseStartPos;
    };

    static constexpr float TapSlop = 0.2f;
    static constexpr float DefaultBackgroundAlpha = 132.0f / 255.0f;
    static constexpr float DefaultBackgroundTime = 0.8f;

    // Canvas lookups: "MainPanel", and "MainCanvas" or else "MainPanel".
    static engine::GameObject* BaseUIObject(const engine::World& world);
    static engine::GameObject* MainCanvasObject(const engine::World& world);
    static void SetStretchedRectOffset(engine::ui::RectTransform& rect, float left, float top, float right,
                                       float bottom);
    // Copies the "SafeArea" panel's size and anchors (nothing without one), with a 20-unit margin.
    static void SetSafeAreaSize(const engine::World& world, engine::ui::RectTransform& target,
                                bool insertMargin);
    static void SetParentSize(engine::ui::RectTransform* rect);
    // A copy of go under go's parent with go's local position and scale (see GameObjectExtentions::Clone).
    static engine::GameObject& Clone(const engine::GameObject& go);

    // Pointer tests, as of the frame's layout.
    static std::vector<engine::GameObject*> GetTapGameObjects(engine::World& world);
    static bool IsTapFrontGameObject(engine::World& world, const engine::GameObject* target);
    static bool IsTapGameObject(engine::World& world, const engine::GameObject* target);
    static bool IsPointerOverGameObject(engine::World& world);
    static bool IsCameraControll(engine::World& world);
    static bool IsFieldControll(engine::World& world);
    static bool IsUIControll();

    // Frame-stepped routines under one rule: a target missing or not active itself at the start
    // ends the routine with nothing set; each step (the first included) advances by the frame's
    // time; the end value is set when the stepper finishes (for scale, rotation and alpha only
    // while the target is still active); a target gone or deactivated mid-way ends it where it is.
    static engine::Routine LocalMoveAnimation(engine::Ref<engine::GameObject> targetObject,
                                              engine::Vector3 moveFrom, engine::Vector3 moveTo, float time);
    // The anchored position of the target's rect (nothing without one): unlike a move of the
    // transform, it holds before the target's first layout.
    static engine::Routine AnchoredMoveAnimation(engine::Ref<engine::GameObject> targetObject,
                                                 engine::Vector2 moveFrom, engine::Vector2 moveTo,
                                                 float time);
    static engine::Routine MoveAnimation(engine::Ref<engine::GameObject> targetObject,
                                         engine::Vector3 moveFrom, engine::Vector3 moveTo, float time);
    static engine::Routine ScaleAnimation(engine::Ref<engine::GameObject> targetObject,
                                          engine::Vector3 scaleFrom, engine::Vector3 scaleTo, float time);
    // Degrees about z, turned the short way round.
    static engine::Routine RotationAnimation(engine::Ref<engine::GameObject> targetObject, float rotationFrom,
                                             float rotationTo, float time);
    static engine::Routine AlphaAnimation(engine::Ref<engine::GameObject> targetObject, float alphaFrom,
                                          float alphaTo, float time);
    static engine::Routine SetAlphaAndWait(engine::Ref<engine::GameObject> targetObject, float alpha,
                                           float time);
    static engine::Routine Wait(engine::World& world, float time);
    static engine::Routine ShowBackgroundEnumerator(engine::Ref<engine::GameObject> backgroundPanel,
                                                    std::optional<float> alpha = std::nullopt,
                                                    std::optional<float> animationTime = std::nullopt);

    // Builds the particle template (by address) under the target, scaled by size, plays it from
    // its start and destroys it after destroyTime seconds, unless the target, and the effect with
    // it, went first. Null when the template is missing or faulty.
    static engine::GameObject* ShowParticle(engine::GameObject& targetObject, const std::string& particle,
                                            float destroyTime, float size = 1,
                                            const std::optional<std::string>& name = std::nullopt);
};
