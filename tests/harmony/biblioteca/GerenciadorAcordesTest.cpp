#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Excecoes.h"
#include "harmony/InterpreteCifras.h"
#include "harmony/biblioteca/GerenciadorAcordes.h"
#include "instruments/GeradorInstrumentoCordas.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"
#include "support/IdiomaDeTeste.h"

namespace {

using Casas = std::vector<int32_t>;
constexpr int X = -1;

struct Registro {
    std::string nome;
    Casas casas;  // -1 muted
    Casas dedos;
};

// One database record: unused 16-bit field, name, unused mask, frets in
// nibbles, fingers in 3-bit fields (6 for a muted string).
std::string registro(const Registro& r) {
    std::string bytes(2, '\0');
    bytes += static_cast<char>(r.nome.size());
    bytes += r.nome;
    bytes += '\x3F';
    for (int s = 0; s < 6; s += 2) {
        const int a = r.casas[s] < 0 ? 0 : r.casas[s];
        const int b = r.casas[s + 1] < 0 ? 0 : r.casas[s + 1];
        bytes += static_cast<char>(a | (b << 4));
    }
    for (int s = 0; s < 6; s += 2) {
        const int a = r.casas[s] < 0 ? 6 : r.dedos[s];
        const int b = r.casas[s + 1] < 0 ? 6 : r.dedos[s + 1];
        bytes += static_cast<char>(a | (b << 3));
    }
    return bytes;
}

// A small database: C with two stored fingerings, Am with one, and Cmaj7
// written the way no canonical name writes it.
const Registro kBase[] = {
    {"C", {X, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}},
    {"C", {X, 3, 5, 5, 5, 3}, {0, 1, 2, 3, 4, 1}},
    {"Am", {X, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0}},
    {"Cmaj7", {X, 3, 2, 0, 0, 0}, {0, 3, 2, 0, 0, 0}},
};

Casas casasDe(const PosicaoHarmonica* p) {
    return dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(p)->getCasas();
}

class GerenciadorAcordesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(idioma.carregado());
        caminho = ::testing::TempDir() + "acordes_" + std::to_string(::getpid()) + ".dat";
        std::ofstream arquivo(caminho, std::ios::binary);
        for (const auto& r : kBase) arquivo << registro(r);
        arquivo.close();
        GerenciadorInstrumentos::substituirInstancia(GerenciadorInstrumentos::criar(idioma.plataforma()));
        usarInstrumento(0);
        gerenciador = std::make_unique<GerenciadorAcordes>(caminho);
    }
    void TearDown() override {
        GerenciadorInstrumentos::substituirInstancia(nullptr);
        std::remove(caminho.c_str());
    }
    void usarInstrumento(int indice) { GerenciadorInstrumentos::getInstancia()->setInstrumento(indice); }
    int indiceDe(const std::string& nome) const { return gerenciador->getNomesAcordes().encontrar(nome); }
    std::vector<Casas> percorrerTudo() {
        std::vector<Casas> vistas;
        for (int guarda = 0; guarda < 1000; ++guarda) {
            vistas.push_back(casasDe(gerenciador->getPosicaoAcordeAtual()));
            const int antes = gerenciador->getIndicePosicao();
            gerenciador->proximaPosicao();
            if (gerenciador->getIndicePosicao() == antes) break;
        }
        return vistas;
    }

    IdiomaDeTeste idioma{"English"};
    std::string caminho;
    std::unique_ptr<GerenciadorAcordes> gerenciador;
};

TEST_F(GerenciadorAcordesTest, CarregaOrdenaEGuardaOsCodigos) {
    const auto& nomes = gerenciador->getNomesAcordes();
    ASSERT_EQ(nomes.tamanho(), 3);
    EXPECT_EQ(nomes.get(0), "Am");
    EXPECT_EQ(nomes.get(1), "C");
    EXPECT_EQ(nomes.get(2), "Cmaj7");
    const Especialista* e = Especialista::getInstancia();
    for (int i = 0; i < nomes.tamanho(); ++i) EXPECT_EQ(gerenciador->getCodigo(i), e->interpretarCifra(nomes.get(i)));
    EXPECT_EQ(gerenciador->getIndiceAcorde(), -1);
}

