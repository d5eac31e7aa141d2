/*
 * Draws context serials from one atomic counter shared by all threads; the current serial is per
 * thread, 0 until set.
 */
#include "engine/base/ContextSerial.h"

#include <atomic>

namespace jv {
namespace {

std::atomic<std::uint64_t> lastSerial{0};
thread_local std::uint64_t currentSerial = 0;

}  // namespace

std::uint64_t NewContextSerial() {
    return ++lastSerial;
}

void SetCurrentContextSerial(std::uint64_t serial) {
    currentSerial = serial;
}

std::uint64_t CurrentContextSerial() {
    return currentSerial;
}

}  // namespace jv
