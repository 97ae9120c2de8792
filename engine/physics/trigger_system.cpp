/*
 * Finds which colliders touch and tells the listeners on their objects what began or ended since
 * the last step. Step copies the colliders' state into proxies_, sorts the running ones into one
 * grid a layer, searches the grids for each listening collider, and compares its contacts with
 * those kept from the step before. Events are delivered only after all the comparing, so a
 * listener cannot change the contacts of the step under way. entries_ stays in ascending id order,
 * which the binary searches rely on.
 */
#include "engine/physics/trigger_system.h"

#include "engine/frame_failures.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace engine::physics {

namespace {

constexpr float BaseCellSize = 1.5f;
// How many entries ahead the refresh asks for a collider's and its object's memory: enough for
// the misses of several entries to be in flight while one is read.
constexpr std::size_t PrefetchDistance = 8;
// Caps the grid of a layer whose colliders lie far apart; its cells grow instead.
constexpr int MaxCellsPerSide = 128;

// The nearest object at or above this one with a RigidBody, else the root. Colliders under one
// root without any RigidBody therefore count as one body, while a RigidBody further down starts a
// body of its own.
const GameObject* BodyOf(const GameObject& object) {
    const GameObject* node = &object;
    while (node->GetComponent<RigidBody>() == nullptr && node->Parent() != nullptr) {
        node = node->Parent();
    }
    return node;
}

bool HasListener(const GameObject& object) {
    return object.GetComponent<TriggerListener>() != nullptr;
}

void RequireLayer(int layer) {
    if (layer < 0 || layer >= TriggerSystem::LayerCount) {
        throw std::out_of_range("collision layers run from 0 to 31");
    }
}

// Circles, the common case, without the call.
bool Touch(const Shape& a, const Shape& b) {
    if (a.kind == Shape::Kind::Circle && b.kind == Shape::Kind::Circle) {
        const Vector2 d = b.center - a.center;
        const float reach = a.radius + b.radius;
        return d.x * d.x + d.y * d.y <= reach * reach;
    }
    return Shape::Overlap(a, b);
}

// What the refresh reads of an entry's collider and object, asked for before it is read.
void Prefetch(const Collider* collider, const GameObject* object) {
    __builtin_prefetch(collider);
    __builtin_prefetch(&collider->offset);
    // The object's flags, layer, parent, transform and components lie between these two.
    __builtin_prefetch(object);
    __builtin_prefetch(&object->Components());
}

Bounds Union(const Bounds& a, const Bounds& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

} // namespace

TriggerSystem::TriggerSystem() {
    // Every bit set: at first each layer pairs with every layer, itself included.
    collideMask_.fill(~0u);
}

void TriggerSystem::Add(Collider& collider) {
    collider.id_ = nextId_++;
    Entry entry;
    entry.collider = &collider;
    entry.object = &collider.GetGameObject();
    entry.id = collider.id_;
    entries_.push_back(std::move(entry));
}

void TriggerSystem::Remove(Collider& collider) {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), collider.id_,
                                        [](const Entry& entry, std::uint32_t id) { return entry.id < id; });
    if (found == entries_.end() || found->collider != &collider) {
        return;
    }
    // Taken while the entry still has its collider, as ContactFor reads the object and tag through
    // it; the exit events of the next step use this copy.
    departed_.push_back({found->id, ContactFor(found->id)});
    // Left in place until the next step, which drops all the removed at once: a frame of many
    // deaths and shots moves the list once, not once a removal.
    found->collider = nullptr;
}

// The pairing is stored in both layers' masks so that either side's search finds it: for layers 2
// and 5, bit 5 of mask 2 and bit 2 of mask 5 change together.
void TriggerSystem::SetLayersCollide(int layerA, int layerB, bool collide) {
    RequireLayer(layerA);
    RequireLayer(layerB);
    const auto set = [collide](std::uint32_t& mask, int bit) {
        mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit));
    };
    set(collideMask_[layerA], layerB);
    set(collideMask_[layerB], layerA);
}

bool TriggerSystem::LayersCollide(int layerA, int layerB) const {
    RequireLayer(layerA);
    RequireLayer(layerB);
    return (collideMask_[layerA] >> layerB) & 1u;
}