TEST_F(GerenciadorAcordesTest, IndicesForaDaListaSaoRecusados) {
    gerenciador->setAcorde(-1);
    gerenciador->setAcorde(2);
    EXPECT_EQ(gerenciador->getIndiceAcorde(), 2);
    EXPECT_EQ(gerenciador->getIndicePosicao(), 0);
    try {
        gerenciador->setAcorde(3);
        FAIL() << "index 3 of 3 accepted";
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.index, 3);
        EXPECT_EQ(e.getMessage(), idioma.idiomas().getTexto("exception", "indiceInvalido"));
        EXPECT_EQ(e.getTrace().front(), "GerenciadorAcordes::setAcorde(int)");
    }
    EXPECT_THROW(gerenciador->setAcorde(1, 999), OutOfBoundsException);
}

TEST_F(GerenciadorAcordesTest, NoViolaoMostraAsGuardadasPrimeiroDepoisAsGeradasSemRepetir) {
    ASSERT_TRUE(gerenciador->setAcorde("C"));
    const auto vistas = percorrerTudo();
    ASSERT_GT(vistas.size(), 2u);
    // The generator makes the stored fingerings too (its muted strings carry
    // no finger where the database marks them): they are not shown twice.
    EXPECT_EQ(vistas[0], (Casas{X, 3, 2, 0, 1, 0}));
    EXPECT_EQ(vistas[1], (Casas{X, 3, 5, 5, 5, 3}));
    for (size_t i = 0; i < vistas.size(); ++i) {
        for (size_t j = i + 1; j < vistas.size(); ++j) EXPECT_NE(vistas[i], vistas[j]) << i << " and " << j;
    }
    // The generated ones follow in the generator's own order.
    const auto geradas = GeradorInstrumentoCordas::getInstancia()->gerar(gerenciador->getCodigo(indiceDe("C")));
    std::vector<Casas> esperadas;
    for (int i = 0; i < geradas.size(); ++i) {
        const Casas c = casasDe(geradas.getElement(i));
        if (c != vistas[0] && c != vistas[1]) esperadas.push_back(c);
    }
    EXPECT_EQ(std::vector<Casas>(vistas.begin() + 2, vistas.end()), esperadas);

    // At the end of a complete chord, next changes nothing; back at the start, previous neither.
    const int ultima = gerenciador->getIndicePosicao();
    gerenciador->proximaPosicao();
    EXPECT_EQ(gerenciador->getIndicePosicao(), ultima);
    gerenciador->setAcorde(indiceDe("C"), 0);
    gerenciador->posicaoAnterior();
    EXPECT_EQ(gerenciador->getIndicePosicao(), 0);
}

TEST_F(GerenciadorAcordesTest, OutraEscritaDoMesmoAcordeSelecionaOListado) {
    struct Caso {
        const char* digitado;
        const char* listado;
    };
    const Caso casos[] = {
        {"C7M", "Cmaj7"},   // same code, other wording
        {"CMAJ7", "Cmaj7"}, // letter case alone: found by name
        {"am", "Am"},
        {"Amin", "Am"},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(gerenciador->setAcorde(c.digitado)) << c.digitado;
        EXPECT_EQ(gerenciador->getNomeAcordeAtual(), c.listado) << c.digitado;
        EXPECT_EQ(gerenciador->getNomesAcordes().tamanho(), 3) << c.digitado;
    }
}

