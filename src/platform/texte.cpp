/*
 * Converts between UTF-8 and the single-byte Windows-1252 text the program holds, and formats,
 * upper-cases and trims that text. zone80 holds the block 0x80..0x9F, where the code page differs
 * from Unicode. cp1252 decodes each UTF-8 sequence to a code point and turns it into a byte with
 * versoctet. utf8 reverses this through the same table, writing at most three bytes per character.
 */
#include "platform/texte.h"

#include <cstdio>

namespace {
// Code points of Windows-1252 bytes 0x80..0x9F; 0 where the code page has none.
constexpr char32_t zone80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char versoctet(char32_t c) {
    // Zero is caught here, so the table's zero entries never match. Any other code point is
    // searched linearly, and position i gives byte 0x80+i.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (zone80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}
} // namespace

std::string cp1252(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    // The lead byte sets the length n and keeps its payload bits. For example, C3 A9 gives n=2 and
    // c=0x03, then (0x03<<6)|0x29 = 0xE9, which becomes byte 0xE9. Continuation bytes are not
    // checked. A stray one in lead position gives '?' and advances a single byte.
    for (size_t i = 0; i < s.size();) {
        auto o = static_cast<unsigned char>(s[i]);
        char32_t c;
        size_t n;
        if (o < 0x80) {
            c = o;
            n = 1;
        } else if ((o & 0xE0) == 0xC0) {
            c = o & 0x1F;
            n = 2;
        } else if ((o & 0xF0) == 0xE0) {
            c = o & 0x0F;
            n = 3;
        } else if ((o & 0xF8) == 0xF0) {
            c = o & 0x07;
            n = 4;
        } else {
            r += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text gives one '?' and ends the conversion.
        if (i + n > s.size()) {
            r += '?';
            break;
        }
        for (size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        r += versoctet(c);
        i += n;
    }
    return r;
}

std::string utf8(std::string_view s) {
    std::string r;
    r.reserve(s.size() + s.size() / 4);
    for (char ch : s) {
        auto o = static_cast<unsigned char>(ch);
        char32_t c = o;
        // Bytes the code page leaves undefined become U+FFFD. Every resulting code point is below
        // 0x10000, so three bytes are enough; byte 0xE9, for example, becomes C3 A9.
        if (o >= 0x80 && o < 0xA0) c = zone80[o - 0x80] ? zone80[o - 0x80] : 0xFFFD;
        if (c < 0x80)
            r += static_cast<char>(c);
        else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

std::string str(long n) {
    std::string r = n >= 0 ? " " : "";
    r += std::to_string(n);
    return r;
}

std::string str(double x) {
    char tampon[64];
    // Negative zero also compares equal here, so it prints " 0" rather than "-0".
    if (x == 0) return " 0";
    // Seven significant digits with trailing zeros dropped: 2.5 gives "2.5" and 1e8 gives "1e+08".
    std::snprintf(tampon, sizeof tampon, "%.7g", x);
    std::string r = x > 0 ? " " : "";
    r += tampon;
    return r;
}

std::string majuscules(std::string_view s) {
    std::string r(s);
    for (char& ch : r) {
        auto o = static_cast<unsigned char>(ch);
        if (o >= 'a' && o <= 'z')
            ch = static_cast<char>(o - 32);
        else if (o >= 0xE0 && o <= 0xFE && o != 0xF7)
            ch = static_cast<char>(o - 32);
        else if (o == 0x9A || o == 0x9C || o == 0x9E)
            ch = static_cast<char>(o - 16);
        else if (o == 0xFF)
            ch = static_cast<char>(0x9F);
    }
    return r;
}

std::string sansblancs(std::string_view s) {
    size_t d = s.find_first_not_of(' ');
    // Empty or all-blank text gives "". Only spaces count as blanks; tabs stay.
    if (d == std::string_view::npos) return {};
    size_t f = s.find_last_not_of(' ');
    return std::string(s.substr(d, f - d + 1));
}
