#pragma once

#include "engine/physics/bounds.h"
#include "engine/physics/shape.h"
#include "engine/physics/trigger_listener.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {
class FrameFailures;
class GameObject;
} // namespace engine

namespace engine::physics {

class Collider;

// The trigger step of one world (frame step 6). Each frame it finds the overlapping colliders,
// compares them with the last frame's and tells the listeners on each collider's object of every
// overlap that began (enter) or ended (exit), in ascending collider id and, per collider, ascending
// id of the other. A collider that stops running (deactivated, disabled or destroyed) ends its
// overlaps; the others hear the exit, it hears nothing. Colliders of one body (the nearest object
// up the tree with a RigidBody, else the root) never pair, nor do colliders on layers set apart.
class TriggerSystem {
public:
    static constexpr int LayerCount = 32;

    TriggerSystem();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    // Whether colliders on these two layers (0 to 31) can overlap; all can until told otherwise.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // A listener that throws is reported to failures; every other event is still delivered.
    void Step(FrameFailures& failures);

    // The overlaps the last step found for colliders with listeners, each counted once per
    // listening side: what a crowd costs the step.
    std::size_t ContactCount() const;

private:
    struct Entry {
        Collider* collider = nullptr;
        // The collider's object, which never changes: read without going through the collider.
        const GameObject* object = nullptr;
        std::uint32_t id = 0;
        // Where its contacts of the last step (ids, in no order) sit in contacts_.
        std::uint32_t contactsBegin = 0;
        std::uint32_t contactsEnd = 0;
        bool listens = false;
        // What only changes with the object's components or parent, kept until they change.
        std::size_t knownComponents = 0;
        const GameObject* knownParent = nullptr;
        const GameObject* body = nullptr;
    };
    // One collider as this step sees it, packed for the pair search.
    struct Proxy {
        Shape shape;
        Bounds bounds;
        const GameObject* body = nullptr;
        std::uint32_t id = 0;
        int layer = 0;
        bool runs = false;
        bool listens = false;
    };
    struct Departed {
        std::uint32_t id = 0;
        TriggerContact contact;
    };
    struct Event {
        std::size_t receiver;
        TriggerContact contact;
        bool enter;
    };
    // What the pair search reads of a collider, kept in cell order.
    struct Candidate {
        Bounds bounds;
        const GameObject* body = nullptr;
        std::uint32_t index = 0;
        std::uint32_t id = 0;
        // A circle's, for the test without its shape; a box is tested through its shape.
        Vector2 center;
        float radius = 0;
        bool circle = false;
    };
    // The running colliders of one layer, each in the one grid cell of its bounds' centre
    // (counting sort), with what the search reads of them beside it in cell order: a query
    // widened by the largest half size of the layer's bounds finds every overlap, each once,
    // reading memory in order.
    struct LayerGrid {
        std::vector<std::uint32_t> members;
        Bounds extent;
        Vector2 largestHalfSize;
        float cellSize = 1;
        int columns = 0;
        int rows = 0;
        std::vector<std::uint32_t> cellStart;
        std::vector<Candidate> cellMembers;
    };

    void Refresh();
    void BuildGrids();
    void BuildGrid(LayerGrid& grid);
    void FindContacts(std::size_t index, std::vector<std::uint32_t>& found);
    void CollectEvents(std::size_t index, std::span<const std::uint32_t> found);
    TriggerContact ContactFor(std::uint32_t id) const;
    void Deliver(const Event& event, FrameFailures& failures);

    std::vector<Entry> entries_;
    std::vector<Proxy> proxies_;
    std::vector<Departed> departed_;
    std::array<std::uint32_t, LayerCount> collideMask_;
    std::array<LayerGrid, LayerCount> grids_;
    // A bit for each layer with a running collider at this step.
    std::uint32_t occupiedLayers_ = 0;
    std::vector<Event> events_;
    std::vector<TriggerListener*> listeners_;
    // Every entry's contacts of the last step, one run per entry in entry order, and the step's
    // new ones being gathered: one array each, read and written in order.
    std::vector<std::uint32_t> contacts_;
    std::vector<std::uint32_t> found_;
    // By collider id: marks of the receiver being compared, of its last contacts and of its new ones.
    std::vector<std::uint32_t> wasTouching_;
    std::vector<std::uint32_t> isTouching_;
    std::uint32_t receiverStamp_ = 0;
    std::uint32_t nextId_ = 1;
};

} // namespace engine::physics