TEST_F(GerenciadorAcordesTest, AcordeNovoEntraUmaVezComONomeCanonico) {
    ASSERT_TRUE(gerenciador->setAcorde("Dadd9"));
    ASSERT_EQ(gerenciador->getNomesAcordes().tamanho(), 4);
    EXPECT_EQ(gerenciador->getNomesAcordes().get(3), "Dadd9");
    EXPECT_EQ(gerenciador->getIndiceAcorde(), 3);
    EXPECT_NE(gerenciador->getPosicaoAcordeAtual(), nullptr);

    ASSERT_TRUE(gerenciador->setAcorde("D2"));  // the same chord written otherwise
    EXPECT_EQ(gerenciador->getNomesAcordes().tamanho(), 4);
    EXPECT_EQ(gerenciador->getIndiceAcorde(), 3);
}

TEST_F(GerenciadorAcordesTest, SimboloIlegivelNaoMudaNada) {
    ASSERT_TRUE(gerenciador->setAcorde("Am"));
    gerenciador->proximaPosicao();
    const int posicao = gerenciador->getIndicePosicao();
    for (const char* ruim : {"Cx", "H7", "", "C7 "}) {
        EXPECT_FALSE(gerenciador->setAcorde(ruim)) << ruim;
        EXPECT_EQ(gerenciador->getNomeAcordeAtual(), "Am");
        EXPECT_EQ(gerenciador->getIndicePosicao(), posicao);
        EXPECT_EQ(gerenciador->getNomesAcordes().tamanho(), 3);
    }
    EXPECT_FALSE(gerenciador->setAcorde(nullptr));
}

TEST_F(GerenciadorAcordesTest, NoCavaquinhoAsGeradasVemPelaSomaDasCasas) {
    usarInstrumento(1);
    ASSERT_TRUE(gerenciador->setAcorde("C"));
    const auto vistas = percorrerTudo();
    // The cavaquinho's fingerings of C with its inversions, lowest fret sum
    // first: the shape players reach for first leads.
    ASSERT_GT(vistas.size(), 6u);
    int anterior = 0;
    for (const auto& casas : vistas) {
        int soma = 0;
        for (int c : casas) soma += c > 0 ? c : 0;
        EXPECT_GE(soma, anterior);
        anterior = soma;
        EXPECT_EQ(casas.size(), 4u);
    }
    EXPECT_EQ(vistas.front(), (Casas{2, 0, 1, 0}));
    // The stored guitar fingerings are not shown on the cavaquinho.
    EXPECT_EQ(gerenciador->getNomeAcordeAtual(), "C");
}

TEST_F(GerenciadorAcordesTest, SomasIguaisMostramPrimeiroAFormaMaisFacil) {
    // Em on the cavaquinho: 2 0 0 3 and 5 0 0 0 both sum 5; the generator
    // makes the two-finger shape first, the list shows the one-finger shape
    // first.
    usarInstrumento(1);
    const auto geradas = GeradorInstrumentoCordas::getInstancia()->gerar(Especialista::getInstancia()->interpretarCifra("Em"));
    std::vector<Casas> ordemGerada;
    for (int i = 0; i < geradas.size(); ++i) ordemGerada.push_back(casasDe(geradas.getElement(i)));
    ASSERT_TRUE(gerenciador->setAcorde("Em"));
    const auto vistas = percorrerTudo();
    const auto onde = [](const std::vector<Casas>& l, const Casas& c) { return std::find(l.begin(), l.end(), c) - l.begin(); };
    const Casas doisDedos = {2, 0, 0, 3};
    const Casas umDedo = {5, 0, 0, 0};
    ASSERT_LT(onde(ordemGerada, doisDedos), onde(ordemGerada, umDedo)) << "fixture assumption";
    ASSERT_LT(onde(vistas, doisDedos), static_cast<long>(vistas.size()));
    EXPECT_LT(onde(vistas, umDedo), onde(vistas, doisDedos));
}

