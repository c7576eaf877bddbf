/*
 * Checks the texto1252 conversions between Windows-1252 and UTF-8 and its case helpers. Each table
 * row must convert exactly in both directions, and every typed triangle must become "^". Every
 * byte from 1 to 255 must survive a round trip. Input that is malformed or has no Windows-1252
 * byte must give an empty optional. Accented letters must fold case like plain ones.
 */
#include <gtest/gtest.h>

#include "core/base/Texto1252.h"

namespace {

// The same text in both encodings. Both directions are checked against it, so the mapping must be
// one-to-one on these rows.
struct Caso {
    const char* cp1252;
    const char* utf8;
};

const Caso kCasos[] = {
    {"C7(9)", "C7(9)"},
    {"Portugu\xEAs (Brasil)", "Português (Brasil)"},
    {"C\xBA", "Cº"},
    {"C\xB0", "C°"},
    {"C\xF8", "Cø"},
    {"\x80 \x99", "€ ™"},
};

TEST(Texto1252, ConverteNosDoisSentidos) {
    for (const auto& c : kCasos) {
        EXPECT_EQ(texto1252::paraUtf8(c.cp1252), c.utf8) << c.utf8;
        // deUtf8 returns an optional that is compared to a std::string, so a refusal fails this
        // check instead of comparing as empty.
        EXPECT_EQ(texto1252::deUtf8(c.utf8), std::string(c.cp1252)) << c.utf8;
    }
}

// The major-seventh triangle has no Windows-1252 byte; every way of typing
// it arrives as the "^" that chord charts type for it.
TEST(Texto1252, TrianguloDaSetimaMaiorViraCircunflexo) {
    for (const char* utf8 : {"C\xCE\x94" "7", "C\xE2\x88\x86" "7", "C\xE2\x96\xB3" "7"}) {
        EXPECT_EQ(texto1252::deUtf8(utf8), std::string("C^7")) << utf8;
    }
}

TEST(Texto1252, TodoByteVoltaIgual) {
    std::string todos;
    // The loop starts at 1, so the zero byte is not part of the round trip.
    for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
    // For this to pass, paraUtf8 must give each byte some UTF-8 form that deUtf8 maps back to the
    // same byte.
    EXPECT_EQ(texto1252::deUtf8(texto1252::paraUtf8(todos)), todos);
}

TEST(Texto1252, RecusaOQueNaoCabe) {
    EXPECT_FALSE(texto1252::deUtf8("C\xE2\x99\xAF").has_value());  // ♯ is not in Windows-1252
    EXPECT_FALSE(texto1252::deUtf8("\xC3").has_value());            // cut short
    EXPECT_FALSE(texto1252::deUtf8("\xC0\x80").has_value());        // overlong
    EXPECT_FALSE(texto1252::deUtf8("\xFF").has_value());
}

}  // namespace

namespace {

TEST(Texto1252, CaixaDasLetrasAcentuadas) {
    struct Caso {
        const char* a;
        const char* b;
        bool iguais;
    };
    const Caso casos[] = {
        {"Portugu\xEAs (Brasil)", "PORTUGU\xCAS (BRASIL)", true},
        {"C7M", "c7m", true},
        {"\xC7", "\xE7", true},   // Ç ç
        {"\xD7", "\xF7", false},  // × is no letter
        {"Am", "Amm", false},
    };
    // The last row must stay false: a length difference fails even when the shared prefix matches.
    for (const auto& c : casos) EXPECT_EQ(texto1252::iguaisSemCaixa(c.a, c.b), c.iguais) << c.a;
    EXPECT_EQ(texto1252::minusculas("\xC9" "DITION"), "\xE9" "dition");
}

}  // namespace