void TriggerSystem::Refresh() {
    // Erasing keeps the order of ids but moves entries to new indices, so it comes before the
    // proxies, grids and events that refer to entries by index.
    std::erase_if(entries_, [](const Entry& entry) { return entry.collider == nullptr; });
    // Sorted for the step's look-ups of the colliders that left.
    std::sort(departed_.begin(), departed_.end(),
              [](const Departed& a, const Departed& b) { return a.id < b.id; });
    proxies_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i + PrefetchDistance < entries_.size()) {
            const Entry& ahead = entries_[i + PrefetchDistance];
            Prefetch(ahead.collider, ahead.object);
        }
        Entry& entry = entries_[i];
        Proxy& proxy = proxies_[i];
        const GameObject& object = *entry.object;
        proxy.id = entry.id;
        // A layer outside 0 to 31 has no grid or mask, so its collider sits the step out. When
        // runs is false, the fields set further down keep old values and must not be read.
        proxy.runs =
            entry.collider->Enabled() && object.Runs() && object.Layer() >= 0 && object.Layer() < LayerCount;
        if (!proxy.runs) {
            continue;
        }
        if (entry.knownComponents != object.Components().size() || entry.knownParent != object.Parent()) {
            entry.knownComponents = object.Components().size();
            entry.knownParent = object.Parent();
            entry.listens = HasListener(object);
            entry.body = BodyOf(object);
        }
        proxy.listens = entry.listens;
        proxy.body = entry.body;
        proxy.layer = object.Layer();
        proxy.shape = entry.collider->WorldShape();
        proxy.bounds = proxy.shape.GetBounds();
    }
    // Sized to cover every id handed out so far, not by entries_, because both arrays are indexed
    // by collider id and the last step's contacts may name colliders that are gone.
    if (wasTouching_.size() < nextId_) {
        wasTouching_.resize(nextId_, 0);
        isTouching_.resize(nextId_, 0);
    }
}

void TriggerSystem::BuildGrids() {
    for (LayerGrid& grid : grids_) {
        grid.members.clear();
    }
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        if (proxies_[i].runs) {
            grids_[proxies_[i].layer].members.push_back(static_cast<std::uint32_t>(i));
        }
    }
    occupiedLayers_ = 0;
    for (int layer = 0; layer < LayerCount; ++layer) {
        BuildGrid(grids_[layer]);
        if (!grids_[layer].members.empty()) {
            occupiedLayers_ |= 1u << layer;
        }
    }
}

void TriggerSystem::BuildGrid(LayerGrid& grid) {
    grid.cellMembers.clear();
    if (grid.members.empty()) {
        grid.columns = grid.rows = 0;
        return;
    }
    // Starts as a box of no size at the first centre and grows to hold all centres, not the full
    // bounds; the search makes up for that with largestHalfSize.
    grid.extent = {proxies_[grid.members.front()].bounds.Center(),
                   proxies_[grid.members.front()].bounds.Center()};
    grid.largestHalfSize = {0, 0};
    for (const std::uint32_t member : grid.members) {
        const Bounds& bounds = proxies_[member].bounds;
        const Vector2 center = bounds.Center();
        grid.extent = Union(grid.extent, {center, center});
        grid.largestHalfSize.x = std::max(grid.largestHalfSize.x, (bounds.max.x - bounds.min.x) * 0.5f);
        grid.largestHalfSize.y = std::max(grid.largestHalfSize.y, (bounds.max.y - bounds.min.y) * 0.5f);
    }
    const float width = grid.extent.max.x - grid.extent.min.x;
    const float height = grid.extent.max.y - grid.extent.min.y;
    // A layer 30 wide and no higher keeps cells of 1.5 and gets 30 / 1.5 + 1 = 21 columns; one 384
    // wide gets cells of 384 / 128 = 3 and 129 columns. The added one holds the centres on the far
    // edge, and gives a layer with a single centre its one cell.
    grid.cellSize = std::max({BaseCellSize, width / MaxCellsPerSide, height / MaxCellsPerSide});
    grid.columns = static_cast<int>(width / grid.cellSize) + 1;
    grid.rows = static_cast<int>(height / grid.cellSize) + 1;
    const auto cellOf = [&grid](Vector2 center) {
        const int x =
            std::min(grid.columns - 1, static_cast<int>((center.x - grid.extent.min.x) / grid.cellSize));
        const int y =
            std::min(grid.rows - 1, static_cast<int>((center.y - grid.extent.min.y) / grid.cellSize));
        return static_cast<std::size_t>(y * grid.columns + x);
    };
    // A counting sort by cell. Counts go one place up, so that the running sum turns them into
    // starts: cells holding 2, 0 and 3 members give 0, 2, 0, 3, then 0, 2, 2, 5. Cell c then owns
    // the slots from cellStart[c] up to cellStart[c + 1], and the last value closes the last cell.
    grid.cellStart.assign(static_cast<std::size_t>(grid.columns * grid.rows) + 1, 0);
    for (const std::uint32_t member : grid.members) {
        ++grid.cellStart[cellOf(proxies_[member].bounds.Center()) + 1];
    }
    for (std::size_t cell = 1; cell < grid.cellStart.size(); ++cell) {
        grid.cellStart[cell] += grid.cellStart[cell - 1];
    }
    grid.cellMembers.resize(grid.members.size());
    std::vector<std::uint32_t> fill(grid.cellStart.begin(), grid.cellStart.end() - 1);
    for (const std::uint32_t member : grid.members) {
        const std::uint32_t slot = fill[cellOf(proxies_[member].bounds.Center())]++;
        const Proxy& proxy = proxies_[member];
        // Field by field: a whole temporary copied over stalls on its own just-written bytes.
        Candidate& candidate = grid.cellMembers[slot];
        candidate.bounds = proxy.bounds;
        candidate.body = proxy.body;
        candidate.index = member;
        candidate.id = proxy.id;
        candidate.center = proxy.shape.center;
        candidate.radius = proxy.shape.radius;
        candidate.circle = proxy.shape.kind == Shape::Kind::Circle;
    }
}