TEST_F(GerenciadorAcordesTest, NumeroDePosicoesDesdeAPrimeira) {
    EXPECT_EQ(gerenciador->getNumeroPosicoes(), 0) << "nothing selected";
    for (const int instrumento : {0, 1}) {
        usarInstrumento(instrumento);
        ASSERT_TRUE(gerenciador->setAcorde("C"));
        // The whole count at the first fingering, on the guitar too, where the
        // generated ones join the stored ones only on the way.
        const int total = gerenciador->getNumeroPosicoes();
        EXPECT_EQ(gerenciador->getIndicePosicao(), 0);
        EXPECT_EQ(static_cast<int>(percorrerTudo().size()), total) << instrumento;
        EXPECT_EQ(gerenciador->getIndicePosicao(), total - 1);
        EXPECT_EQ(gerenciador->getNumeroPosicoes(), total);
    }
    gerenciador->limparSelecao();
    EXPECT_EQ(gerenciador->getNumeroPosicoes(), 0);
}

TEST_F(GerenciadorAcordesTest, TrocarDeInstrumentoRefazAsPosicoes) {
    gerenciador->setAcorde(indiceDe("C"));
    usarInstrumento(1);
    EXPECT_EQ(casasDe(gerenciador->getPosicaoAcordeAtual()).size(), 4u);
    usarInstrumento(0);
    EXPECT_EQ(casasDe(gerenciador->getPosicaoAcordeAtual()), (Casas{X, 3, 2, 0, 1, 0}));
}

TEST_F(GerenciadorAcordesTest, AcordeSemDedilhadoGanhaUmComTodasAsCordasSoltas) {
    usarInstrumento(1);
    ASSERT_TRUE(gerenciador->setAcorde("C7(b9/#9/11/#11/13)"));
    const auto vistas = percorrerTudo();
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0], (Casas{X, X, X, X}));
}

