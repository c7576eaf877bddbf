// A chord sheet under a capo: the capo a sheet states, the sheet rewritten as
// the shapes of another capo and back to the chords it sounds.
#include "import/CapoFolha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/Excecoes.h"
#include "harmony/InterpreteCifras.h"
#include "import/FolhaCifra.h"
#include "support/IdiomaDeTeste.h"

namespace {

const char* const kPortugues = "Portugu\xEAs (Brasil)";

// A song in Bb as a songbook prints it: title, key, then the song.
const std::string kEmSiBemol =
    "Noite de Luar\n"
    "Tom: Bb\n"
    "\n"
    "Bb          Gm\n"
    "Noite de luar, sereno\n"
    "Eb       F7     Bb\n"
    "Vem me buscar, menina\n";

const std::string kEmFormasDeSol =
    "Noite de Luar\n"
    "Tom: G\n"
    "Capo: 3\n"
    "\n"
    "G           Em\n"
    "Noite de luar, sereno\n"
    "C        D7     G\n"
    "Vem me buscar, menina\n";

TEST(CapoFolha, CapoQueAFolhaIndica) {
    IdiomaDeTeste idioma;
    struct Case {
        std::string folha;
        FormatoFolha formato;
        int capo;
    };
    const Case casos[] = {
        {"Song\nCapo: 3\n\nG  C\n", FormatoFolha::Texto, 3},
        {"capo 2\nD  G  A\n", FormatoFolha::Texto, 2},
        {"Capo 2nd fret\nD  G\n", FormatoFolha::Texto, 2},
        {"Capotraste na 5\xAA casa\nC  G\n", FormatoFolha::Texto, 5},
        {"CAPOTRASTE: 1\n", FormatoFolha::Texto, 1},
        {"{title: Song}\n{capo: 4}\n[G]la\n", FormatoFolha::ChordPro, 4},
        // No capo the program plays, or no capo at all.
        {"Capo: 12\nG  C\n", FormatoFolha::Texto, 0},
        {"{capo: two}\n[G]la\n", FormatoFolha::ChordPro, 0},
        {"Capo sem numero\nG  C\n", FormatoFolha::Texto, 0},
        {"My capo is 3 frets up\n", FormatoFolha::Texto, 0},
        {"{capo: 3}\n", FormatoFolha::Texto, 0},
        // Said in words in a ChordPro song, as a pasted sheet left it.
        {"{title: Song}\nCapotraste na 3\xAA casa\n[G]la\n", FormatoFolha::ChordPro, 3},
    };
    for (const auto& c : casos) EXPECT_EQ(capoFolha::capoIndicado(c.folha, c.formato), c.capo) << c.folha;
}

// Down to the shapes and back to the sounding chords: columns kept, the key
// line follows the chords, the capo line is added where the song's opening
// lines end and taken away again.
TEST(CapoFolha, FormasEAcordesQueSoam) {
    for (const char* nome : {"English", kPortugues}) {
        IdiomaDeTeste idioma(nome);
        EXPECT_EQ(capoFolha::comCapo(kEmSiBemol, FormatoFolha::Texto, 3), kEmFormasDeSol) << nome;
        EXPECT_EQ(capoFolha::comCapo(kEmFormasDeSol, FormatoFolha::Texto, 0), kEmSiBemol) << nome;
        EXPECT_EQ(capoFolha::comCapo(kEmSiBemol, FormatoFolha::Texto, 0), kEmSiBemol) << nome;
        EXPECT_EQ(capoFolha::comCapo(kEmFormasDeSol, FormatoFolha::Texto, 3), kEmFormasDeSol) << nome;
    }
}

TEST(CapoFolha, CadaCasoDeCapo) {
    IdiomaDeTeste idioma;
    struct Case {
        std::string folha;
        FormatoFolha formato;
        int capo;
        std::string resultado;
    };
    const Case casos[] = {
        // No opening lines: the capo line comes first; shapes spelled as the key they land in (Db major).
        {"Eb    Ab    Bb7\nla la la\n", FormatoFolha::Texto, 2, "Capo: 2\nDb    Gb    Ab7\nla la la\n"},
        {"E   B7   C#m  A\n", FormatoFolha::Texto, 4, "Capo: 4\nC   G7   Am   F\n"},
        // One spelling for the whole song, never F# beside Db.
        {"B    E    F#   G#m\n", FormatoFolha::Texto, 5, "Capo: 5\nGb   B    Db   Ebm\n"},
        // From one capo to another: the capo's own words stay.
        {"Capotraste na 3\xAA casa\nG    C   D\n", FormatoFolha::Texto, 5,
         "Capotraste na 5\xAA casa\nF    Bb  C\n"},
        // Sounding chords in the key's own spelling; a last line without an ending stays so.
        {"Capo: 1\nC    F    G", FormatoFolha::Texto, 0, "Db   Gb   Ab"},
        {"Capo: 1\nDm   Gm   A7", FormatoFolha::Texto, 0, "Ebm  Abm  Bb7"},
        {"Am  F\nla la\nCapo: 3", FormatoFolha::Texto, 0, "Cm  Ab\nla la"},
        // Slash chords and bracket chords in the lyrics.
        {"D/F#  G\nThe [A]river\n", FormatoFolha::Texto, 2, "Capo: 2\nC/E   F\nThe [G]river\n"},
        // ChordPro: after the opening directives, {key} follows the chords.
        {"{title: Rio}\r\n{key: Bb}\r\n{soc}\r\n[Bb]Rio de [F]luz\r\n{eoc}\r\n", FormatoFolha::ChordPro, 3,
         "{title: Rio}\r\n{key: G}\r\n{capo: 3}\r\n{soc}\r\n[G]Rio de [D]luz\r\n{eoc}\r\n"},
        {"{capo: 3}\n[G]Rio de [D]luz", FormatoFolha::ChordPro, 0, "[Bb]Rio de [F]luz"},
        {"[E]Mar", FormatoFolha::ChordPro, 2, "{capo: 2}\n[D]Mar"},
        {"Capotraste na 3\xAA casa\n[G]Mar", FormatoFolha::ChordPro, 5, "Capotraste na 5\xAA casa\n[F]Mar"},
        // Nothing but words: only the capo line.
        {"la la\n", FormatoFolha::Texto, 2, "Capo: 2\nla la\n"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(capoFolha::comCapo(c.folha, c.formato, c.capo), c.resultado) << c.folha;
    }
}

// Written as ChordPro with a capo and read back: the capo and every chord come back.
TEST(CapoFolha, ChordProComCapoIdaEVolta) {
    for (const char* nome : {"English", kPortugues}) {
        IdiomaDeTeste idioma(nome);
        // The key line as the language's text form writes it.
        std::string sheet = kEmSiBemol;
        if (nome == std::string("English")) sheet.replace(sheet.find("Tom:"), 4, "Key:");
        const std::string formas = capoFolha::comCapo(sheet, FormatoFolha::Texto, 3);
        const std::string cp = folhaCifra::converter(formas, FormatoFolha::Texto, FormatoFolha::ChordPro);
        EXPECT_NE(cp.find("{key: G}\n{capo: 3}\n"), std::string::npos) << cp;
        EXPECT_EQ(capoFolha::capoIndicado(cp, FormatoFolha::ChordPro), 3);
        EXPECT_EQ(folhaCifra::converter(cp, FormatoFolha::ChordPro, FormatoFolha::Texto), formas) << nome;
        // The sounding song from the ChordPro form, as from the text form.
        EXPECT_EQ(capoFolha::comCapo(cp, FormatoFolha::ChordPro, 0),
                  folhaCifra::converter(sheet, FormatoFolha::Texto, FormatoFolha::ChordPro)) << nome;
    }
    // A capo line below the opening lines is a directive too.
    IdiomaDeTeste idioma;
    const std::string texto = "Capo: 2\nD  G\nla la\n";
    const std::string cp = folhaCifra::converter(texto, FormatoFolha::Texto, FormatoFolha::ChordPro);
    EXPECT_EQ(cp, "{capo: 2}\n[D]la [G]la\n");
    EXPECT_EQ(folhaCifra::converter(cp, FormatoFolha::ChordPro, FormatoFolha::Texto), texto);
}

// The sheet of a labelled real-style file: the text after each label.
std::string folhaRotulada(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::string folha;
    for (std::string linha; std::getline(entrada, linha);) {
        const size_t barra = linha.find('|');
        if (barra != std::string::npos) folha += linha.substr(barra + 1) + "\n";
    }
    return folha;
}

// What the chords of a sheet sound, in order: root and bass as pitch classes
// (A# and Bb alike) and the degrees.
std::vector<std::vector<int>> soam(const std::string& folha, FormatoFolha formato) {
    const Especialista& e = *Especialista::getInstancia();
    std::vector<std::vector<int>> sons;
    for (const auto& a : folhaCifra::acordes(folha, formato)) {
        try {
            const CodigoAcorde c = e.interpretarCifra(a);
            const int baixo = static_cast<int>(c & 0x1F);
            sons.push_back({e.getClasseRaiz(c), static_cast<int>(c & 0x07FFFFE0),
                            baixo == 0 ? -1 : e.getClasseNota(static_cast<IndiceNota>(baixo - 1))});
        } catch (const DException&) {
        }
    }
    return sons;
}

// Every real-style sheet, in both forms, under every capo and back: the same lines, the same
// sounding chords, the capo stated while the shapes are shown.
TEST(CapoFolha, FolhasReaisEmFormasEDeVolta) {
    const auto pasta = std::filesystem::path(BRELVIO_TEST_DATA_DIR) / "sheets";
    int folhas = 0;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
        if (e.path().extension() != ".txt") continue;
        const bool portugues = e.path().filename().string().rfind("pt-", 0) == 0;
        IdiomaDeTeste idioma(portugues ? kPortugues : "English");
        const std::string texto = folhaRotulada(e.path());
        // In both forms of the song.
        for (const auto formato : {FormatoFolha::Texto, FormatoFolha::ChordPro}) {
            const std::string folha = folhaCifra::converter(texto, FormatoFolha::Texto, formato);
            const int proprio = capoFolha::capoIndicado(folha, formato);
            const size_t linhas = folhaCifra::dividir(folha).size();
            for (int capo = 0; capo <= 7; ++capo) {
                const std::string formas = capoFolha::comCapo(folha, formato, capo);
                EXPECT_EQ(capoFolha::capoIndicado(formas, formato), capo) << e.path() << " capo " << capo;
                const std::string deVolta = capoFolha::comCapo(formas, formato, proprio);
                EXPECT_EQ(folhaCifra::dividir(deVolta).size(), linhas) << e.path() << " capo " << capo;
                EXPECT_EQ(soam(deVolta, formato), soam(folha, formato)) << e.path() << " capo " << capo << "\n" << formas;
            }
        }
        ++folhas;
    }
    EXPECT_GE(folhas, 40);
}

TEST(CapoFolha, NomeDoTom) {
    IdiomaDeTeste idioma;
    EXPECT_EQ(capoFolha::nomeTom(kEmSiBemol, FormatoFolha::Texto), "Bb");
    EXPECT_EQ(capoFolha::nomeTom("F#m7  D  E\n", FormatoFolha::Texto), "F#m");
    EXPECT_EQ(capoFolha::nomeTom("{key: Eb}\n[Cm]la\n", FormatoFolha::ChordPro), "Eb");
    EXPECT_FALSE(capoFolha::nomeTom("la la\n", FormatoFolha::Texto).has_value());
}

}  // namespace
