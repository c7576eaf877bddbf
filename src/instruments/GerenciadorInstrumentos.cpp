/*
 * Keeps the instrument list: the two built-ins made in the constructor, then the instruments the
 * parser reads from the file at caminhoBase, with every list index from kNumeroInstrumentosPadrao
 * up shifted down by that count before it reaches the parser. The single instance lives in a
 * function-local pointer that getInstancia fills on first use and substituirInstancia replaces.
 * Observers sit in a separate static list and are told when the single instance's current
 * instrument changes or a new single instance is installed. Managers made by criar or the
 * constructor change instrument without telling anyone.
 */
#include "instruments/GerenciadorInstrumentos.h"

#include <algorithm>

#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "instruments/XMLInstrumentoParser.h"

namespace {

constexpr const char* kClasse = "GerenciadorInstrumentos";

// A function-local static, so the pointer exists before its first use from any translation unit.
std::unique_ptr<GerenciadorInstrumentos>& instanciaUnica() {
    static std::unique_ptr<GerenciadorInstrumentos> instancia;
    return instancia;
}

// Never destroyed: managers that are single instances withdraw during the
// program's end, in no particular order with this list.
std::vector<ObservadorInstrumento*>& observadores() {
    static auto* lista = new std::vector<ObservadorInstrumento*>();
    return *lista;
}

void avisarObservadores() {
    // The list is copied first, so an observer that registers or withdraws inside instrumentoMudou
    // does not invalidate the loop's iterators.
    const std::vector<ObservadorInstrumento*> avisados = observadores();
    for (ObservadorInstrumento* observador : avisados) observador->instrumentoMudou();
}

std::string caminhoDaBase(Plataforma& plataforma) {
    // The user's own instruments are written into it: an installed program
    // keeps it in the user's data folder, seeded from the delivered one.
    return plataforma.arquivoGravavel(GerenciadorIdiomas::getInstancia()->getTexto("parametros", "baseInstrumentos"),
                                      PastaUsuario::Dados);
}

}  // namespace

GerenciadorInstrumentos::GerenciadorInstrumentos(std::string caminho, Plataforma* plataforma,
                                                 XMLInstrumentoParser* parserDado)
    : caminhoBase(std::move(caminho)), plataformaFixa(plataforma), parser(parserDado) {
    // parserProprio owns the fallback; from here on parser points to a usable parser either way.
    if (parser == nullptr) {
        parserProprio = std::make_unique<XMLInstrumentoParser>(plataforma);
        parser = parserProprio.get();
    }
    const GerenciadorIdiomas* idiomas = GerenciadorIdiomas::getInstancia();
    // The Brazilian guitar sound is the nylon-string one; elsewhere steel strings.
    const int32_t somViolao = idiomas->portuguesBrasil() ? 24 : 25;
    // Pushed in list order: index 0 is this guitar, which setInstrumento also uses as the
    // reference configuration, and index 1 the cavaquinho. kNumeroInstrumentosPadrao must equal
    // the number of push_backs here.
    instrumentosPadrao.push_back(std::make_shared<InstrumentoCordas>(
        idiomas->getTexto("geral", "violaoPadrao"), idiomas->getTexto("geral", "descricaoViolaoPadrao"), 6, 12, 3,
        somViolao, std::vector<int32_t>{40, 45, 50, 55, 59, 64}, true));
    instrumentosPadrao.push_back(std::make_shared<InstrumentoCordas>(
        idiomas->getTexto("geral", "cavaquinhoPadrao"), idiomas->getTexto("geral", "descricaoCavaquinhoPadrao"), 4,
        12, 4, 24, std::vector<int32_t>{50, 55, 59, 64}, false));
}

GerenciadorInstrumentos::~GerenciadorInstrumentos() = default;

GerenciadorInstrumentos* GerenciadorInstrumentos::getInstancia() {
    auto& instancia = instanciaUnica();
    if (!instancia) {
        // No fixed platform is passed, so plataforma() follows Plataforma::atual() at each call,
        // while the path is resolved once, here.
        instancia = std::make_unique<GerenciadorInstrumentos>(caminhoDaBase(Plataforma::atual()), nullptr,
                                                              XMLInstrumentoParser::getInstancia());
    }
    return instancia.get();
}

void GerenciadorInstrumentos::substituirInstancia(std::unique_ptr<GerenciadorInstrumentos> novo) {
    // The previous manager is destroyed by this assignment; observers are told only when a new one
    // was installed, not when it was dropped.
    instanciaUnica() = std::move(novo);
    if (instanciaUnica()) avisarObservadores();
}

void GerenciadorInstrumentos::observar(ObservadorInstrumento* observador) { observadores().push_back(observador); }

