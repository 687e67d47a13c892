// What libFuzzer calls. FUZZ_TARGET in the environment names the reader to try.

#include "base/random.h"
#include "fuzz/fuzz_targets.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
// Gathers values at and around the limits of 32 and 64 bit integers, one too large for a float,
// and one so small that a double holds it only with reduced precision.
constexpr std::array kEdgeNumbers{"0",
                                  "-1",
                                  "1",
                                  "2",
                                  "3",
                                  "5",
                                  "6",
                                  "16",
                                  "101",
                                  "1000",
                                  "999999",
                                  "100000001",
                                  "100000002",
                                  "2147483647",
                                  "-2147483648",
                                  "9223372036854775807",
                                  "-9223372036854775808",
                                  "1e39",
                                  "1e308",
                                  "-1e308",
                                  "1e-320"};

FuzzTargets::Target target = nullptr;

/// Most changed bytes only break the syntax. A changed number gets to the rules behind it.
bool SwapNumber(std::string& text, RandomStream& chance) {
    // The start may fall at the very end, which finds no digit. The + 1 also leaves something to
    // draw from when the text is empty.
    const size_t digit = text.find_first_of(kDigits, chance.Range(0, int(text.size()) + 1));
    if (digit == text.npos) return false;
    // Widens the digit to its whole number: in "x:-12.5," any of its digits selects "-12.5". At
    // the start of the text npos + 1 wraps to 0.
    const size_t begin = text.find_last_not_of("-.0123456789", digit) + 1;
    const size_t end = std::min(text.find_first_not_of(".0123456789", digit), text.size());
    text.replace(begin, end - begin, kEdgeNumbers[chance.Range(0, int(kEdgeNumbers.size()))]);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    if (!name || !FuzzTargets::All().contains(name)) {
        fmt::print(stderr, "Set FUZZ_TARGET to the name of a folder in tests/fuzz/inputs.\n");
        std::exit(1);
    }
    target = FuzzTargets::All().at(name);
    // Runs once, before the first input, and only after the name is known to be valid.
    FuzzTargets::Prepare();
    std::atexit(FuzzTargets::Finish);
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    RandomStream chance(seed);
    std::string text(data, size);
    // The swap works on a copy and may lengthen it. If it finds no number or outgrows maxSize,
    // libFuzzer's own mutation gets the untouched data.
    if (chance.Value() < 0.7f && SwapNumber(text, chance) && text.size() <= maxSize) {
        return text.copy(data, text.size());
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    target(std::string(data, size));
    return 0;
}
