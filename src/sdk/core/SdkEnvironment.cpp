/*
 * Holds the single environment, created with its defaults on first use.
 */
#include "sdk/core/SdkEnvironment.h"

namespace com::quenzar::sdk {

SdkEnvironment& SdkEnvironment::Current() {
    static SdkEnvironment environment;
    return environment;
}

}  // namespace com::quenzar::sdk
