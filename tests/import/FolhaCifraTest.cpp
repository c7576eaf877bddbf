// A whole sheet: line endings kept, the chords an import offers in order, and
// tabs turned into blanks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/FolhaCifra.h"
#include "support/IdiomaDeTeste.h"

namespace {

const char* const kCancao =
    "Intro: Am F 2x\r\n"
    "\r\n"
    "Am          F\r\n"
    "Amazing grace, how sweet the sound\r\n"
    "That [C]saved a wretch like [G]me\r\n"
    "Dm | G7 | C";

// dividir splits only at "\n" and keeps "\r\n" or "\n" as each line's end. A lone "\r" stays
// inside its line, and a last line without an ending gets "". A final "\n" adds no empty line, and
// an empty sheet gives no lines, so juntar rebuilds every case byte for byte.
TEST(FolhaCifra, LinhasComOsFinsQueTinham) {
    struct Case {
        std::string folha;
        std::vector<LinhaFolha> linhas;
    };
    const Case casos[] = {
        {"a\r\nb\nc", {{"a", "\r\n"}, {"b", "\n"}, {"c", ""}}},
        {"a\n\n", {{"a", "\n"}, {"", "\n"}}},
        {"\r\n", {{"", "\r\n"}}},
        {"a\rb", {{"a\rb", ""}}},
        {"", {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(folhaCifra::dividir(c.folha), c.linhas);
        EXPECT_EQ(folhaCifra::juntar(folhaCifra::dividir(c.folha)), c.folha);
    }
}

// acordes offers every token of a chord line, including labels like "Intro:", repeats like "2x"
// and bar signs, plus the bracket chords inside lyric lines, in sheet order. The plain lyric line
// adds nothing.
TEST(FolhaCifra, AcordesDeTodasAsLinhasComRepeticoes) {
    IdiomaDeTeste idioma;
    const std::vector<std::string> esperados = {"Intro:", "Am", "F", "2x", "Am", "F",  "C",
                                                "G",      "Dm", "|", "G7", "|",  "C"};
    EXPECT_EQ(folhaCifra::acordes(kCancao), esperados);
}

// Going up by one semitone spells with sharps, so Am becomes A#m. The "\r\n" endings survive, and
// so does the missing ending after the last line.
TEST(FolhaCifra, TransposicaoGuardaOsFinsDeLinha) {
    IdiomaDeTeste idioma;
    const std::string acima = folhaCifra::transpor(kCancao, 1, kTransporAcima);
    EXPECT_EQ(acima,
              "Intro: A#m F# 2x\r\n"
              "\r\n"
              "A#m         F#\r\n"
              "Amazing grace, how sweet the sound\r\n"
              "That [C#]saved a wretch like [G#]me\r\n"
              "D#m | G#7 | C#");
    // Where a longer chord had to push the next one, the way back leaves the blanks it made.
    EXPECT_EQ(folhaCifra::transpor(acima, 1, kTransporAbaixo),
              "Intro: Am  F  2x\r\n"
              "\r\n"
              "Am          F\r\n"
              "Amazing grace, how sweet the sound\r\n"
              "That [C]saved a wretch like [G]me\r\n"
              "Dm  | G7  | C");
    // Going down spells with flats, so D becomes Db rather than C#.
    EXPECT_EQ(folhaCifra::transpor("C\nD\n", 1, kTransporAbaixo), "B\nDb\n");
}

// Each tab becomes exactly two blanks wherever it stands, so "\t\t" becomes four and columns are
// not aligned to tab stops.
TEST(FolhaCifra, TabulacoesViramDoisBrancos) {
    EXPECT_EQ(folhaCifra::tabulacoesComoBrancos("Am\tF\t\tG\nla\tla"), "Am  F    G\nla  la");
    EXPECT_EQ(folhaCifra::tabulacoesComoBrancos(""), "");
}

// The format comes from the last extension alone, in any letter case. "song.txt.bak" has none, a
// dot in a directory name does not count, and ".txt" by itself still reads as Texto.
TEST(FolhaCifra, FormatoPeloNomeDoArquivo) {
    struct Case {
        const char* nome;
        std::optional<FormatoFolha> formato;
    };
    const Case casos[] = {
        {"/home/ana/cifras/Asa Branca.txt", FormatoFolha::Texto},
        {"song.TXT", FormatoFolha::Texto},
        {"song.cho", FormatoFolha::ChordPro},
        {"song.ChordPro", FormatoFolha::ChordPro},
        {"song.chopro", FormatoFolha::ChordPro},
        {"song.crd", FormatoFolha::ChordPro},
        {"song.pro", FormatoFolha::ChordPro},
        {"song", std::nullopt},
        {"song.pdf", std::nullopt},
        {"song.txt.bak", std::nullopt},
        {"/home/ana/v1.0/song", std::nullopt},
        {".txt", FormatoFolha::Texto},
    };
    for (const auto& c : casos) EXPECT_EQ(folhaCifra::formatoDoArquivo(c.nome), c.formato) << c.nome;
}

}  // namespace
