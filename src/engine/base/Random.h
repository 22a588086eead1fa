// Random numbers that a seed replays exactly, on any machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace saltmarrow {

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` up to, but not including, `high`; `low` when that range is empty.
    int range(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<std::int64_t>(next() % (std::int64_t{high} - low)));
    }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) * 0x1p-24F; }
    bool chance(float probability) { return between(0, 1) < probability; }
    /// One of `choices`, which must not be empty.
    template <class Choices>
    decltype(auto) pick(Choices& choices) {
        return choices[range(0, static_cast<int>(std::size(choices)))];
    }

    std::uint64_t next() { // SplitMix64
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

private:
    std::uint64_t state;
};

/// The running game's generator.
Random& rng();

} // namespace saltmarrow