TEST_F(GerenciadorAcordesTest, EncontrarPosicao) {
    ASSERT_TRUE(gerenciador->setAcorde("C"));
    // A generated fingering is found, and then shown.
    PosicaoHarmonicaInstrumentoCordas gerada({X, 3, 2, 0, 1, 3}, {0, 3, 2, 0, 1, 4});
    PosicaoHarmonicaInstrumentoCordas nenhuma({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    const auto geradas = GeradorInstrumentoCordas::getInstancia()->gerar(gerenciador->getCodigo(indiceDe("C")));
    bool geradaExiste = false;
    for (int i = 0; i < geradas.size(); ++i) geradaExiste = geradaExiste || geradas.getElement(i)->igual(&gerada);
    ASSERT_TRUE(geradaExiste) << "fixture assumption: the generator makes this fingering";

    EXPECT_TRUE(gerenciador->existePosicao(&gerada));
    EXPECT_EQ(gerenciador->getIndicePosicao(), 0) << "existePosicao does not move";
    EXPECT_TRUE(gerenciador->encontrarPosicao(&gerada));
    EXPECT_EQ(casasDe(gerenciador->getPosicaoAcordeAtual()), gerada.getCasas());

    const int mostrada = gerenciador->getIndicePosicao();
    EXPECT_FALSE(gerenciador->encontrarPosicao(&nenhuma));
    EXPECT_EQ(gerenciador->getIndicePosicao(), mostrada);

    try {
        gerenciador->encontrarPosicao(nullptr);
        FAIL();
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.getMessage(), "pos \xE9 NULL");
        EXPECT_EQ(e.argument, "NULL");
    }
}

TEST_F(GerenciadorAcordesTest, AdicionarPosicaoSoNoViolao) {
    gerenciador->setAcorde(indiceDe("Am"));
    PosicaoHarmonicaInstrumentoCordas nova({5, 7, 7, 5, 5, 5}, {1, 3, 4, 1, 1, 1});
    gerenciador->adicionarPosicao(&nova);
    gerenciador->setAcorde(indiceDe("Am"), 1);
    EXPECT_EQ(casasDe(gerenciador->getPosicaoAcordeAtual()), nova.getCasas());
    EXPECT_THROW(gerenciador->adicionarPosicao(nullptr), IllegalArgumentException);
}

TEST_F(GerenciadorAcordesTest, RotulosDoAcordeSelecionado) {
    ASSERT_TRUE(gerenciador->setAcorde("Bb7"));
    EXPECT_TRUE(gerenciador->usaBemolAcordeAtual());
    EXPECT_EQ(gerenciador->getClasseRaizAcordeAtual(), 10);
    ASSERT_TRUE(gerenciador->setAcorde("Am"));
    EXPECT_FALSE(gerenciador->usaBemolAcordeAtual());
    EXPECT_EQ(gerenciador->getClasseRaizAcordeAtual(), 9);
}

TEST_F(GerenciadorAcordesTest, NomearAcordePrefereONomeDaBase) {
    struct Caso {
        std::vector<int> notas;
        int raiz;
        const char* nome;
    };
    const Caso casos[] = {
        {{-1, 48, 52, 55, 60, 64}, 48, "C"},
        {{40, 48, 52, 55, 60, 64}, 48, "C/E"},
        {{-1, 45, 52, 57, 60, 64}, 45, "Am"},
        {{-1, 45, 52, 57, 60, 64}, 60, "C(6/13)/A"},
        {{-1, 48, 52, 58, 60, 64}, 48, "C7"},
        {{40, 52, 56, 62, 67, -1}, 52, "E7(#9)"},
        {{-1, 48, 52, 55, 59, 64}, 48, "Cmaj7"},  // listed: the database's wording
        {{-1, 48, 52, 55, 60, 64}, -1, ""},       // no root: nothing to name
    };
    for (const auto& c : casos) EXPECT_EQ(gerenciador->nomearAcorde(c.notas, c.raiz), c.nome) << c.nome;
}

TEST(GerenciadorAcordesSemBaseTest, ArquivoAusenteAvisaEEncerra) {
    IdiomaDeTeste idioma("English");
    GerenciadorAcordes gerenciador(::testing::TempDir() + "nao-existe.dat");
    ASSERT_EQ(idioma.plataforma().mensagens().size(), 1u);
    EXPECT_EQ(idioma.plataforma().mensagens()[0].texto,
              idioma.idiomas().getTexto("exception", "baseAcordesNaoEncontrada") + " " + ::testing::TempDir() +
                  "nao-existe.dat");
    EXPECT_EQ(idioma.plataforma().mensagens()[0].titulo, "");
    EXPECT_TRUE(idioma.plataforma().encerramentoPedido());
    EXPECT_EQ(gerenciador.getNomesAcordes().tamanho(), 0);
}

TEST(GerenciadorAcordesDadosTest, BaseEntregueCarregaNosDoisIdiomas) {
    for (const char* nome : {"English", kPortugues}) {
        IdiomaDeTeste idioma(nome);
        GerenciadorAcordes gerenciador(GerenciadorAcordes::caminhoDaBase());
        EXPECT_TRUE(idioma.plataforma().mensagens().empty()) << nome;
        EXPECT_GT(gerenciador.getNomesAcordes().tamanho(), 400) << nome;
    }
}

}  // namespace

