// sheet-chords and sheet-transpose: a sheet on standard input, in
// Windows-1252 or UTF-8, line endings kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RodarCli.h"

namespace {

// Checks that the language name is also accepted in UTF-8 and that sheet-chords output does not
// depend on the language.
const char* const kPortuguesUtf8 = "Portugu\xC3\xAAs (Brasil)";

// Windows-1252: "Refrão" and a "º" chord.
const std::string kCancao =
    "Intro: Am F 2x\r\n"
    "Am          F\r\n"
    "Amazing grace, how sweet the sound\r\n"
    "That [C]saved a [C#\xBA]wretch like [G]me\r\n"
    "Refr\xE3o: Dm | G7 | C";

// A wrong status is recorded without stopping the test and prints both outputs. The result is
// still returned, so callers can keep checking it.
SaidaCli rodar(const std::string& entrada, std::vector<std::string> palavras, int statusEsperado = 0) {
    const SaidaCli s = rodarCliComEntrada(entrada, std::move(palavras));
    EXPECT_EQ(s.status, statusEsperado) << s.saida << s.erros;
    return s;
}

TEST(CmdCifra, SheetChordsUmaEntradaPorLinha) {
    // A chord line lists every token, including words like "Intro:" and "2x" and bars. A lyric
    // line lists only its bracketed chords, or none at all. Windows-1252 input comes out as
    // Unicode escapes in JSON.
    const auto esperado = nlohmann::json::parse(R"({"lines": [
        {"kind": "chord", "chords": ["Intro:", "Am", "F", "2x"]},
        {"kind": "chord", "chords": ["Am", "F"]},
        {"kind": "lyric", "chords": []},
        {"kind": "lyric", "chords": ["C", "C#\u00ba", "G"]},
        {"kind": "chord", "chords": ["Refr\u00e3o:", "Dm", "|", "G7", "|", "C"]}]})");
    for (const char* idioma : {"English", kPortuguesUtf8}) {
        EXPECT_EQ(rodar(kCancao, {"--json", "--language", idioma, "sheet-chords"}).json(), esperado) << idioma;
    }
    // Empty input is valid and gives an empty lines array.
    EXPECT_EQ(rodar("", {"--json", "sheet-chords"}).json(), nlohmann::json::parse(R"({"lines": []})"));
    // Text form prints one "kind: chords" line per sheet line.
    EXPECT_EQ(rodar("Am  F\n[G]la la\n", {"sheet-chords"}).saida, "chord: Am F\nlyric: G\n");
}

// The first argument picks the direction: 0 raises (Am to A#m), and 1 lowers (two steps take Am to
// Gm). Steps are applied one press at a time, so a chord that grew on the way leaves its blanks
// behind.
TEST(CmdCifra, SheetTransposeComoOsBotoes) {
    struct Case {
        std::vector<std::string> argumentos;
        std::string resultado;
    };
    const Case casos[] = {
        {{"sheet-transpose", "0"},
         "Intro: A#m F# 2x\r\n"
         "A#m         F#\r\n"
         "Amazing grace, how sweet the sound\r\n"
         "That [C#]saved a [D\xBA]wretch like [G#]me\r\n"
         "Refr\xE3o: D#m | G#7 | C#"},
        {{"sheet-transpose", "1", "--steps", "2"},
         "Intro: Gm  Eb 2x\r\n"
         "Gm          Eb\r\n"
         "Amazing grace, how sweet the sound\r\n"
         "That [Bb]saved a [B\xBA]wretch like [F]me\r\n"
         "Refr\xE3o: Cm  | F7  | Bb"},
        {{"sheet-transpose", "0", "--steps", "0"}, kCancao},
        // Twelve presses bring the chords back, spelled with sharps; where a
        // longer chord pushed the next one, the blanks it made stay.
        {{"sheet-transpose", "0", "--steps", "12"},
         "Intro: Am  F  2x\r\n"
         "Am          F\r\n"
         "Amazing grace, how sweet the sound\r\n"
         "That [C]saved a [C#\xBA]wretch like [G]me\r\n"
         "Refr\xE3o: Dm  | G7  | C"},
    };
    // A failure prints the direction argument of the case.
    for (const auto& c : casos) EXPECT_EQ(rodar(kCancao, c.argumentos).saida, c.resultado) << c.argumentos[1];
    // Twelve presses return flats as sharps: Bb to A#, Eb to D#.
    EXPECT_EQ(rodar("Bb\nEb\n", {"sheet-transpose", "0", "--steps", "12"}).saida, "A#\nD#\n");
}

TEST(CmdCifra, Utf8GuardaOQueOWindows1252NaoTem) {
    // "♪" and the emoji have no Windows-1252 byte; they stay as they came.
    const std::string entrada = "\xE2\x99\xAA Am  F \xF0\x9F\x8E\xB8\n[C\xC2\xBA]Cora\xC3\xA7\xC3\xA3o \xE2\x99\xAA [E]\n";
    // One step down: Am to Abm, F to E, Cº to Bº and E to Eb, with the characters outside
    // Windows-1252 passed through byte for byte.
    EXPECT_EQ(rodar(entrada, {"sheet-transpose", "1", "--utf8"}).saida,
              "\xE2\x99\xAA Abm E \xF0\x9F\x8E\xB8\n[B\xC2\xBA]Cora\xC3\xA7\xC3\xA3o \xE2\x99\xAA [Eb]\n");
    EXPECT_EQ(rodar(entrada, {"--json", "sheet-chords", "--utf8"}).json(),
              nlohmann::json::parse(R"({"lines": [
                  {"kind": "chord", "chords": ["\u266a", "Am", "F", "\ud83c\udfb8"]},
                  {"kind": "lyric", "chords": ["C\u00ba", "E"]}]})"));
}