void TriggerSystem::FindContacts(std::size_t index, std::vector<std::uint32_t>& found) {
    const Proxy& self = proxies_[index];
    // Only the layers it pairs with that hold a running collider, lowest first.
    for (std::uint32_t layers = collideMask_[self.layer] & occupiedLayers_; layers != 0;
         layers &= layers - 1) {
        // The lowest set bit is the layer number, and the loop clears it after each pass: a mask
        // of 1010 in binary visits layer 1, then 3.
        const LayerGrid& grid = grids_[std::countr_zero(layers)];
        // Centres farther than this from the query cannot have bounds that reach it; a hair more,
        // for the rounding of the centres.
        const Vector2 widen = grid.largestHalfSize + Vector2{grid.cellSize, grid.cellSize} * 1e-3f;
        // With bounds from 5 to 6 in x and a largest half size of 2, centres from 3 to 8 are
        // searched.
        const Bounds reach{self.bounds.min - widen, self.bounds.max + widen};
        if (!grid.extent.Overlaps(reach)) {
            continue;
        }
        const int x0 = std::max(0, static_cast<int>((reach.min.x - grid.extent.min.x) / grid.cellSize));
        const int y0 = std::max(0, static_cast<int>((reach.min.y - grid.extent.min.y) / grid.cellSize));
        const int x1 =
            std::min(grid.columns - 1, static_cast<int>((reach.max.x - grid.extent.min.x) / grid.cellSize));
        const int y1 =
            std::min(grid.rows - 1, static_cast<int>((reach.max.y - grid.extent.min.y) / grid.cellSize));
        for (int y = y0; y <= y1; ++y) {
            // A row's cells are one run of slots.
            const std::uint32_t begin = grid.cellStart[static_cast<std::size_t>(y * grid.columns + x0)];
            const std::uint32_t end = grid.cellStart[static_cast<std::size_t>(y * grid.columns + x1) + 1];
            for (std::uint32_t slot = begin; slot < end; ++slot) {
                const Candidate& candidate = grid.cellMembers[slot];
                // Leaves out the collider itself and its own body. Each running collider sits in
                // one cell of one grid, so an id cannot be found twice.
                if (!candidate.bounds.Overlaps(self.bounds) || candidate.index == index ||
                    candidate.body == self.body) {
                    continue;
                }
                // Two circles as Touch tests them, without fetching the other's shape.
                if (candidate.circle && self.shape.kind == Shape::Kind::Circle) {
                    const Vector2 d = candidate.center - self.shape.center;
                    const float touching = self.shape.radius + candidate.radius;
                    if (d.x * d.x + d.y * d.y <= touching * touching) {
                        // Ids are kept rather than indices, since the next step compares against
                        // these contacts, when the indices may have shifted.
                        found.push_back(candidate.id);
                    }
                } else if (Touch(self.shape, proxies_[candidate.index].shape)) {
                    found.push_back(candidate.id);
                }
            }
        }
    }
}

