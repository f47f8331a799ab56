#pragma once
// Reading aloud: the French a listener understands, made from a text as the
// screens show it. Numbers become words with the decimal comma, units are said
// in full in the singular or plural their number asks for, signs are named,
// point letters are spelled, the item markup is never said, and the blanks and
// line ends of the layout are not read as pauses. Texts are Windows-1252.
#include <string>
#include <string_view>

// The French to say for a text holding the item markup ("*" times, "/" divided
// by, "_" the angle sign, "~" about, "\" the litre, braces and brackets of
// bars...). What the function does not know is left as it is, so that
// nonlus() finds it.
std::string lisible(std::string_view texte);

// The characters of a text made by lisible() that a voice would not say
// (digits, signs, markup): empty when everything will be heard. Each one once,
// in the order met.
std::string nonlus(std::string_view dit);

// A whole number in French words ("quatre-vingt-dix-sept", "dix mille").
std::string nombreenlettres(unsigned long long n);