TEST(CmdCifra, ErrosDeUso) {
    struct Case {
        std::string entrada;
        std::vector<std::string> argumentos;
    };
    // The cases cover a missing or out-of-range direction, --steps of -1 and 1001, an extra word,
    // and Windows-1252 bytes under --utf8. Each must exit 2 with nothing on standard output and a
    // usage line for its subcommand.
    const Case casos[] = {
        {"C", {"sheet-transpose"}},
        {"C", {"sheet-transpose", "2"}},
        {"C", {"sheet-transpose", "0", "--steps", "-1"}},
        {"C", {"sheet-transpose", "0", "--steps", "1001"}},
        {"C", {"sheet-chords", "extra"}},
        {"C\xE3o", {"sheet-chords", "--utf8"}},  // Windows-1252 bytes are no UTF-8
    };
    for (const auto& c : casos) {
        const SaidaCli s = rodar(c.entrada, c.argumentos, 2);
        EXPECT_EQ(s.saida, "");
        EXPECT_NE(s.erros.find("usage: brelvio-cli " + c.argumentos[0]), std::string::npos) << s.erros;
    }
}

TEST(CmdCifra, FormatoEGrafia) {
    struct Case {
        std::string entrada;
        std::vector<std::string> argumentos;
        std::string resultado;
    };
    const Case casos[] = {
        {"Am       F        C      G\n", {"sheet-transpose", "0"}, "A#m      F#       C#     G#\n"},
        {"E    A    B7\nla la la\n", {"sheet-transpose", "0", "--spelling", "key"}, "F    Bb   C7\nla la la\n"},
        {"E    A    B7\n", {"sheet-transpose", "0", "--spelling", "direction"}, "F    A#   C7\n"},
        // A run of presses is spelt for the key it lands in: E a tone up is F#, not F and then Gb;
        // F# an octave on stays F#; Ab a tone down is Gb.
        {"E  A  B7\n", {"sheet-transpose", "0", "--steps", "2", "--spelling", "key"}, "F# B  C#7\n"},
        {"F#   B    C#7  D#m\n", {"sheet-transpose", "0", "--steps", "12", "--spelling", "key"},
         "F#   B    C#7  D#m\n"},
        {"Ab   Db   Eb7\n", {"sheet-transpose", "1", "--steps", "2", "--spelling", "key"}, "Gb   B    Db7\n"},
        // ChordPro found by its directives: "A" and "E" in the words stay words.
        {"{key: E}\n[E]A casa e [A]E\n", {"sheet-transpose", "0", "--spelling", "key"},
         "{key: F}\n[F]A casa e [Bb]E\n"},
        {"[E]A casa e [A]E\n", {"sheet-transpose", "0", "--format", "chordpro"}, "[F]A casa e [A#]E\n"},
        {"{t: X}\n[Am]la [F]la\n", {"sheet-chords"}, "lyric:\nlyric: Am F\n"},
        {"{title: Beira}\n[Am]Na beira do [F]mar\n", {"sheet-convert", "--to", "text"},
         "Beira\n\nAm          F\nNa beira do mar\n"},
        {"Beira\n\nAm          F\nNa beira do mar\n", {"sheet-convert", "--to", "chordpro"},
         "{title: Beira}\n\n[Am]Na beira do [F]mar\n"},
        // Without a title the result still reads as ChordPro, and back.
        {"Am    F\nla la la\n", {"sheet-convert", "--to", "chordpro"}, "{new_song}\n[Am]la la [F]la\n"},
        {"{new_song}\n[Am]la la [F]la\n", {"sheet-convert", "--to", "text"}, "Am    F\nla la la\n"},
    };
    for (const auto& c : casos) EXPECT_EQ(rodar(c.entrada, c.argumentos).saida, c.resultado) << c.entrada;
}

// Unknown format, spelling or target, or a missing --to, must exit 2 with nothing on standard
// output and a message on standard error.
TEST(CmdCifra, OpcoesDeFolhaInvalidas) {
    for (const auto& argumentos : std::vector<std::vector<std::string>>{
             {"sheet-transpose", "0", "--format", "pdf"},
             {"sheet-transpose", "0", "--spelling", "flats"},
             {"sheet-convert", "--to", "html"},
             {"sheet-convert"},
         }) {
        const auto r = rodarCliComEntrada("Am\n", argumentos);
        EXPECT_EQ(r.status, 2) << argumentos.back();
        EXPECT_TRUE(r.saida.empty()) << argumentos.back();
        EXPECT_FALSE(r.erros.empty()) << argumentos.back();
    }
}

}  // namespace
