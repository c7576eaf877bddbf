/*
 * Runs the command-line chord commands end to end and checks their output. It covers the chord
 * list and its order, a chord's fingerings per instrument, tuning and bass, recognizing and naming
 * chords from pitches, and the exit codes for refused symbols and usage errors. Each check starts
 * a fresh run through rodarCliJson or rodarCli and reads its status, saida and erros. Several
 * tests tie one run to another, such as a chord's index against the length of the "chords" list,
 * or recognize's code fed back to name-code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RodarCli.h"

namespace {

using nlohmann::json;

TEST(CmdAcordes, ListaDeAcordesNaOrdemDaBase) {
    const SaidaCli s = rodarCliJson({"chords"});
    ASSERT_EQ(s.status, 0) << s.erros;
    const auto nomes = s.json()["chords"];
    // More than 400 names guards against an empty or cut-short list.
    ASSERT_GT(nomes.size(), 400u);
    // Naturals before the same letter with an accidental.
    std::vector<std::string> lista = nomes.get<std::vector<std::string>>();
    // A name that is missing gets lista.size(), so it counts as after every name that is present.
    const auto pos = [&](const std::string& n) { return std::find(lista.begin(), lista.end(), n) - lista.begin(); };
    EXPECT_LT(pos("C"), pos("Cm"));
    EXPECT_LT(pos("Cm"), pos("C#"));
    EXPECT_LT(pos("C#"), pos("Db"));
    // Each language has its own wording of the same chords.
    const SaidaCli pt = rodarCliJson({"--language", "Português (Brasil)", "chords"});
    ASSERT_EQ(pt.status, 0) << pt.erros;
    const auto nomesPt = pt.json()["chords"].get<std::vector<std::string>>();
    // The same chord is sought as "C7M" in the Portuguese list and as "Cmaj7" in the English one.
    EXPECT_NE(std::find(nomesPt.begin(), nomesPt.end(), "C7M"), nomesPt.end());
    EXPECT_NE(std::find(lista.begin(), lista.end(), "Cmaj7"), lista.end());
}

TEST(CmdAcordes, NoViolaoAsGuardadasVemPrimeiro) {
    const SaidaCli s = rodarCliJson({"chord", "C"});
    ASSERT_EQ(s.status, 0) << s.erros;
    const json j = s.json();
    EXPECT_EQ(j["name"], "C");
    const auto& dedilhados = j["fingerings"];
    ASSERT_GT(dedilhados.size(), 3u);
    // The open-position shape a teacher shows first, straight from the database.
    EXPECT_EQ(dedilhados[0]["frets"], json({-1, 3, 2, 0, 1, 0}));
    EXPECT_EQ(dedilhados[0]["fingers"], json({6, 3, 2, 0, 1, 0}));
    EXPECT_EQ(dedilhados[0]["name"], "C");
    // No fingering is shown twice: the generator's copy of a stored one (its
    // muted strings carry finger 0, the database's finger 6) is left out.
    const auto tocado = [](const json& d) {
        // Worked case: frets {-1,3,2,0,1,0} with fingers {6,3,2,0,1,0} become the pair (frets,
        // {0,3,2,0,1,0}), which equals a generated copy that already had finger 0 there.
        json dedos = d["fingers"];
        for (size_t s = 0; s < dedos.size(); ++s) {
            if (d["frets"][s] == -1) dedos[s] = 0;
        }
        return json({d["frets"], dedos});
    };
    // Each pair i < k is compared once, and a failure names both positions.
    for (size_t i = 0; i < dedilhados.size(); ++i) {
        for (size_t k = i + 1; k < dedilhados.size(); ++k) {
            EXPECT_NE(tocado(dedilhados[i]), tocado(dedilhados[k])) << i << " and " << k;
        }
    }
    // The index is the chord's place in the list.
    const auto nomes = rodarCliJson({"chords"}).json()["chords"];
    // The index is a zero-based position in the default "chords" list.
    EXPECT_EQ(nomes[j["index"].get<int>()], "C");
}

TEST(CmdAcordes, NoCavaquinhoSoAsGeradasPelaSomaDasCasas) {
    const SaidaCli s = rodarCliJson({"chord", "C", "--instrument", "1"});
    ASSERT_EQ(s.status, 0) << s.erros;
    const auto dedilhados = s.json()["fingerings"];
    // The six with the root on the lowest string and the inversions, each once.
    ASSERT_EQ(dedilhados.size(), rodarCliJson({"generate", "C", "--instrument", "1"}).json()["fingerings"].size());
    ASSERT_GT(dedilhados.size(), 6u);
    int anterior = 0;
    for (const auto& d : dedilhados) {
        int soma = 0;
        // Muted (-1) and open (0) strings add nothing, so {2,0,1,0} sums to 3; each sum must be at
        // least the one before it.
        for (int c : d["frets"]) soma += c > 0 ? c : 0;
        EXPECT_GE(soma, anterior);
        anterior = soma;
    }
    EXPECT_EQ(dedilhados[0]["frets"], json({2, 0, 1, 0}));
}

// Shapes players use, through the chord manager as the window shows them:
// built-in cavaquinho 1, delivered ukulele 2 and D G B D cavaquinho 8.
TEST(CmdAcordes, FormasDoUkuleleEDosCavaquinhos) {
    // The alturas field holds sounding pitches in ascending order, not string order, with doubled
    // notes kept: ukulele F {2,0,1,0} gives 60 65 69 69. The baixo field names the lowest of them;
    // A7's 61 is "C#".
    struct Caso {
        const char* instrumento;
        const char* cifra;
        std::vector<int> casas;
        std::vector<int> alturas;
        const char* baixo;
    };
    const Caso casos[] = {
        {"2", "C", {0, 0, 0, 3}, {60, 64, 67, 72}, "C"},  {"2", "F", {2, 0, 1, 0}, {60, 65, 69, 69}, "C"},
        {"2", "G", {0, 2, 3, 2}, {62, 67, 67, 71}, "D"},  {"2", "Am", {2, 0, 0, 0}, {60, 64, 69, 69}, "C"},
        {"2", "A7", {0, 1, 0, 0}, {61, 64, 67, 69}, "C#"}, {"1", "C", {2, 0, 1, 0}, {52, 55, 60, 64}, "E"},
        {"1", "G", {0, 0, 0, 3}, {50, 55, 59, 67}, "D"},  {"8", "C", {2, 0, 1, 2}, {64, 67, 72, 76}, "E"},
        {"8", "Bb", {3, 3, 3, 3}, {65, 70, 74, 77}, "F"},
    };
    for (const auto& c : casos) {
        const SaidaCli s = rodarCliJson({"chord", c.cifra, "--instrument", c.instrumento});
        ASSERT_EQ(s.status, 0) << s.erros;
        bool achou = false;
        const json dedilhados = s.json()["fingerings"];
        for (const auto& d : dedilhados) {
            // Fingerings with other frets are skipped, and achou records that the listed shape
            // appeared at least once.
            if (d["frets"] != json(c.casas)) continue;
            achou = true;
            EXPECT_EQ(d["pitches"], json(c.alturas)) << c.cifra;
            EXPECT_EQ(d["bass"], c.baixo) << c.cifra;
        }
        EXPECT_TRUE(achou) << c.cifra << " on instrument " << c.instrumento;
    }
}

TEST(CmdAcordes, AcordeInvertidoComOBaixoMaisGraveNoViolao) {
    // The database's own A/C# first, then the generated ones; none sounds the
    // open A below the C#.
    const SaidaCli s = rodarCliJson({"chord", "A/C#"});
    ASSERT_EQ(s.status, 0) << s.erros;
    const auto dedilhados = s.json()["fingerings"];
    ASSERT_FALSE(dedilhados.empty());
    for (const auto& d : dedilhados) {
        EXPECT_EQ(d["bass"], "C#") << d["frets"];
        // On strings 40 45 … this shape puts 49 (C#) on the lowest string but sounds the open 45
        // (A) below it.
        EXPECT_NE(d["frets"], json({9, 0, 7, 9, -1, -1}));
        const auto alturas = d["pitches"].get<std::vector<int>>();
        // Ascending order puts the lowest note first, the one that bass must name.
        EXPECT_TRUE(std::is_sorted(alturas.begin(), alturas.end()));
    }
    // Flats when the chord is written with them.
    EXPECT_EQ(rodarCliJson({"chord", "Bb/D", "--instrument", "2"}).json()["fingerings"][0]["bass"], "D");
    EXPECT_EQ(rodarCliJson({"chord", "Eb", "--instrument", "2"}).json()["fingerings"][0]["bass"], "Eb");
}

TEST(CmdAcordes, AcordeNovoEntraComONomeCanonico) {
    // The typed Gmaj7(#11) comes back under the canonical spelling G7M(#11); the tuning is given
    // as six MIDI pitches.
    const SaidaCli s = rodarCliJson({"chord", "Gmaj7(#11)", "--tuning", "40 45 50 55 59 64"});
    ASSERT_EQ(s.status, 0) << s.erros;
    EXPECT_EQ(s.json()["name"], "G7M(#11)");
    // The index equals the list's length, one past the last existing position, so the chord is not
    // one of the listed ones.
    EXPECT_EQ(s.json()["index"], rodarCliJson({"chords"}).json()["chords"].size());
}

TEST(CmdAcordes, SimboloRecusado) {
    const SaidaCli s = rodarCliJson({"chord", "Cx"});
    EXPECT_EQ(s.status, 1);
    // A refused symbol gives exit 1 and a single-line JSON error on standard output carrying
    // msgErroSintaxe as it stands.
    EXPECT_EQ(s.saida, "{\"error\":\"msgErroSintaxe\"}\n");
}

TEST(CmdAcordes, ReconheceATabelaDeExemplos) {
    struct Caso {
        const char* notas;
        const char* raiz;
        const char* nome;
    };
    // Pitches are per string, with -1 for muted, followed by the root pitch and the expected name.
    // The same pitches read as Am with root 45, and as C(6/13)/A with root 60, where the lower A
    // becomes the slash bass.
    const Caso casos[] = {
        {"-1 48 52 55 60 64", "48", "C"},         {"40 48 52 55 60 64", "48", "C/E"},
        {"-1 45 52 57 60 64", "45", "Am"},        {"-1 45 52 57 60 64", "60", "C(6/13)/A"},
        {"-1 48 52 58 60 64", "48", "C7"},        {"40 52 56 62 67 -1", "52", "E7(#9)"},
    };
    for (const auto& c : casos) {
        const SaidaCli s = rodarCliJson({"recognize", "--pitches", c.notas, "--root", c.raiz});
        ASSERT_EQ(s.status, 0) << c.nome << s.erros;
        EXPECT_EQ(s.json()["name"], c.nome);
        // name-code turns the numeric code from recognize back into a name; getting the same name
        // shows that the code carries the chord.
        const SaidaCli codigo = rodarCliJson({"name-code", std::to_string(s.json()["code"].get<unsigned>())});
        EXPECT_EQ(codigo.json()["name"], c.nome) << "the code is the chord's";
    }
    // Without --root, recognize fails with status 1, whereas name below answers with status 0.
    const SaidaCli semRaiz = rodarCliJson({"recognize", "--pitches", "-1 48 52 55 60 64"});
    EXPECT_EQ(semRaiz.status, 1);
    EXPECT_EQ(semRaiz.saida, "{\"error\":\"RaizNaoEncontradaException\"}\n");
}

TEST(CmdAcordes, NomearUsaAEscritaDaBase) {
    // C E G B: canonical C7M, but the English list writes it Cmaj7.
    EXPECT_EQ(rodarCliJson({"name", "--pitches", "-1 48 52 55 59 64", "--root", "48"}).json()["name"], "Cmaj7");
    EXPECT_EQ(rodarCliJson({"--language", "Português (Brasil)", "name", "--pitches", "-1 48 52 55 59 64", "--root",
                            "48"})
                  .json()["name"],
              "C7M");
    const SaidaCli semRaiz = rodarCliJson({"name", "--pitches", "-1 48 52 55 60 64"});
    EXPECT_EQ(semRaiz.status, 0);
    EXPECT_EQ(semRaiz.saida, "{\"name\":\"\"}\n");
}

TEST(CmdAcordes, ErrosDeUso) {
    // Each case must exit 2 and mention "usage" on standard error. The cases are a missing or
    // extra symbol, an extra word after chords, missing --pitches, a non-numeric pitch or root,
    // and instrument 99.
    const std::vector<std::vector<std::string>> casos = {
        {"chord"},
        {"chord", "C", "D"},
        {"chords", "x"},
        {"recognize", "--root", "48"},
        {"recognize", "--pitches", "1 x 3", "--root", "48"},
        {"name", "--pitches", "1 2", "--root", "abc"},
        {"chord", "C", "--instrument", "99"},
    };
    for (const auto& c : casos) {
        const SaidaCli s = rodarCliJson(c);
        EXPECT_EQ(s.status, 2) << c[0];
        EXPECT_NE(s.erros.find("usage"), std::string::npos) << c[0];
    }
}

TEST(CmdAcordes, TextoDesenhaOsDiagramas) {
    const SaidaCli s = rodarCli({"chord", "Am"});
    ASSERT_EQ(s.status, 0) << s.erros;
    // Text form of the first fingering: over strings 40 45 50 55 59 64, frets -1 0 2 2 1 0 sound
    // 45, 50+2, 55+2, 59+1 and 64.
    EXPECT_NE(s.saida.find("1. Am  frets -1 0 2 2 1 0  fingers 6 0 2 3 1 0  pitches 45 52 57 60 64  bass A\n"),
              std::string::npos)
        << s.saida;
    EXPECT_NE(s.saida.find("==========="), std::string::npos);
}

}  // namespace
