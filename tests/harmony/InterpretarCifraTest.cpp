#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/Excecoes.h"
#include "harmony/InterpreteCifras.h"
#include "support/Codigos.h"
#include "support/IdiomaDeTeste.h"

namespace {

const Especialista& esp() { return *Especialista::getInstancia(); }

std::string nomeCanonico(const std::string& cifra) { return esp().getNomeAcorde(esp().interpretarCifra(cifra)); }

struct Exemplo {
    const char* cifra;
    const char* brasileira;
    const char* internacional;
};

const Exemplo kExemplos[] = {
    {"C", "C", "C"},
    {"Cm", "Cm", "Cm"},
    {"C7(9)", "C7(9)", "C7(9)"},
    {"C9", "C(9)", "C7(9)"},
    {"Cadd9", "C(9)", "Cadd9"},
    {"Csus2", "C(9)", "Csus2"},
    {"Csus4", "C4", "Csus4"},
    {"C4", "C4", "C4/7"},
    {"C7sus4", "C4/7", "Csus4/7"},  // without the third: a suspension
    {"C6", "C(6)", "C(13)"},
    {"C6(9)", "C(6/9)", "Cadd9(13)"},  // sixth and ninth, no seventh
    {"Cmaj7", "C7M", "C7M"},
    {"Cadd9(7M)", "C7M(9)", "Cadd9/7M"},
    {"Cm7(b5)", "Cm7(b5)", "Cm7(b5)"},
    {"Chalf-dim", "Cm7(b5)", "Cm7(b5)"},
    {"C\xF8", "Cm7(b5)", "Cm7(b5)"},
    {"Cdim", "C\xBA(b5/6)", "C\xBA(b5/6)"},
    {"Cdim7", "C\xBA(b5/6)", "C\xBA(b5/6)"},
    {"C\xBA", "C\xBA(b5/6)", "C\xBA(b5/6)"},
    {"C\xB0", "C\xBA(b5/6)", "C\xBA(b5/6)"},
    {"Caug", "C(#5)", "C(#5)"},
    {"C7(b13)", "C7(b13)", "C7(b13)"},
    {"Gsus4/A", "G4/A", "Gsus4/A"},
    {"C7.E", "C7/E", "C7/E"},
    {"c#m7", "C#m7", "C#m7"},
    // Edge cases.
    {"CM7", "C7M", "C7M"},
    {"Cmin", "Cm", "Cm"},
    {"C/C", "C/C", "C/C"},
    {"C5", "C", "C"},
    {"C#5", "C#", "C#"},  // root C# without third, not C with an augmented fifth
    {"C5(9)", "C(9)", "Csus2/7(9)"},
    {"C7M(9)", "C7M(9)", "Cadd9/7M"},  // "9" after a seventh adds no second one
    {"Cm7(9)", "Cm7(9)", "Cm7(9)"},  // a minor third is a third: no "sus2"
    {"Cm(add9)", "Cm(9)", "Cmadd9"},
    {"C7|E", "C7/E", "C7/E"},
    {"C7,E", "C7/E", "C7/E"},
    {"C7\\E", "C7/E", "C7/E"},
    {"C7(E", "C7/E", "C7/E"},
    {"C7/", "C7", "C7"},  // a separator with nothing after it is simply skipped
    {"Am/g", "Am/G", "Am/G"},
    {"Db7/Ab", "Db7/Ab", "Db7/Ab"},
    {"Cadd4", "C4", "Cadd4"},
    {"Cm6", "Cm(6)", "Cm(13)"},
    {"C7(#9)", "C7(#9)", "C7(#9)"},
    {"C7(b9/#11)", "C7(b9/#11)", "C7(b9/#11)"},
    {"C7(9/11/13)", "C7(9/11/13)", "C7(9/11/13)"},
    {"C7M(#5)", "C7M(#5)", "C7M(#5)"},
    {"C(b5)", "C(b5)", "C(b5)"},
    {"Comitt5", "C", "C"},
    {"C5-", "C(b5)", "C(b5)"},
    {"C11+", "C(#11)", "C(#11)"},
    {"C(b13)", "C(b13)", "C(b13)"},
    {"C13", "C(13)", "C7(9/13)"},
    {"Caugb5", "C(b5/#5)", "C(b5/#5)"},  // both fifths sound, both are written
};

TEST(InterpretarCifra, ExemplosNasDuasNotacoes) {
    {
        IdiomaDeTeste idioma(kPortugues);
        ASSERT_TRUE(idioma.carregado());
        for (const auto& e : kExemplos) EXPECT_EQ(nomeCanonico(e.cifra), e.brasileira) << e.cifra;
    }
    {
        IdiomaDeTeste idioma("English");
        ASSERT_TRUE(idioma.carregado());
        for (const auto& e : kExemplos) EXPECT_EQ(nomeCanonico(e.cifra), e.internacional) << e.cifra;
    }
}

// The codes themselves, where a name alone would hide a difference.
TEST(InterpretarCifra, Codigos) {
    struct Case {
        const char* cifra;
        CodigoAcorde brasileira;
        CodigoAcorde internacional;
    };
    const Case casos[] = {
        {"C", 0x00900000u, 0x00900000u},
        {"Am/G", codigoDe(13, {2, 6}, 10), codigoDe(13, {2, 6}, 10)},
        {"C4", codigoDe(0, {3, 4, 6}), codigoDe(0, {3, 4, 6, 9})},
        {"Csus4", codigoDe(0, {3, 4, 6}), codigoDe(0, {4, 6})},
        {"C6", codigoDe(0, {3, 6, 8}), codigoDe(0, {3, 6, 19})},
        {"C9", codigoDe(0, {3, 6, 12}), codigoDe(0, {3, 6, 9, 12})},
        {"C7(b13)", codigoDe(0, {3, 6, 9, 18}), codigoDe(0, {3, 9, 18})},
        {"Cdim", codigoDe(0, {2, 5, 8}), codigoDe(0, {2, 5, 8})},
        {"C7M7", codigoDe(0, {3, 6, 9, 10}), codigoDe(0, {3, 6, 9, 10})},  // both sevenths stay
        {"C/C", codigoDe(0, {3, 6}, 0), codigoDe(0, {3, 6}, 0)},
        {"B", codigoDe(16, {3, 6}), codigoDe(16, {3, 6})},
    };
    {
        IdiomaDeTeste idioma(kPortugues);
        for (const auto& c : casos) EXPECT_EQ(esp().interpretarCifra(c.cifra), c.brasileira) << c.cifra;
    }
    {
        IdiomaDeTeste idioma("English");
        for (const auto& c : casos) EXPECT_EQ(esp().interpretarCifra(c.cifra), c.internacional) << c.cifra;
        EXPECT_EQ(esp().getBaixo(esp().interpretarCifra("C/C")), 0);
    }
}

TEST(InterpretarCifra, SimboloIlegivelDaDataFormatComOSimboloInteiro) {
    IdiomaDeTeste idioma("English");
    for (const char* cifra : {"C7 ", "C(E)", "C/E7", "DB7", "Cx", "CM", "C7#13", "Cmaj7 9"}) {
        try {
            esp().interpretarCifra(cifra);
            ADD_FAILURE() << cifra << " was read";
        } catch (const DataFormatException& e) {
            EXPECT_EQ(e.getMessage(), cifra);
        }
    }
}

TEST(InterpretarCifra, RaizInvalidaDaRaizNaoEncontrada) {
    IdiomaDeTeste idioma("English");
    const std::string texto = idioma.idiomas().getTexto("exception", "raizAcorde");
    ASSERT_FALSE(texto.empty());
    struct Case {
        const char* cifra;
        const char* raiz;
    };
    const Case casos[] = {{"", ""}, {"H", "H"}, {"E#", "E#"}, {"Cb7", "Cb"}, {"Fb", "Fb"}, {"7", "7"}, {"#C", "#"}};
    for (const auto& c : casos) {
        try {
            esp().interpretarCifra(c.cifra);
            ADD_FAILURE() << c.cifra << " was read";
        } catch (const RaizNaoEncontradaException& e) {
            EXPECT_EQ(e.getMessage(), texto + c.raiz);
        }
    }
}

TEST(InterpretarCifra, NotacaoSegueOIdiomaACadaChamada) {
    IdiomaDeTeste ingles("English");
    const CodigoAcorde internacional = esp().interpretarCifra("C6");
    {
        IdiomaDeTeste portugues(kPortugues);
        EXPECT_NE(esp().interpretarCifra("C6"), internacional);
        EXPECT_EQ(esp().getNomeAcorde(internacional), "C(13)");
    }
}

TEST(LerNota, IgnoraMaiusculas) {
    IdiomaDeTeste idioma("English");
    struct Case {
        const char* texto;
        IndiceNota nota;
    };
    const Case casos[] = {{"c", 0}, {"C", 0}, {"bb", 15}, {"BB", 15}, {"db", 2}, {"C#", 1}, {"DB", 2}, {"g#", 11}};
    for (const auto& c : casos) EXPECT_EQ(esp().lerNota(c.texto), c.nota) << c.texto;
    for (const char* texto : {"H", "E#", "Cb", "Fb", "", "C#m", "C ", "#"}) {
        EXPECT_THROW(esp().lerNota(texto), RaizNaoEncontradaException) << texto;
    }
}

TEST(UsaBemol, SegundoCaractereB) {
    for (const char* nome : {"C", "B", "C#m", "", "CB", "Cm7b5"}) EXPECT_FALSE(esp().usaBemol(nome)) << nome;
    for (const char* nome : {"Bb", "Eb7", "Ab/C", "bb"}) EXPECT_TRUE(esp().usaBemol(nome)) << nome;
}

TEST(NomeAcorde, BrasileiraDiretamenteDoCodigo) {
    IdiomaDeTeste idioma(kPortugues);
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(0, {3, 6, 18})), "C(b13)");
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(0, {3, 4, 6, 12})), "C4(9)");
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(0, {4, 6, 12})), "C4(9)");
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(13, {2, 4, 6, 9, 12, 15})), "Am4/7(9/11)");
}

