#pragma once
// What the fuzzing harnesses share: the input as text, and a check that stops
// the run with a message when a reader breaks its promise.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The fuzzer's bytes as the program's single-byte text.
inline std::string_view texte(const uint8_t* donnees, size_t taille) {
    return {reinterpret_cast<const char*>(donnees), taille};
}

// A broken promise: libFuzzer keeps the input that caused it.
[[noreturn]] inline void rupture(const char* fichier, int ligne, const char* condition) {
    std::fprintf(stderr, "%s:%d: attendu : %s\n", fichier, ligne, condition);
    std::abort();
}
#define EXIGER(condition)                                                                          \
    do {                                                                                           \
        if (!(condition)) rupture(__FILE__, __LINE__, #condition);                                 \
    } while (0)

// The first line of t (without its CR) and what follows it.
inline std::string_view premiereligne(std::string_view& t) {
    size_t f = t.find('\n');
    std::string_view l = t.substr(0, f);
    t = f == std::string_view::npos ? std::string_view() : t.substr(f + 1);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    return l;
}

inline std::string sansaucunblanc(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}
