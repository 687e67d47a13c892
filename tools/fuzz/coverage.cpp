// Lets libFuzzer see the paths through code that g++ compiled. g++ can only call a hook in each
// basic block; the hook counts the step from the last block to this one where libFuzzer looks.

namespace {

constexpr size_t kCounters = 1 << 16;

[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] uint8_t counters[kCounters];
thread_local uintptr_t lastBlock = 0;

}  // namespace

extern "C" [[gnu::no_sanitize("address", "undefined"), gnu::no_sanitize_coverage]] void
__wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    ++counters[(block ^ lastBlock) % kCounters];
    lastBlock = block >> 1;
}