// A capo at 2 turns a typed D into the C shape: the stored C fingerings come
// first, raised to their real frets, and the generated shapes follow; none
// reaches behind the capo or past the neck.
TEST_F(GerenciadorAcordesTest, ComCapoAsFormasGuardadasSobemAteAsCasasReais) {
    gerenciador->setCapo(2);
    ASSERT_TRUE(gerenciador->setAcorde("D"));
    EXPECT_EQ(gerenciador->getNomeFormaAtual(), "C");
    const auto vistas = percorrerTudo();
    ASSERT_GT(vistas.size(), 2u);
    EXPECT_EQ(vistas[0], (Casas{X, 5, 4, 2, 3, 2}));
    EXPECT_EQ(vistas[1], (Casas{X, 5, 7, 7, 7, 5}));
    for (const Casas& c : vistas) {
        for (const int32_t casa : c) {
            if (casa == X) continue;
            EXPECT_GE(casa, 2);
            EXPECT_LE(casa, 12);
        }
    }
    // A stored D-sounding fingering without the capo is not on this neck;
    // the raised shape is, and clicking it shows it.
    PosicaoHarmonicaInstrumentoCordas semCapo({X, X, 0, 2, 3, 2}, {6, 6, 0, 1, 3, 2});
    EXPECT_FALSE(gerenciador->existePosicao(&semCapo));
    PosicaoHarmonicaInstrumentoCordas forma({X, 5, 7, 7, 7, 5}, {6, 1, 2, 3, 4, 1});
    EXPECT_TRUE(gerenciador->encontrarPosicao(&forma));
    EXPECT_EQ(gerenciador->getIndicePosicao(), 1);
    // Each carries its capo, so a print of it marks where the capo sits.
    const auto* atual = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(gerenciador->getPosicaoAcordeAtual());
    ASSERT_NE(atual, nullptr);
    EXPECT_EQ(atual->getCapo(), 2);

    // Taking the capo off gives the database's own list back, untouched.
    gerenciador->setCapo(0);
    ASSERT_TRUE(gerenciador->setAcorde("C"));
    EXPECT_EQ(gerenciador->getNomeFormaAtual(), "");
    EXPECT_EQ(casasDe(gerenciador->getPosicaoAcordeAtual()), (Casas{X, 3, 2, 0, 1, 0}));
    EXPECT_EQ(dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(gerenciador->getPosicaoAcordeAtual())->getCapo(), 0);
}

// A shape takes the accidentals of the key it lands in: of its two
// spellings, the one whose key needs fewer signs; where both need six (F# or
// Gb, D#m or Ebm) the sounding chord's key decides.
TEST_F(GerenciadorAcordesTest, NomeDaFormaSoletradoPelaTonalidadeEmQueCai) {
    struct Caso {
        const char* soa;
        int capo;
        const char* forma;
    };
    const Caso casos[] = {
        {"Bb", 3, "G"},     {"Bb", 1, "A"},     {"Gm", 1, "F#m"},   {"Eb", 2, "Db"},    {"Eb", 1, "D"},
        {"Ab", 2, "Gb"},    {"Cm", 2, "Bbm"},   {"G", 1, "F#"},     {"Em", 1, "D#m"},   {"Fm", 2, "Ebm"},
        {"C", 1, "B"},      {"Am", 1, "G#m"},   {"Dm", 1, "C#m"},   {"D", 1, "Db"},     {"E", 1, "Eb"},
        {"A", 1, "Ab"},     {"F#m", 2, "Em"},   {"C#m", 4, "Am"},   {"B7", 2, "A7"},    {"Bb/D", 3, "G/B"},
        {"Db", 1, "C"},     {"Gb", 1, "F"},     {"Ab7", 1, "G7"},   {"Bbm7", 3, "Gm7"}, {"C", 0, "C"},
    };
    for (const auto& c : casos) EXPECT_EQ(GerenciadorAcordes::nomeForma(c.soa, c.capo), c.forma) << c.soa << " " << c.capo;

}

// A song's shapes share the accidentals of the key they land in: a song in
// Eb reads Db Bbm Gb Ab under capo 2 (it used to read C# Bbm F# Ab) but
// B G#m E F# under capo 4, where the lone Bb alone would become Gb.
TEST_F(GerenciadorAcordesTest, FormasDeUmaCancaoComOsMesmosAcidentes) {
    struct Caso {
        std::vector<std::string> soam;
        int capo;
        std::vector<std::string> formas;
    };
    const Caso casos[] = {
        {{"Eb", "Cm", "Ab", "Bb"}, 2, {"Db", "Bbm", "Gb", "Ab"}},
        {{"Eb", "Cm", "Ab", "Bb"}, 4, {"B", "G#m", "E", "F#"}},
        {{"D", "G", "A", "Bm", "Em"}, 1, {"Db", "Gb", "Ab", "Bbm", "Ebm"}},
        {{"C", "Am", "F", "G", "Dm", "Em"}, 1, {"B", "G#m", "E", "F#", "C#m", "D#m"}},
        {{"Bb", "Gm", "Eb", "F"}, 1, {"A", "F#m", "D", "E"}},
        {{"Bb", "Gm", "Eb", "F"}, 0, {"Bb", "Gm", "Eb", "F"}},
    };
    for (const auto& c : casos) EXPECT_EQ(GerenciadorAcordes::nomesFormas(c.soam, c.capo), c.formas) << c.soam.front() << c.capo;
    EXPECT_EQ(GerenciadorAcordes::nomeForma("Bb", 4), "Gb");
    EXPECT_THROW(GerenciadorAcordes::nomesFormas({"C", "Intro"}, 2), DException);
}

