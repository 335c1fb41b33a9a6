/*
 * Random choices for the soak test, all drawn from one engine, which has no lock.
 */
#pragma once

#include <iterator>
#include <random>

namespace soak {

/// One thread's dice.
struct Chance {
    // Starts from the standard's fixed seed unless given another, so two default ones throw alike.
    std::mt19937 engine;

    /// Both ends included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }
    // Unlike `between`, leaves out `high`.
    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(engine); }
    bool oneIn(int times) { return between(1, times) == 1; }

    // Returns a reference into `choices`, which must not be empty.
    template <class Choices>
    auto& among(Choices& choices) {
        return choices[std::size_t(between(0, int(std::size(choices)) - 1))];
    }
};

} // namespace soak
