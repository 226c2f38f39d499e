/*
 * Builds the named target on the first input and keeps it for the whole process, with failed
 * expectations thrown as exceptions so that they end the run.
 */
#include "fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

/// libFuzzer's entry point. FUZZ_TARGET names the target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const Driftwood::FuzzTarget* const target = [] {
        GTEST_FLAG_SET(throw_on_failure, true);
        const char* name = std::getenv("FUZZ_TARGET");
        return new Driftwood::FuzzTarget{Driftwood::MakeFuzzTarget(name ? name : "")};
    }();
    (*target)({bytes, bytes + size});
    return 0;
}
