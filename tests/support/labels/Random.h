#pragma once

#include <random>

namespace labels {

// A value drawn evenly from low to high.
inline double between(std::mt19937& random, double low, double high) {
    return low + (high - low) * (static_cast<double>(random()) / std::mt19937::max());
}

// A whole number from low to high, both included.
inline int wholeBetween(std::mt19937& random, int low, int high) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
}

} // namespace labels