TEST_F(GerenciadorAcordesTest, ArmaduraDaTonalidadeDoAcorde) {
    struct Caso {
        const char* cifra;
        int sinais;
    };
    const Caso casos[] = {{"C", 0},   {"G", 1},     {"F", -1},  {"Am", 0},   {"Bbm", -5}, {"F#", 6},  {"Gb", -6},
                          {"D#m", 6}, {"Ebm", -6}, {"Bb7", -2}, {"Cm7", -3}, {"C#m", 4},  {"E/G#", 4}};
    for (const auto& c : casos) EXPECT_EQ(GerenciadorAcordes::armadura(c.cifra), c.sinais) << c.cifra;
}

TEST_F(GerenciadorAcordesTest, CapoForaDoBracoERecusado) {
    for (const int capo : {-1, 10}) EXPECT_THROW(gerenciador->setCapo(capo), OutOfBoundsException) << capo;
    EXPECT_EQ(gerenciador->getCapo(), 0);
}

// A chord selected before the capo changes is remade for the new capo.
TEST_F(GerenciadorAcordesTest, MudarOCapoRefazOAcordeSelecionado) {
    usarInstrumento(1);
    ASSERT_TRUE(gerenciador->setAcorde("D"));
    const Casas semCapo = casasDe(gerenciador->getPosicaoAcordeAtual());
    gerenciador->setCapo(2);
    const Casas comCapo = casasDe(gerenciador->getPosicaoAcordeAtual());
    EXPECT_NE(comCapo, semCapo);
    for (const int32_t casa : comCapo) EXPECT_TRUE(casa == X || casa >= 2) << casa;
}

namespace {

// A shape's name as guitar charts write it: the root in its guitar spelling,
// the bass spelt after that root, so that D/F# and A/C# are the listed shapes.
TEST(NomeForma, RaizEBaixoComoOsGuitarristasEscrevem) {
    struct Case {
        const char* idioma;
        const char* cifra;
        int capo;
        const char* forma;
    };
    const Case casos[] = {
        {"English", "Bb", 3, "G"},
        // Db major needs five flats, C# seven sharps.
        {"English", "Eb", 2, "Db"},
        {"English", "B", 5, "F#"},
        {"English", "F", 2, "Eb"},
        {"English", "F/A", 3, "D/F#"},
        {"English", "Bb/D", 1, "A/C#"},
        {"English", "F#/A#", 2, "E/G#"},
        {"English", "E/G#", 2, "D/F#"},
        {"English", "Eb/G", 3, "C/E"},
        {"English", "D/C", 2, "C/Bb"},
        {"English", "Ab/C", 3, "F/A"},
        {"English", "Gm/Bb", 2, "Fm/Ab"},
        {"English", "C#m/B", 2, "Bm/A"},
        {"English", "Db7/F", 1, "C7/E"},
        {"English", "Bb", 0, "Bb"},
        // In the Brazilian notation "7/9" is a ninth, not a bass.
        {kPortugues, "C7/9", 3, "A7/9"},
        {kPortugues, "Bb/D", 1, "A/C#"},
    };
    for (const auto& c : casos) {
        IdiomaDeTeste idioma(c.idioma);
        EXPECT_EQ(GerenciadorAcordes::nomeForma(c.cifra, c.capo), c.forma) << c.cifra << " capo " << c.capo;
    }
}

}  // namespace