// Turns the difference between the last step's contacts and found into enter and exit events for
// one receiver. A receiver that does not run or listen gets neither; its contact range then
// becomes empty in Step, so when it runs again, what it touches is reported as an enter anew.
void TriggerSystem::CollectEvents(std::size_t index, std::span<const std::uint32_t> found) {
    const Entry& entry = entries_[index];
    const Proxy& proxy = proxies_[index];
    const std::span<const std::uint32_t> last(contacts_.data() + entry.contactsBegin,
                                              contacts_.data() + entry.contactsEnd);
    if (proxy.runs && proxy.listens) {
        // A new stamp makes the marks of earlier receivers void without clearing the arrays. If
        // last holds 4 and 7 and found holds 7 and 9, then 9 enters, 4 exits and 7 gives nothing.
        ++receiverStamp_;
        for (const std::uint32_t id : last) {
            wasTouching_[id] = receiverStamp_;
        }
        const std::size_t first = events_.size();
        for (const std::uint32_t id : found) {
            isTouching_[id] = receiverStamp_;
            if (wasTouching_[id] != receiverStamp_) {
                events_.push_back({index, ContactFor(id), true});
            }
        }
        for (const std::uint32_t id : last) {
            if (isTouching_[id] != receiverStamp_) {
                events_.push_back({index, ContactFor(id), false});
            }
        }
        // Only the few changes are put in order, not every contact.
        std::sort(events_.begin() + static_cast<std::ptrdiff_t>(first), events_.end(),
                  [](const Event& a, const Event& b) {
                      return a.contact.otherColliderId < b.contact.otherColliderId;
                  });
    }
}

// Looks among the entries that still have a collider first, then among the removed ones, whose
// object and tag were saved by Remove; failing both, only the id is known.
TriggerContact TriggerSystem::ContactFor(std::uint32_t id) const {
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const Entry& entry, std::uint32_t wanted) { return entry.id < wanted; });
    if (found != entries_.end() && found->id == id && found->collider != nullptr) {
        GameObject& object = found->collider->GetGameObject();
        return {Ref<GameObject>(object), object.Tag(), id};
    }
    const auto left =
        std::lower_bound(departed_.begin(), departed_.end(), id,
                         [](const Departed& departed, std::uint32_t wanted) { return departed.id < wanted; });
    if (left != departed_.end() && left->id == id) {
        return left->contact;
    }
    return {{}, {}, id};
}

void TriggerSystem::Step(FrameFailures& failures) {
    Refresh();
    BuildGrids();
    events_.clear();
    found_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::size_t begin = found_.size();
        if (proxies_[i].runs && proxies_[i].listens) {
            FindContacts(i, found_);
        }
        CollectEvents(i, std::span<const std::uint32_t>(found_).subspan(begin));
        // Overwritten only now, as CollectEvents still reads the old range into contacts_. The new
        // range is into found_, and holds for contacts_ after the swap.
        entries_[i].contactsBegin = static_cast<std::uint32_t>(begin);
        entries_[i].contactsEnd = static_cast<std::uint32_t>(found_.size());
    }
    // The new contacts take the old ones' place; the old are emptied for the next step.
    contacts_.swap(found_);
    // Cleared before delivery, so colliders removed by a listener stay listed for the next step's
    // exits.
    departed_.clear();

    for (const Event& event : events_) {
        Deliver(event, failures);
    }
}

// Counts a touching pair once for each side that listens, so two listening colliders that touch
// count as 2.
std::size_t TriggerSystem::ContactCount() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        if (entry.collider != nullptr) {
            count += entry.contactsEnd - entry.contactsBegin;
        }
    }
    return count;
}

void TriggerSystem::Deliver(const Event& event, FrameFailures& failures) {
    GameObject& object = entries_[event.receiver].collider->GetGameObject();
    // A copy taken now: a listener may add components.
    object.GetComponents(listeners_);
    for (TriggerListener* listener : listeners_) {
        if (event.enter) {
            failures.Contain("OnTriggerEnter", &object, [&] { listener->OnTriggerEnter(event.contact); });
        } else {
            failures.Contain("OnTriggerExit", &object, [&] { listener->OnTriggerExit(event.contact); });
        }
    }
}

} // namespace engine::physics
