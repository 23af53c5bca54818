// A small source of random numbers that gives the same numbers everywhere:
// the standard library's distributions differ between libstdc++ (the
// window) and libc++ (the page's WebAssembly build), and practice must draw
// alike on both. SplitMix64 (Steele, Lea and Flood, "Fast splittable
// pseudorandom number generators", OOPSLA 2014).
#pragma once

#include <cstdint>

namespace practice {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // Uniform in 0..count - 1 (count > 0): values below 2^64 mod count are
    // drawn again, so that every remainder is equally likely.
    std::uint64_t Below(std::uint64_t count) {
        const std::uint64_t skip = (0 - count) % count;
        for (;;) {
            const std::uint64_t value = Next();
            if (value >= skip) return value % count;
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace practice
