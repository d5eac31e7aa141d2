#pragma once
// Which graphics context is current on this thread, as a number that no other context made by this
// process has had. GPU copies kept beside shared data, such as a cached mesh's buffers, are valid only in
// the context that made them, and a driver may give a new context the handle of a destroyed one and its
// objects the same names: the serial tells them apart. The platform layer keeps it up to date.

#include <cstdint>

namespace jv {

// A number for a context being made: never 0, never given twice.
std::uint64_t NewContextSerial();
// Says which context is now current on this thread; 0: none.
void SetCurrentContextSerial(std::uint64_t serial);
std::uint64_t CurrentContextSerial();

}  // namespace jv
