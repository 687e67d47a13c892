// What libFuzzer calls. FUZZ_TARGET in the environment names the reader to try.

#include "fuzz/fuzz_targets.h"

namespace {

FuzzTargets::Target target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    if (!name || !FuzzTargets::All().contains(name)) {
        fmt::print(stderr, "Set FUZZ_TARGET to the name of a folder in tests/fuzz/inputs.\n");
        std::exit(1);
    }
    target = FuzzTargets::All().at(name);
    FuzzTargets::Prepare();
    std::atexit(FuzzTargets::Finish);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    target(std::string(data, size));
    return 0;
}