void GerenciadorInstrumentos::deixarDeObservar(ObservadorInstrumento* observador) {
    auto& lista = observadores();
    lista.erase(std::remove(lista.begin(), lista.end(), observador), lista.end());
}

std::unique_ptr<GerenciadorInstrumentos> GerenciadorInstrumentos::criar(Plataforma& plataforma) {
    // No parser is passed, so this manager builds and owns its own over the given platform.
    return std::make_unique<GerenciadorInstrumentos>(caminhoDaBase(plataforma), &plataforma);
}

Plataforma& GerenciadorInstrumentos::plataforma() const {
    return plataformaFixa != nullptr ? *plataformaFixa : Plataforma::atual();
}

void GerenciadorInstrumentos::setInstrumento(int indice) {
    if (indice < 0) return;
    std::shared_ptr<InstrumentoCordas> novo;
    if (indice < kNumeroInstrumentosPadrao) {
        novo = instrumentosPadrao[static_cast<size_t>(indice)];
    } else {
        // Read before anything is assigned, so an exception from the parser leaves
        // instrumentoAtual and its name untouched.
        novo = parser->getInstrumento(caminhoBase, indice - kNumeroInstrumentosPadrao);
        // A user instrument tuned and sized like the standard guitar gets the
        // hand-made fingerings of the chord database, whatever its sound.
        if (novo->mesmaConfiguracao(*instrumentosPadrao[0], true)) novo->setUsaBaseAcordes();
    }
    // instrumentoAnterior is not touched here; it changes only through guardarInstrumentoAtual.
    instrumentoAtual = std::move(novo);
    nomeInstrumentoAtual = instrumentoAtual->getName();
    // Only the single instance notifies, so a manager from criar or a test does not make observers
    // rebuild for an instrument they never read.
    if (this == instanciaUnica().get()) avisarObservadores();
}

std::shared_ptr<InstrumentoCordas> GerenciadorInstrumentos::getInstrumento(int indice) {
    if (indice >= 0 && indice < kNumeroInstrumentosPadrao) return instrumentosPadrao[static_cast<size_t>(indice)];
    return parser->getInstrumento(caminhoBase, indice - kNumeroInstrumentosPadrao);
}

std::vector<std::string> GerenciadorInstrumentos::getNomesInstrumentos() {
    // The file is checked through plataforma(), so a manager without a fixed platform checks on
    // whatever platform is current at this call.
    if (!plataforma().existeArquivo(caminhoBase)) {
        throw FileNotFoundException(
            GerenciadorIdiomas::getInstancia()->getTexto("exception", "baseInstrumentosNaoEncontrada") +
                caminhoBase + "'",
            caminhoBase, kClasse, "getNomesInstrumentos");
    }
    std::vector<std::string> nomes;
    for (const auto& i : instrumentosPadrao) nomes.push_back(i->getName());
    // File names come after the built-ins, so position i in this list is the index setInstrumento
    // and getInstrumento take.
    for (auto& n : parser->getNomesInstrumentos(caminhoBase)) nomes.push_back(std::move(n));
    return nomes;
}

bool GerenciadorInstrumentos::existeInstrumento(const InstrumentoCordas* instrumento) {
    if (instrumento == nullptr) return false;
    const std::string nome = instrumento->getName();
    // The whole list is rebuilt on each call, so this throws FileNotFoundException when the
    // instrument file is missing.
    for (const auto& n : getNomesInstrumentos()) {
        if (n == nome) return true;
    }
    return false;
}

void GerenciadorInstrumentos::addInstrumento(const InstrumentoCordas* instrumento) {
    if (instrumento == nullptr) {
        throw IllegalArgumentException("Instrumento \xE9 NULL!", "NULL", kClasse,
                                       "addInstrumento(InstrumentoCordas*)");
    }
    // Goes through getNomesInstrumentos, so adding also fails with FileNotFoundException when the
    // file is missing.
    if (existeInstrumento(instrumento)) {
        throw IllegalArgumentException(
            GerenciadorIdiomas::getInstancia()->getTexto("exception", "instrumentoExistente"),
            "instrumento->getName()", kClasse, "addInstrumento(InstrumentoCordas*)");
    }
    parser->addInstrumento(caminhoBase, instrumento);
}

void GerenciadorInstrumentos::delInstrumento(int indice) {
    if (indice < kNumeroInstrumentosPadrao) return;
    parser->delInstrumento(caminhoBase, indice - kNumeroInstrumentosPadrao);
}

void GerenciadorInstrumentos::editInstrumento(int indice, const InstrumentoCordas* instrumento) {
    if (indice < kNumeroInstrumentosPadrao) return;
    parser->editInstrumento(caminhoBase, indice - kNumeroInstrumentosPadrao, instrumento);
}
