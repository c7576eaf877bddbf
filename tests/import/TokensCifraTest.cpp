// Tokens, skip words and bracket texts of a chord sheet's line: plain text
// rules that need no language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/TokensCifra.h"

namespace {

using namespace tokensCifra;

// Each Trecho is turned back into text against the same line it was taken from, so the expected
// values below can be written as plain strings.
std::vector<std::string> textos(std::string_view linha, const std::vector<Trecho>& trechos) {
    std::vector<std::string> r;
    for (const auto& t : trechos) r.emplace_back(texto(linha, t));
    return r;
}

// Runs of spaces, tabs and carriage returns split tokens, and "[" and "]" split them too without
// becoming tokens, as "[Am]dark[F]ness" gives Am, dark, F, ness; "|" stays a token of its own.
// Empty lines and lines of separators only give no tokens.
TEST(TokensCifra, SeparadosPorQualquerSequenciaDeSeparadores) {
    struct Case {
        std::string linha;
        std::vector<std::string> tokens;
    };
    const Case casos[] = {
        {"Am   F    Dm  G", {"Am", "F", "Dm", "G"}},
        {"  Hello [Am]dark[F]ness\t\tmy\r", {"Hello", "Am", "dark", "F", "ness", "my"}},
        {"Dm | G7 | C", {"Dm", "|", "G7", "|", "C"}},
        {"[][ ]\t\r", {}},
        {"", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(textos(c.linha, tokens(c.linha)), c.tokens) << c.linha;
}

// Only the first 500 characters are read. 497 spaces plus "C#m" end exactly on character 500, so
// the token is kept; with 498 spaces the "m" falls on 501, and the cut token is dropped whole.
// Brackets follow the same bound: 496 spaces plus "[Am]" fit, 497 push the "]" past it.
TEST(TokensCifra, SoOsPrimeiros500CaracteresEUmTokenCortadoFicaDeFora) {
    EXPECT_EQ(textos(std::string(497, ' ') + "C#m", tokens(std::string(497, ' ') + "C#m")),
              std::vector<std::string>{"C#m"});
    // Its first two characters alone would read as another chord (C#).
    EXPECT_TRUE(tokens(std::string(498, ' ') + "C#m").empty());
    EXPECT_TRUE(tokens(std::string(500, ' ') + "Am").empty());
    EXPECT_TRUE(textosEntreColchetes(std::string(496, ' ') + "[Am]").size() == 1);
    EXPECT_TRUE(textosEntreColchetes(std::string(497, ' ') + "[Am]").empty());
}

// Section labels, repeat counts, separators, digits and non A-Z letters are rejected. Labels must
// match the whole token ("Solos" passes), while a skip word such as the one in "Atone" counts
// anywhere within the first 16 characters: 11 letters plus "intro" end on the 16th and are
// rejected, 16 letters plus "intro" pass.
TEST(TokensCifra, CandidatosAInterpretacao) {
    struct Case {
        const char* token;
        bool candidato;
    };
    const Case casos[] = {
        {"Am", true},
        {"C7(9)/G", true},
        {"Hello", true},
        {"Intro:", false},
        {"INTRO", false},
        {"Refr\xE3o", false},  // Refrão, Windows-1252
        {"2x", false},
        {"(3X)", false},
        {"Tom:", false},
        {"Atone", false},  // anywhere in the token
        {"Repeat", false},
        {"|", false},
        {"--", false},
        {"123", false},
        {"\xC9\xE7", false},  // accented letters are not A-Z
        {"[Chorus]", false},
        {"Pre-Chorus:", false},
        {"N.C.", false},
        {"(x2)", false},
        {"x12", false},
        {"2X", false},
        {"Ponte:", false},
        {"xx", true},    // no count to repeat
        {"Solos", true},  // labels are compared whole
        {"abcdefghijklmnopintro", true},  // the skip word lies past the first 16 characters
        {"abcdefghijkintro", false},      // it ends on the 16th character
    };
    for (const auto& c : casos) EXPECT_EQ(ehCandidato(c.token), c.candidato) << c.token;
}

// A text runs from the most recent "[" to the next "]". Sixteen characters are the most accepted
// (the 17-character one is dropped), and empty brackets give one empty text.
TEST(TokensCifra, TextosEntreColchetes) {
    struct Case {
        std::string linha;
        std::vector<std::string> textos;
    };
    const Case casos[] = {
        {"Amazing [Am]grace, how [F]sweet the sound", {"Am", "F"}},
        {"no brackets here", {}},
        {"] [C", {}},
        {"[A[B]", {"B"}},  // from the most recent "["
        {"[Am]] x", {"Am", "Am]"}},
        {"[1234567890123456] [12345678901234567]", {"1234567890123456"}},
        {"[]", {""}},
    };
    for (const auto& c : casos) EXPECT_EQ(textos(c.linha, textosEntreColchetes(c.linha)), c.textos) << c.linha;
}

// Bar lines, repeat signs, a stray parenthesis, commas and asterisks stuck to a chord are
// stripped, while balanced parentheses that belong to the chord stay; a token made only of such
// signs, as "|:", is kept whole.
TEST(TokensCifra, NucleoSemSinaisColados) {
    struct Case {
        std::string token;
        std::string nucleo;
    };
    const Case casos[] = {
        {"|Am", "Am"},       {"Dm|", "Dm"},         {"C:|", "C"},      {"|:G", "G"},
        {"(Am", "Am"},       {"G)", "G"},           {"G):|", "G"},     {"A|)", "A"},
        {"Am7(9)", "Am7(9)"}, {"(Am7(9))", "Am7(9)"}, {"C7(b9)|", "C7(b9)"}, {"|:", "|:"},
        {"E7,", "E7"},       {"*F*", "F"},
    };
    // The Trecho passed spans the whole token, from 0 to its size.
    for (const auto& c : casos) {
        EXPECT_EQ(texto(c.token, nucleo(c.token, {0, c.token.size()})), c.nucleo) << c.token;
    }
}

}  // namespace
