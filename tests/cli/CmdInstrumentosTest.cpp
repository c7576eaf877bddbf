/*
 * Checks the instruments subcommand, which lists the built-in instruments and those read from the
 * instrument file in the program folder. rodarCliEm runs the program with a given folder as its
 * program directory. The real folder gives the full list, while a temporary folder holding only
 * the language files exercises a missing or damaged instrument file. Names and descriptions follow
 * the chosen language and reach JSON as UTF-8. Problems with single instruments go to standard
 * error while the run still succeeds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RodarCli.h"

namespace fs = std::filesystem;

namespace {


TEST(CmdInstrumentos, ListaEmJsonComOsPadraoPrimeiro) {
    const SaidaCli s = rodarCliEm(BRELVIO_APP_DIR, {"--json", "instruments"});
    ASSERT_EQ(s.status, 0) << s.erros;
    EXPECT_EQ(s.erros, "");
    const auto j = nlohmann::json::parse(s.saida);
    // The JSON object holds the single key instruments; the real folder yields nine entries, with
    // the guitar first at index 0.
    ASSERT_EQ(j.size(), 1u);
    const auto& lista = j.at("instruments");
    ASSERT_EQ(lista.size(), 9u);
    const auto violao = nlohmann::json::parse(R"j({"name": "Guitar",
        "description": "Standard six-string guitar (E A D G B E)", "strings": 6, "frets": 12, "span": 3,
        "sound": 25, "tuning": [40, 45, 50, 55, 59, 64]})j");
    EXPECT_EQ(lista[0], violao);
    EXPECT_EQ(lista[1].at("name"), "Cavaquinho");
    EXPECT_EQ(lista[1].at("tuning"), nlohmann::json::parse("[50, 55, 59, 64]"));
    // Every entry has exactly seven keys, and its tuning lists one pitch per string.
    for (const auto& i : lista) {
        EXPECT_EQ(i.size(), 7u) << i.dump();
        EXPECT_EQ(i.at("tuning").size(), i.at("strings").get<size_t>()) << i.dump();
    }
    EXPECT_EQ(lista[4].at("name"), "4-string bass");
    EXPECT_EQ(lista[4].at("tuning"), nlohmann::json::parse("[28, 33, 38, 43]"));
}

TEST(CmdInstrumentos, TextosEmPortuguesSaemEmUtf8) {
    const SaidaCli s = rodarCliEm(BRELVIO_APP_DIR, {"--json", "--language", "Portugu\xC3\xAAs (Brasil)", "instruments"});
    ASSERT_EQ(s.status, 0) << s.erros;
    const auto lista = nlohmann::json::parse(s.saida).at("instruments");
    EXPECT_EQ(lista[0].at("name"), "Viol\xC3\xA3o");
    // The built-in guitar's sound depends on the language: 24 here against 25 in English.
    EXPECT_EQ(lista[0].at("sound"), 24);
    EXPECT_EQ(lista[6].at("name"), "Viol\xC3\xA3o (6\xC2\xAA em R\xC3\xA9)");
}

TEST(CmdInstrumentos, TextoLegivel) {
    const SaidaCli s = rodarCliEm(BRELVIO_APP_DIR, {"instruments"});
    ASSERT_EQ(s.status, 0) << s.erros;
    // Text mode numbers each instrument from 0 and tags the guitar as built-in. Tunings print note
    // name, octave and MIDI number in string order rather than sorted, as the ukulele's G4 before
    // C4 shows.
    EXPECT_NE(s.saida.find("0. Guitar [built-in]\n"), std::string::npos) << s.saida;
    EXPECT_NE(s.saida.find("6 strings, 12 frets, span 3, sound 25"), std::string::npos);
    EXPECT_NE(s.saida.find("tuning: E2(40) A2(45) D3(50) G3(55) B3(59) E4(64)"), std::string::npos);
    EXPECT_NE(s.saida.find("2. Ukulele\n"), std::string::npos);
    EXPECT_NE(s.saida.find("tuning: G4(67) C4(60) E4(64) A4(69)"), std::string::npos);
}

TEST(CmdInstrumentos, ErrosDoArquivoDeInstrumentos) {
    // A program directory with the language files but a broken or missing instrument file.
    const fs::path pasta = fs::path(testing::TempDir()) / "cmd_instrumentos_erros";
    // The folder is cleared first so files left by an earlier run cannot change the result.
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    for (const char* idioma : {"english.idm", "portugues.idm"}) {
        fs::copy_file(fs::path(BRELVIO_APP_DIR) / idioma, pasta / idioma);
    }
    SaidaCli s = rodarCliEm(pasta.string(), {"--json", "instruments"});
    // With no instrument file the command fails with status 1, and the message names
    // instruments.xml.
    EXPECT_EQ(s.status, 1);
    auto j = nlohmann::json::parse(s.saida);
    EXPECT_EQ(j.at("error"), "FileNotFoundException");
    EXPECT_NE(j.at("message").get<std::string>().find("instruments.xml'"), std::string::npos);

    // A damaged instrument is left out; the run goes on and says what and where.
    for (const char* arquivo : {"instruments.xml", "instrumentos.xml"}) {
        std::ofstream(pasta / arquivo, std::ios::binary)
            << "<colecaoInstrumento>\n<instrumento><nome>X</nome><numeroCordas>4</numeroCordas><numeroCasas>12"
               "</numeroCasas><distancia>3</distancia><som>abc</som><afinacao><frequencia>1</frequencia><frequencia>2"
               "</frequencia><frequencia>3</frequencia><frequencia>4</frequencia></afinacao></instrumento>"
               "</colecaoInstrumento>";
    }
    s = rodarCliEm(pasta.string(), {"--json", "instruments"});
    EXPECT_EQ(s.status, 0);
    j = nlohmann::json::parse(s.saida);
    // Only two instruments remain, so the damaged one is dropped, the run exits 0, and standard
    // error names the file path, the line and the field.
    EXPECT_EQ(j.at("instruments").size(), 2u);
    EXPECT_NE(s.erros.find((pasta / "instruments.xml").string() + ", line 2: a value is not a whole number (som)"),
              std::string::npos)
        << s.erros;
    // With the Portuguese language the same report comes in that language.
    s = rodarCliEm(pasta.string(), {"--language", "Portugu\xC3\xAAs (Brasil)", "instruments"});
    EXPECT_EQ(s.status, 0);
    EXPECT_NE(s.erros.find(", linha 2: um valor n\xC3\xA3o \xC3\xA9 um n\xC3\xBAmero inteiro (som)"),
              std::string::npos)
        << s.erros;

    // An extra argument is a usage error, status 2.
    s = rodarCliEm(BRELVIO_APP_DIR, {"instruments", "extra"});
    EXPECT_EQ(s.status, 2);
    fs::remove_all(pasta);
}

}  // namespace
