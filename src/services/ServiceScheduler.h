#pragma once
// How a local service answers: on the main thread, in a later frame, after a delay of unscaled time.
// Runs through the engine's main-thread queue; a task re-posts itself each frame until it is due.

#include <functional>

namespace jv {
class MainThreadQueue;
}

namespace joyvanta::services {

void AnswerLater(jv::MainThreadQueue& queue, double delaySeconds, std::function<void()> answer);

}  // namespace joyvanta::services
