#include "engine/base/Lifetime.h"

#include <vector>

namespace jv {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0};  // slot 0 is never used
    std::vector<std::uint32_t> alive{0};
    std::vector<std::uint32_t> free;
    std::size_t liveCount = 0;
};

// Never destroyed: an owner kept by another static (a class-wide service) ends during the process's exit,
// perhaps after this table would have been destroyed.
Slots& Table() {
    static Slots* const slots = new Slots;
    return *slots;
}

LifeId Acquire() {
    auto& slots = Table();
    std::uint32_t index;
    if (!slots.free.empty()) {
        index = slots.free.back();
        slots.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        slots.alive.push_back(0);
    }
    slots.generations[index] += 1;
    slots.alive[index] = 1;
    ++slots.liveCount;
    return {index, slots.generations[index]};
}

void Release(LifeId id) {
    auto& slots = Table();
    if (!id.IsAlive()) {
        return;
    }
    slots.alive[id.index] = 0;
    slots.generations[id.index] += 1;  // every old LifeId reads as dead from now on
    slots.free.push_back(id.index);
    --slots.liveCount;
}

}  // namespace

bool LifeId::IsAlive() const {
    const auto& slots = Table();
    return generation != 0 && index < slots.generations.size() && slots.alive[index] &&
           slots.generations[index] == generation;
}

Owner::Owner() : _life(Acquire()) {}

Owner::~Owner() {
    EndLife();
}

void Owner::EndLife() {
    Release(_life);
    _life = {};
}

Owner& Owner::Forever() {
    static Owner forever;
    return forever;
}

std::size_t LiveOwnerCount() {
    return Table().liveCount;
}

}  // namespace jv
