/*
 * One Mersenne Twister, made on first use with a fixed seed, serves every draw; a seed from
 * fixerhasard stops later reseeding from the clock.
 */
#include "platform/hasard.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generateur() {
    static std::mt19937 g(12345);
    return g;
}
bool grainefixee = false;
} // namespace

double aleatoire() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(generateur());
}

void initialiserhasard() {
    if (grainefixee) return;
    auto t = std::chrono::system_clock::now().time_since_epoch();
    // The microsecond count is truncated to unsigned, which keeps its low bits.
    generateur().seed(
        static_cast<unsigned>(std::chrono::duration_cast<std::chrono::microseconds>(t).count()));
}

void fixerhasard(unsigned graine) {
    grainefixee = true;
    generateur().seed(graine);
}
