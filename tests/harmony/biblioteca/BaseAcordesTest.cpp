/*
 * Tests the guitar chord database reader. It loads binary fixture files, sorts their records by
 * chord name and groups every fingering under a single name. It also reports missing, unreadable,
 * empty or damaged files through exceptions, platform messages or the read-problems queue. Each
 * test gets a language and a fresh BaseAcordesViolao, and two helpers cast stored positions to
 * string-instrument fingerings and copy the name list. Later tests check that added chords and
 * fingerings keep names and chords aligned after sorting, that random bytes never break the
 * reader, and that AcordeComposto owns copies of its positions.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/base/Excecoes.h"
#include "core/base/ProblemasLeitura.h"
#include "harmony/biblioteca/AcordeComposto.h"
#include "harmony/biblioteca/BaseAcordes.h"
#include "harmony/biblioteca/BaseAcordesViolao.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"
#include "support/IdiomaDeTeste.h"

// The fixtures are written by tests/fixtures/acordes/gerar.py, which spells out
// every record.
namespace {

using Casas = std::vector<int32_t>;

// The fixture directory comes from a build-time macro, and every file name below is appended to
// it.
const std::string kPasta = std::string(BRELVIO_FIXTURES_DIR) + "/acordes/";
// X is the fret of a muted string, and M is the finger value the reader gives that string.
constexpr int X = -1;
constexpr int M = PosicaoHarmonicaInstrumentoCordas::kDedoAbafada;

// Returns fingering i of chord acorde as a string-instrument fingering; the result of the cast is
// dereferenced with no null check, so every stored position must be of that type.
const PosicaoHarmonicaInstrumentoCordas& posicao(const BaseAcordes& base, int acorde, int i) {
    const auto* p = base.getAcordeComposto(acorde)->getPosicoes().getElement(i);
    return *dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(p);
}

// Copies the name list into a vector so that ASSERT_EQ can compare it and print it whole.
std::vector<std::string> nomes(const BaseAcordes& base) { return {base.getNomes().begin(), base.getNomes().end()}; }

class BaseAcordesTest : public ::testing::Test {
protected:
    // idioma is declared before base, so it is constructed first.
    IdiomaDeTeste idioma{"English"};
    BaseAcordesViolao base;
};

TEST_F(BaseAcordesTest, LeCadaRegistroByteAByteEOrdenaPeloNome) {
    base.carregarBase(kPasta + "pequena.dat");

    // Naturals before the same letter with an accidental; "º" (0xBA, negative
    // as a signed byte) before ASCII.
    const std::vector<std::string> esperado = {"A7", "A#", "B", "C", "C\xBA", "Cm", "C#", "Db",
                                               "G7(b9/#9/11/#11/13/b13)(b5)/Bx"};
    // Equal names share one entry: "C" is a single chord at index 3 holding three fingerings, so
    // the file yields nine chords.
    ASSERT_EQ(nomes(base), esperado);
    ASSERT_EQ(base.tamanho(), 9);
    for (int i = 0; i < base.tamanho(); ++i) {
        EXPECT_EQ(base.getAcorde(i)->getNome(), esperado[i]) << i;
        EXPECT_EQ(base.getAcorde(i)->getCodigo(), 0u) << "the manager keeps the codes";
    }

    // acorde indexes the sorted list, posicao indexes the fingerings of that chord in file order,
    // and casas and dedos give six values each, string 0 first.
    struct Caso {
        int acorde, posicao;
        Casas casas, dedos;
    };
    const Caso casos[] = {
        {3, 0, {X, 3, 2, 0, 1, 0}, {M, 3, 2, 0, 1, 0}},     // muted with fret nibble 9
        {3, 1, {X, 3, 5, 5, 5, 3}, {M, 1, 3, 3, 3, 1}},     // same name: next in file order
        {3, 2, {8, 10, 10, 9, 8, 8}, {1, 3, 4, 2, 1, 1}},
        {4, 0, {X, 3, 4, 2, 4, X}, {M, 2, 3, 1, 4, M}},
        {5, 0, {X, 3, 5, 5, 4, 3}, {M, 1, 3, 4, 2, 1}},     // unused fields hold 0xFFFF and mask 0
        {6, 0, {X, 4, 6, 6, 6, 4}, {M, 1, 3, 3, 3, 1}},     // finger bytes with bits 6 and 7 set
        {8, 0, {3, X, 3, 4, 3, 4}, {1, M, 1, 2, 1, 3}},     // a 30-character name
    };
    // Each fingering also carries the name of its chord, which is checked against the sorted name.
    for (const auto& c : casos) {
        const auto& p = posicao(base, c.acorde, c.posicao);
        EXPECT_EQ(p.getCasas(), c.casas) << esperado[c.acorde] << " #" << c.posicao;
        EXPECT_EQ(p.getDedos(), c.dedos) << esperado[c.acorde] << " #" << c.posicao;
        EXPECT_EQ(p.getNome(), esperado[c.acorde]);
    }
    // C collects three records and C# only one.
    EXPECT_EQ(base.getAcordeComposto(3)->getPosicoes().size(), 3);
    EXPECT_EQ(base.getAcordeComposto(6)->getPosicoes().size(), 1);
}

TEST_F(BaseAcordesTest, ArquivoVazioDaListaVaziaEODiz) {
    // Clears problems queued earlier, so retirarNovos returns only those from this load.
    problemasLeitura::esquecer();
    base.carregarBase(kPasta + "vazia.dat");
    EXPECT_EQ(base.tamanho(), 0);
    // An empty file gives no chords and one queued problem whose record field is empty.
    EXPECT_EQ(base.getNomes().tamanho(), 0);
    EXPECT_EQ(problemasLeitura::retirarNovos(),
              (std::vector<ProblemaLeitura>{{kPasta + "vazia.dat", "",
                                             GerenciadorIdiomas::getInstancia()->getTexto("exception", "motivoBaseVazia")}}));
}

TEST_F(BaseAcordesTest, ArquivoAusenteLevantaFileNotFoundComOTextoDoIdioma) {
    const std::string caminho = kPasta + "nao-existe.dat";
    try {
        base.carregarBase(caminho);
        // Reached only if carregarBase returns normally instead of throwing.
        FAIL() << "no error";
    } catch (const FileNotFoundException& e) {
        // The message is the localized text, a space, and the path in single quotes.
        EXPECT_EQ(e.getMessage(),
                  GerenciadorIdiomas::getInstancia()->getTexto("exception", "baseAcordesNaoEncontrada") + " '" +
                      caminho + "'");
        EXPECT_EQ(e.item, caminho);
        // The first trace entry names the class and method that threw.
        ASSERT_FALSE(e.getTrace().empty());
        EXPECT_NE(e.getTrace().front().find("BaseAcordes"), std::string::npos);
        EXPECT_NE(e.getTrace().front().find("carregarBase(string)"), std::string::npos);
    }
    // Makes sure the localized text is not empty, which would let the message check pass
    // trivially.
    EXPECT_FALSE(GerenciadorIdiomas::getInstancia()->getTexto("exception", "baseAcordesNaoEncontrada").empty());
}

// A file that is there but cannot be read.
class PlataformaQueNaoLe : public PlataformaHeadless {
public:
    using PlataformaHeadless::PlataformaHeadless;
    // Throws on every read, so a file that exists on disk still cannot be loaded.
    std::string lerArquivo(const std::string& caminho) const override {
        throw FileNotFoundException("sem leitura", caminho, "PlataformaQueNaoLe", "lerArquivo(string)");
    }
};

TEST_F(BaseAcordesTest, ArquivoIlegivelMostraAMensagemEPedeOFim) {
    PlataformaQueNaoLe plataforma(BRELVIO_APP_DIR);
    // The base is built on the injected platform, so its messages and shutdown request can be
    // inspected.
    BaseAcordesViolao ilegivel(plataforma);
    // The failure does not escape: the base stays empty, shows one Ok message titled with the
    // application name and asks the platform to shut down.
    ilegivel.carregarBase(kPasta + "pequena.dat");

    EXPECT_EQ(ilegivel.tamanho(), 0);
    ASSERT_EQ(plataforma.mensagens().size(), 1u);
    const auto* idiomas = GerenciadorIdiomas::getInstancia();
    EXPECT_EQ(plataforma.mensagens()[0].texto, idiomas->getTexto("baseAcordes", "erroAbrirBaseAcordes"));
    EXPECT_EQ(plataforma.mensagens()[0].titulo, idiomas->getTexto("geral", "nomeAplicacao"));
    EXPECT_EQ(plataforma.mensagens()[0].botoes, BotoesMensagem::Ok);
    EXPECT_TRUE(plataforma.encerramentoPedido());
}

// Reading stops at a damaged record: the chords before it stay, and the user
// is told the file, the record and why, in the loaded language.
TEST_F(BaseAcordesTest, RegistroDefeituosoGuardaOQueVeioAntesENomeiaORegistro) {
    // registro is the 1-based number of the damaged record, and motivo is the key of the expected
    // reason text.
    struct Caso {
        const char* arquivo;
        int registro;
        const char* motivo;
    };
    const Caso casos[] = {
        {"cortada.dat", 2, "motivoCortado"},
        {"cabecalho_cortado.dat", 2, "motivoCortado"},
        {"nome_longo.dat", 2, "motivoRegistro"},
        {"nome_vazio.dat", 1, "motivoRegistro"},
        {"controle_no_nome.dat", 1, "motivoRegistro"},
        {"dedo_invalido.dat", 2, "motivoRegistro"},
        {"casa_sem_dedo.dat", 1, "motivoRegistro"},
        {"dedo_em_corda_solta.dat", 1, "motivoRegistro"},
        {"casa_15.dat", 1, "motivoRegistro"},
    };
    const auto* idiomas = GerenciadorIdiomas::getInstancia();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        problemasLeitura::esquecer();
        const std::string caminho = kPasta + c.arquivo;
        ASSERT_NO_THROW(base.carregarBase(caminho));
        // Every fixture's first record is a whole chord.
        EXPECT_EQ(base.tamanho(), c.registro - 1);
        // A partial read still keeps the name list and the chords the same length.
        EXPECT_EQ(base.getNomes().tamanho(), base.tamanho());
        std::vector<ProblemaLeitura> esperados{
            {caminho, "record " + std::to_string(c.registro), idiomas->getTexto("exception", c.motivo)}};
        // When record 1 is the damaged one, nothing was read, so an empty-base problem follows;
        // nome_vazio.dat, for example, queues two problems.
        if (c.registro == 1) esperados.push_back({caminho, "", idiomas->getTexto("exception", "motivoBaseVazia")});
        EXPECT_EQ(problemasLeitura::retirarNovos(), esperados);
    }
    problemasLeitura::esquecer();
}

TEST_F(BaseAcordesTest, QualquerSequenciaDeBytesLeOuRejeitaSemQuebrar) {
    // A directory named after the process id keeps concurrent test runs from sharing the file.
    const auto pasta = std::filesystem::temp_directory_path() / ("brelvio-acordes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    const std::string caminho = (pasta / "base.dat").string();
    std::ifstream in(kPasta + "pequena.dat", std::ios::binary);
    const std::string valida((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // The fixed seed makes all 200 rounds repeat exactly.
    std::mt19937 gerador(2024);
    int lidas = 0, rejeitadas = 0;
    for (int rodada = 0; rodada < 200; ++rodada) {
        std::string bytes;
        // Even rounds change 1 to 4 bytes (1 + rodada % 4), truncate when rodada is a multiple of
        // 3 and append a byte when it is a multiple of 5; round 0 gets one changed byte, a cut and
        // an appended byte.
        if (rodada % 2 == 0) {
            // A valid file with a few bytes changed, cut or grown.
            bytes = valida;
            for (int k = 0; k < 1 + rodada % 4; ++k) bytes[gerador() % bytes.size()] = static_cast<char>(gerador());
            if (rodada % 3 == 0) bytes.resize(gerador() % bytes.size());
            if (rodada % 5 == 0) bytes += static_cast<char>(gerador());
        } else {
            // Odd rounds write between 0 and 159 random bytes.
            bytes.resize(gerador() % 160);
            for (char& b : bytes) b = static_cast<char>(gerador());
        }
        // trunc rewrites the whole file each round.
        std::ofstream(caminho, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());

        // A new base each round, so chords from earlier rounds cannot remain.
        BaseAcordesViolao qualquer;
        {
            qualquer.carregarBase(caminho);
            // Draining the queue counts the outcome and keeps problems from leaking into the next
            // round.
            if (problemasLeitura::retirarNovos().empty()) ++lidas;
            else ++rejeitadas;
            // Whatever was read must keep names and chords aligned, give every chord at least one
            // fingering, and keep each of the six frets between -1 and kMaiorCasa.
            ASSERT_EQ(qualquer.tamanho(), qualquer.getNomes().tamanho());
            for (int i = 0; i < qualquer.tamanho(); ++i) {
                const auto& lista = qualquer.getAcordeComposto(i)->getPosicoes();
                ASSERT_GE(lista.size(), 1);
                for (int j = 0; j < lista.size(); ++j) {
                    const auto& p = *dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(lista.getElement(j));
                    for (int s = 0; s < 6; ++s) {
                        ASSERT_GE(p.getCasas()[s], -1);
                        ASSERT_LE(p.getCasas()[s], BaseAcordesViolao::kMaiorCasa);
                    }
                }
            }
        }
    }
    problemasLeitura::esquecer();
    std::filesystem::remove_all(pasta);
    // Both counts above zero show that the inputs reached both outcomes.
    EXPECT_GT(lidas, 0);
    EXPECT_GT(rejeitadas, 0);
}

TEST_F(BaseAcordesTest, AdicionarEOrdenarMantemNomesEAcordesAlinhados) {
    base.carregarBase(kPasta + "pequena.dat");
    Acorde digitado(std::string("Bb7"));
    digitado.setCodigo(12345u);
    // The chord keeps its code of 12345 and starts with no fingerings.
    base.adicionar(&digitado);
    EXPECT_EQ(base.getNomes().get(base.tamanho() - 1), "Bb7");
    // Appended at the end, not sorted in.
    auto* novo = base.getAcordeComposto(base.tamanho() - 1);
    EXPECT_EQ(novo->getCodigo(), 12345u);
    EXPECT_EQ(novo->getPosicoes().size(), 0);

    // The muted first string has fret X and finger M.
    PosicaoHarmonicaInstrumentoCordas gerada(Casas{X, 1, 3, 1, 3, 1}, Casas{M, 1, 3, 1, 4, 1});
    base.adicionarPosicaoAcorde(base.tamanho() - 1, &gerada);
    ASSERT_EQ(novo->getPosicoes().size(), 1);
    // The base stores a copy that compares equal to gerada but lives at another address.
    EXPECT_TRUE(novo->getPosicoes().getElement(0)->igual(&gerada));
    EXPECT_NE(novo->getPosicoes().getElement(0), &gerada) << "a copy";

    // After sorting, Bb7 falls between B (index 2) and C (index 4), and each chord keeps its
    // fingerings, so name i and chord i still match.
    base.ordenar();
    const auto lista = nomes(base);
    for (int i = 0; i < base.tamanho(); ++i) EXPECT_EQ(base.getAcorde(i)->getNome(), lista[i]);
    EXPECT_EQ(lista[2], "B");
    EXPECT_EQ(lista[3], "Bb7");
    EXPECT_EQ(base.getAcordeComposto(3)->getPosicoes().size(), 1);
    EXPECT_EQ(base.getAcordeComposto(4)->getPosicoes().size(), 3) << "C keeps its three fingerings";

    // encontrar ignores letter case, so "bB7" finds index 3 and "c\xBA" finds index 5; "Bb" names
    // no chord and gives -1.
    EXPECT_EQ(base.getNomes().encontrar("bB7"), 3);
    EXPECT_EQ(base.getNomes().encontrar("c\xBA"), 5);
    EXPECT_EQ(base.getNomes().encontrar("Bb"), -1);
    // Indices of -1 or tamanho() throw OutOfBoundsException, and a null chord throws
    // IllegalArgumentException.
    EXPECT_THROW(base.getAcorde(base.tamanho()), OutOfBoundsException);
    EXPECT_THROW(base.getAcorde(-1), OutOfBoundsException);
    EXPECT_THROW(base.adicionarPosicaoAcorde(base.tamanho(), &gerada), OutOfBoundsException);
    EXPECT_THROW(base.adicionar(nullptr), IllegalArgumentException);
}

TEST(AcordeComposto, CopiaDonaDasPosicoes) {
    ColecaoPtr<PosicaoHarmonica> lista;
    PosicaoHarmonicaInstrumentoCordas c(Casas{X, 3, 2, 0, 1, 0}, Casas{M, 3, 2, 0, 1, 0});
    PosicaoHarmonicaInstrumentoCordas g(Casas{3, 2, 0, 0, 0, 3}, Casas{2, 1, 0, 0, 0, 3});
    lista.addElement(&c);
    // The constructor copies the list, so adding g afterwards leaves the chord with one fingering.
    AcordeComposto acorde("C", lista);
    lista.addElement(&g);
    EXPECT_EQ(acorde.getNome(), "C");
    EXPECT_EQ(acorde.getCodigo(), 0u);
    ASSERT_EQ(acorde.getPosicoes().size(), 1) << "its own copy of the list";

    acorde.setCodigo(77u);
    // clone yields an AcordeComposto with the same code and its own copy of the fingering.
    std::unique_ptr<Acorde> clone(acorde.clone());
    auto* composto = dynamic_cast<AcordeComposto*>(clone.get());
    ASSERT_NE(composto, nullptr);
    EXPECT_EQ(composto->getCodigo(), 77u);
    ASSERT_EQ(composto->getPosicoes().size(), 1);
    EXPECT_NE(composto->getPosicoes().getElement(0), acorde.getPosicoes().getElement(0));

    AcordeComposto outro("G", lista);
    Acorde& comoAcorde = outro;
    comoAcorde = acorde;  // through the chord interface: the list comes too
    EXPECT_EQ(outro.getNome(), "C");
    EXPECT_EQ(outro.getPosicoes().size(), 1);
    // Assigning a plain Acorde through the same reference replaces the name and clears the
    // fingerings.
    comoAcorde = Acorde(std::string("D"));
    EXPECT_EQ(outro.getNome(), "D");
    EXPECT_EQ(outro.getPosicoes().size(), 0);

    // Equality and order are the chord's.
    EXPECT_TRUE(acorde.igual(composto));
    // outro now holds "D", so "C" sorts before it and the reverse comparison is false.
    EXPECT_TRUE(outro.menorQue(&acorde) == false && acorde.menorQue(&outro));
}

}  // namespace