TEST(NomeAcorde, DiretamenteDoCodigo) {
    IdiomaDeTeste idioma("English");
    EXPECT_EQ(esp().getNomeAcorde(0), "C");  // a bare root without third or fifth
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(16, {2, 6, 9}, 14)), "Bm7/A#");
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(0, {2, 5})), "Cm(b5)");  // no sixth: not diminished
    // With the fifth kept, the international name leaves the b13 out.
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(0, {3, 6, 18})), "C");
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(0, {3, 18})), "C(b13)");
    // A fourth takes the place where "add9"/"sus2" would name the ninth, so the
    // ninth must then still be listed, or the name would lose it.
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(0, {3, 4, 6, 12})), "Cadd4(add9)");
    EXPECT_EQ(esp().getNomeAcorde(codigoDe(0, {4, 6, 12})), "Csus4(add9)");
    // A code whose root or bass bits name no note is refused, not read past the table.
    EXPECT_THROW(esp().getNomeAcorde(0xFFFFFFFFu), OutOfBoundsException);
    EXPECT_THROW(esp().getNomeAcorde(0x0000001Fu), OutOfBoundsException);
}

}  // namespace

namespace {

// Symbols as musicians of each notation write them: what the chord sounds
// (semitones above the root) and the canonical name, which must read back
// to the same chord.
struct Leitura {
    const char* cifra;
    bool brasileira;
    std::initializer_list<int> semitons;
    const char* nome;
};

const Leitura kLeituras[] = {
    // An accidental between two numbers belongs to the second.
    {"C7#5", false, {4, 8, 10}, "C7(#5)"},
    {"C7#5", true, {4, 8, 10}, "C7(#5)"},
    {"C7#9", false, {4, 7, 10, 15}, "C7(#9)"},
    {"C7+9", true, {4, 7, 10, 15}, "C7(#9)"},
    {"C7#11", false, {4, 7, 10, 18}, "C7(#11)"},
    {"C7#", false, {4, 7, 11}, "C7M"},  // nothing follows: the major seventh
    {"Cm#7", true, {3, 7, 11}, "Cm7M"},
    {"C9b5", false, {4, 6, 10, 14}, "C7(b5/9)"},
    {"C9b5", true, {4, 6, 14}, "C(b5/9)"},
    {"C11#9", false, {4, 7, 10, 15, 17}, "C7(#9/11)"},  // the altered ninth replaces the implied one
    {"C13b9", false, {4, 7, 10, 13, 21}, "C7(b9/13)"},
    {"C13b9", true, {4, 7, 13, 21}, "C(b9/13)"},
    // The diminished seventh is its sixth: no minor seventh on top.
    {"C\xBA" "7", true, {3, 6, 9}, "C\xBA(b5/6)"},
    {"C\xB0" "7", false, {3, 6, 9}, "C\xBA(b5/6)"},
    {"Co7", false, {3, 6, 9}, "C\xBA(b5/6)"},
    {"C\xBA(7)", true, {3, 6, 9, 10}, "C\xBA/7(b5/6)"},  // a seventh added to it stays apart
    // International: sixth and ninth, the bare 11 and 13, no second seventh.
    {"C6/9", false, {4, 7, 14, 21}, "Cadd9(13)"},
    {"Cm69", false, {3, 7, 14, 21}, "Cmadd9(13)"},
    {"C6/9", true, {4, 7, 9, 14}, "C(6/9)"},
    {"C11", false, {4, 7, 10, 14, 17}, "C7(9/11)"},
    {"C13", false, {4, 7, 10, 14, 21}, "C7(9/13)"},
    {"C13", true, {4, 7, 21}, "C(13)"},  // the Brazilian 13 adds its tone alone
    {"Cm11", false, {3, 7, 10, 14, 17}, "Cm7(9/11)"},
    {"Cmaj13", false, {4, 7, 11, 14, 21}, "Cadd9/7M(13)"},
    {"C7add13", false, {4, 7, 10, 21}, "C7(13)"},
    {"C(13)", false, {4, 7, 21}, "C(13)"},  // in parentheses: the tone alone
    {"Cmaj7(9)", false, {4, 7, 11, 14}, "Cadd9/7M"},
    {"Cm(maj7)9", false, {3, 7, 11, 14}, "Cmadd9/7M"},
    {"C7M(9)", true, {4, 7, 11, 14}, "C7M(9)"},
    {"CM9", false, {4, 7, 11, 14}, "Cadd9/7M"},
    {"CmM9", false, {3, 7, 11, 14}, "Cmadd9/7M"},
    {"C7(M9)", false, {4, 7, 10, 15}, "C7(#9)"},  // not at the start: the sharp ninth
    {"CM13", false, {4, 7, 11, 14, 21}, "Cadd9/7M(13)"},
    // Major and minor written out, the major seventh in its many spellings.
    {"Cmaj", true, {4, 7}, "C"},
    {"Cmajor", false, {4, 7}, "C"},
    {"Cminor", false, {3, 7}, "Cm"},
    {"Cmi7", false, {3, 7, 10}, "Cm7"},
    {"Cma7", false, {4, 7, 11}, "C7M"},
    {"CMaj7", true, {4, 7, 11}, "C7M"},
    {"C^", false, {4, 7, 11}, "C7M"},
    {"C^7", true, {4, 7, 11}, "C7M"},
    {"Cmaj9", false, {4, 7, 11, 14}, "Cadd9/7M"},
    {"Cmaj9", true, {4, 7, 11, 14}, "C7M(9)"},
    {"Cma9", false, {4, 7, 11, 14}, "Cadd9/7M"},
    {"Cmaj11", true, {4, 7, 11, 14, 17}, "C7M(9/11)"},
    {"Cmaj9#11", false, {4, 7, 11, 14, 18}, "Cadd9/7M(#11)"},
    // Augmented.
    {"C+", true, {4, 8}, "C(#5)"},
    {"C+", false, {4, 8}, "C(#5)"},
    {"C+7", false, {4, 8, 10}, "C7(#5)"},
    {"C+7", true, {4, 7, 11}, "C7M"},
    {"C+/E", false, {4, 8}, "C(#5)/E"},
    // International minor as "-", where "-5", "-9" and "-13" are not meant.
    {"C-", false, {3, 7}, "Cm"},
    {"C-7b5", false, {3, 6, 10}, "Cm7(b5)"},
    {"C-maj7", false, {3, 7, 11}, "Cm7M"},
    {"C-5", false, {4, 6}, "C(b5)"},
    // Minor with the major seventh.
    {"CmMaj7", true, {3, 7, 11}, "Cm7M"},
    {"Cm(M7)", false, {3, 7, 11}, "Cm7M"},
    {"Cminmaj7", false, {3, 7, 11}, "Cm7M"},
    {"Cm(maj9)", true, {3, 7, 11, 14}, "Cm7M(9)"},
    // Added tones, suspensions, half-diminished, altered.
    {"Cadd2", false, {4, 7, 14}, "Cadd9"},
    {"Cadd11", false, {4, 7, 17}, "C(11)"},
    {"Cadd#11", true, {4, 7, 18}, "C(#11)"},
    {"Cadd13", false, {4, 7, 21}, "C(13)"},
    {"Caddb9", false, {4, 7, 13}, "C(b9)"},
    {"C7sus", false, {5, 7, 10}, "Csus4/7"},
    {"C9sus4", false, {5, 7, 10, 14}, "Csus4/7(9)"},
    {"C13sus4", false, {5, 7, 10, 14, 21}, "Csus4/7(9/13)"},
    {"C7sus2", false, {7, 10, 14}, "Csus2/7(9)"},
    {"Csus24", false, {5, 7, 14}, "Csus4(add9)"},
    {"Csus2sus4", false, {5, 7, 14}, "Csus4(add9)"},
    {"C\xF8" "7", true, {3, 6, 10}, "Cm7(b5)"},
    {"C7alt", false, {4, 6, 8, 10, 13, 15}, "C7(b5/#5/#9/b9)"},
    {"Calt", true, {4, 6, 8, 10, 13, 15}, "C7(b5/#5/#9/b9)"},
};

TEST(InterpretarCifra, ComoOsMusicosEscrevem) {
    for (const bool brasileira : {true, false}) {
        IdiomaDeTeste idioma(brasileira ? kPortugues : "English");
        ASSERT_TRUE(idioma.carregado());
        for (const auto& l : kLeituras) {
            if (l.brasileira != brasileira) continue;
            const CodigoAcorde codigo = esp().interpretarCifra(l.cifra);
            EXPECT_EQ(esp().getSemitons(codigo), std::vector<int>(l.semitons)) << l.cifra;
            EXPECT_EQ(esp().getNomeAcorde(codigo), l.nome) << l.cifra;
            // The same notes: the international "6" in a diminished name is
            // stored as the thirteenth, the same pitch class.
            const CodigoAcorde relido = esp().interpretarCifra(l.nome);
            auto notas = esp().getNotasAcorde(codigo);
            auto notasRelidas = esp().getNotasAcorde(relido);
            std::sort(notas.begin(), notas.end());
            std::sort(notasRelidas.begin(), notasRelidas.end());
            EXPECT_EQ(notasRelidas, notas) << l.cifra << " named " << l.nome;
            EXPECT_EQ(esp().getBaixo(relido), esp().getBaixo(codigo)) << l.cifra;
        }
    }
}

// The notes a symbol means, for the command line: from the root up, each
// pitch class once, flats after a flat root.
TEST(InterpretarCifra, NotasDoAcorde) {
    IdiomaDeTeste idioma("English");
    struct Case {
        const char* cifra;
        std::vector<std::string> notas;
    };
    const Case casos[] = {
        {"C9", {"C", "E", "G", "A#", "D"}},
        {"Bb13", {"Bb", "D", "F", "Ab", "C", "G"}},
        {"Ebm7(b5)", {"Eb", "Gb", "A", "Db"}},
        {"Am7/G", {"A", "C", "E", "G"}},
        {"C\xBA(b5/6)", {"C", "D#", "F#", "A"}},  // the sixth stored twice sounds once
    };
    for (const auto& c : casos) EXPECT_EQ(esp().getNotasAcorde(esp().interpretarCifra(c.cifra)), c.notas) << c.cifra;
}

}  // namespace
