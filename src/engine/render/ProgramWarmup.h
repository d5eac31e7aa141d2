#pragma once
// Renderer-internal: draws with every scene and shadow program once before the game first needs it.
//
// The software rasteriser makes a program's machine code at its first draw in each pipeline state
// (framebuffer formats, blending, depth writes, the sampled textures' formats), not when it links.
// A level's first frame would pay that for every variant it meets, 1-25 ms each with the driver's
// shader cache filled. Warming draws each variant in each state the camera passes use, a few draws a
// frame during the frames before a level (the loading screen), so none of those frames grows long.
//
// Every draw is clipped to an empty scissor box in the framebuffer the cameras draw into, so the
// formats are the real ones and no pixel changes. Shadowed variants sample small depth maps made
// like the real ones; the shadow programs draw into one of them.
//
// With an empty shader cache (a new install) a first draw costs 100-460 ms, longer than a frame may
// take. Warm-ups on other threads' contexts then lead: the driver keeps the machine code they make in
// its on-disk cache, shared by every context of the process, and the frame thread's warm-up follows,
// drawing each item only once a leader has drawn it, for the cost of a cache look-up.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace jv {

class Mesh;
struct RenderPrograms;

// One warming draw: a scene variant in one camera pass, or a shadow program (`shadowKind` >= 0).
struct WarmupDraw {
    int variant = 0;
    bool blended = false;  // the transparent pass: blending on, depth writes off
    int shadowKind = -1;   // index into RenderPrograms::shadow

    bool operator==(const WarmupDraw&) const = default;
};

// Calls `step` (false when nothing is left) while the frame's `budget` lasts: once at least, and not
// again when a step like the last one would overrun it.
template <typename StepFunction>
void RunWithinBudget(std::chrono::microseconds budget, StepFunction&& step) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point stepStart = start;
    while (step()) {
        const Clock::time_point now = Clock::now();
        if ((now - start) + (now - stepStart) >= budget) {
            return;
        }
        stepStart = now;
    }
}

// Every draw the camera and shadow passes can make, one per program and state.
std::vector<WarmupDraw> WarmupDraws();

enum class WarmupRole {
    Lead,    // takes the next item no other leader has taken
    Follow,  // draws every item in order, each once a leader has drawn it
};

// One list of warm-up items shared by the warm-ups of several contexts, on any threads.
//
// The driver writes what a draw made to its cache on a thread of its own, a little after the draw: a
// follower drawing at once would find nothing and make it again. So an item may be followed only a
// while after it was drawn.
class WarmupShare {
public:
    static constexpr std::chrono::milliseconds FollowAfter{100};

    explicit WarmupShare(std::size_t items);

    // A leader's next item; none once every item is taken.
    std::optional<std::size_t> Claim();
    void MarkDrawn(std::size_t item);
    // When the leaders stop early: followers then draw what is left without waiting.
    void GiveUp();
    // True once a leader drew the item at least FollowAfter before `now`, or the leaders have given up.
    bool MayFollow(std::size_t item, std::chrono::steady_clock::time_point now) const;
    bool AllDrawn() const;
    std::size_t Size() const { return _items; }

private:
    std::size_t _items;
    std::atomic<std::size_t> _claimed{0};
    std::atomic<std::size_t> _drawnCount{0};
    std::unique_ptr<std::atomic<std::chrono::steady_clock::rep>[]> _drawnAt;  // 0 until drawn
    std::atomic<bool> _givenUp{false};
};

// Which item of a shared list a warm-up draws next, in its role; alone when it shares with no one.
class WarmupCursor {
public:
    explicit WarmupCursor(std::size_t items) : _items(items) {}

    void Share(std::shared_ptr<WarmupShare> share, WarmupRole role);
    // The item to draw at `now`, if any: none while a follower waits for its leaders, or when all are drawn.
    std::optional<std::size_t> Current(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
    // The current item is drawn.
    void Advance();
    bool Done() const { return _next >= _items; }

private:
    std::size_t _items;
    std::size_t _next = 0;  // alone or following: the next to draw; leading: the claimed one
    bool _claimed = false;
    std::shared_ptr<WarmupShare> _share;
    WarmupRole _role = WarmupRole::Follow;
};

class ProgramWarmup {
public:
    ProgramWarmup();
    ~ProgramWarmup();
    ProgramWarmup(const ProgramWarmup&) = delete;
    ProgramWarmup& operator=(const ProgramWarmup&) = delete;

    // Makes the next draws into the bound framebuffer within `budget` (one step at least, unless following
    // and waiting), from the second call on; a variant's linking and its first draw are separate steps.
    // Leaves the depth test on, depth writes on, blending and the scissor test off, no program bound.
    void Step(RenderPrograms& programs, std::chrono::microseconds budget);
    bool Done() const { return _cursor.Done(); }
    // Shares the list of WarmupDraws() with warm-ups on other contexts; call before the first Step. A leader
    // deletes each scene program once its warming draw is made: its context is there to fill the driver's
    // cache, which then holds the machine code, and every program it kept would hold the code's memory too
    // (2-3 MiB each on the software rasteriser), on every warming thread at once.
    void Share(std::shared_ptr<WarmupShare> share, WarmupRole role);
    // Frees the GL objects; call with the context current.
    void Release();

private:
    void EnsureResources();
    bool Next(RenderPrograms& programs, unsigned target);
    void DrawScene(RenderPrograms& programs, const WarmupDraw& draw);
    void DrawShadow(RenderPrograms& programs, int kind);

    std::vector<WarmupDraw> _draws;
    WarmupCursor _cursor;
    bool _waited = false;
    bool _keepsPrograms = true;
    std::shared_ptr<const Mesh> _rigid;
    std::shared_ptr<const Mesh> _skinned;
    unsigned _nearMap = 0;
    unsigned _farMap = 0;
    unsigned _shadowFramebuffer = 0;
};

}  // namespace jv
