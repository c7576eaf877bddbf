/*
 * Reads the scale file named by the loaded language and turns each <escala> element into an
 * Escala, for lookups by name, index and count. Every public query goes through lerEscalas, which
 * checks that the file exists, loads it into the member scanner and walks its tags with a small
 * state machine; nothing is kept between calls. A fault inside a scale is recorded in
 * problemasLeitura and drops only that scale. The shared instance is built lazily from the current
 * platform and language, and can be swapped out.
 */
#include "scales/BaseEscalas.h"

#include <charconv>
#include <utility>

#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "core/base/ProblemasLeitura.h"

namespace {

constexpr const char* kClasse = "BaseEscalas";
constexpr const char* kEscala = "escala";
constexpr const char* kNome = "nome";
constexpr const char* kFrequencia = "frequencia";
// Offsets from the root in semitones, up or down: further than the whole
// pitch range means nothing.
constexpr int32_t kMaiorOffset = 127;

// Holds the shared instance; it starts empty and getInstancia fills it on first use.
std::unique_ptr<BaseEscalas>& instancia() {
    static std::unique_ptr<BaseEscalas> unica;
    return unica;
}

// Decimal, optionally signed, and within 32 bits.
bool lerOffset(const std::string& texto, int32_t& valor) {
    const char* inicio = texto.data();
    const char* fim = inicio + texto.size();
    // std::from_chars accepts a leading minus but not a plus, so a plus is skipped here; a plus
    // followed by a minus is still refused, so "+-3" does not read as -3.
    if (inicio != fim && *inicio == '+') {
        ++inicio;
        if (inicio != fim && *inicio == '-') return false;
    }
    if (inicio == fim) return false;
    const auto [ptr, erro] = std::from_chars(inicio, fim, valor);
    // Fails on overflow and on any trailing text: "12a" stops at 'a', so ptr differs from fim; a
    // lone "+" is refused above.
    return erro == std::errc() && ptr == fim;
}

}  // namespace

BaseEscalas::BaseEscalas(std::string caminhoArquivo, Plataforma& plataforma)
    : caminho(std::move(caminhoArquivo)), plataforma(plataforma) {}

BaseEscalas* BaseEscalas::getInstancia() {
    auto& unica = instancia();
    // Built from the language in use at the first call; after substituirInstancia(nullptr) the
    // next call builds it again.
    if (!unica) unica = doIdiomaAtual(Plataforma::atual());
    return unica.get();
}

std::unique_ptr<BaseEscalas> BaseEscalas::doIdiomaAtual(Plataforma& plataforma) {
    return std::make_unique<BaseEscalas>(
        plataforma.diretorioPrograma() + GerenciadorIdiomas::getInstancia()->getTexto("escalas", "nome_arquivo"),
        plataforma);
}

void BaseEscalas::substituirInstancia(std::unique_ptr<BaseEscalas> nova) { instancia() = std::move(nova); }

void BaseEscalas::abrir(const char* metodo) {
    if (!plataforma.existeArquivo(caminho)) {
        throw FileNotFoundException(
            GerenciadorIdiomas::getInstancia()->getTexto("exception", "baseEscalasNaoEncontrada") + caminho + "'",
            caminho, kClasse, metodo);
    }
    // A file that cannot be read leaves the scanner empty: no scales, no error.
    scanner.LoadFromFile(caminho, TXMLParser::kCompartilhado);
    scanner.StartScan();
}

std::vector<Escala> BaseEscalas::lerEscalas(const char* metodo) {
    abrir(metodo);
    const std::string& doc = scanner.Document();
    ContadorLinhas linhas(doc);
    auto linha = [&linhas](size_t onde) { return problemasLeitura::linha(linhas.linha(onde)); };
    std::vector<Escala> escalas;
    // The scale being read: its name, offsets and first fault.
    bool dentro = false;
    size_t inicio = 0;
    std::string estado;
    std::string nome;
    int nomes = 0;
    std::vector<int32_t> offsets;
    std::string motivo;
    size_t ondeFalha = 0;
    // Keeps only the first fault of a scale; later ones are ignored until the next <escala> clears
    // motivo.
    auto falha = [&](const char* chave, const std::string& detalhe, size_t onde) {
        if (!motivo.empty()) return;
        motivo = problemasLeitura::motivo(chave, detalhe);
        ondeFalha = onde;
    };
    // Where and which: the line, and the scale's name when it has one.
    auto registrar = [&](size_t onde, const std::string& razao) {
        std::string local = linha(onde);
        if (!nome.empty()) local += " (\"" + nome + "\")";
        problemasLeitura::registrar({caminho, std::move(local), razao});
    };
    while (scanner.Scan()) {
        const std::string& parte = scanner.PartName();
        const size_t onde = scanner.PartStart();
        switch (scanner.PartType()) {
            case ptStartTag:
                // A start tag of <escala> inside an open one is ignored, and estado changes only
                // when empty, so text of tags nested in <nome> or <frequencia> still counts for
                // the outer tag.
                if (!dentro && parte == kEscala) {
                    dentro = true;
                    inicio = onde;
                    estado.clear();
                    nome.clear();
                    nomes = 0;
                    offsets.clear();
                    motivo.clear();
                } else if (dentro && estado.empty() && (parte == kNome || parte == kFrequencia)) {
                    estado = parte;
                }
                break;
            case ptContent:
                if (estado == kNome) {
                    // Counts text parts, so a second <nome> with text marks the scale as repeated;
                    // the last text still becomes the name shown in the report.
                    if (++nomes > 1) falha("motivoRepetido", "<nome>", onde);
                    nome = scanner.PartContent();
                } else if (estado == kFrequencia) {
                    int32_t valor = 0;
                    if (!lerOffset(scanner.PartContent(), valor)) {
                        falha("motivoNumero", kFrequencia, onde);
                    } else if (valor < -kMaiorOffset || valor > kMaiorOffset) {
                        falha("motivoFaixa", kFrequencia, onde);
                    } else {
                        offsets.push_back(valor);
                    }
                }
                break;
            case ptEndTag:
                if (parte == estado) {
                    estado.clear();
                } else if (dentro && parte == kEscala) {
                    dentro = false;
                    // An empty or missing name is reported at the scale's start tag.
                    if (nome.empty()) falha("motivoSemNome", kNome, inicio);
                    // A damaged scale is left out whole, so the names and the
                    // scales they select stay in step.
                    if (motivo.empty()) escalas.emplace_back(nome, offsets);
                    else registrar(ondeFalha, motivo);
                }
                break;
            default:
                break;
        }
    }
    // A scale still open at the end of the document is reported but never added.
    if (dentro) registrar(inicio, problemasLeitura::motivo("motivoAberto", "<" + std::string(kEscala) + ">"));
    return escalas;
}

std::vector<std::string> BaseEscalas::getNomesEscalas() {
    std::vector<std::string> nomes;
    for (const Escala& e : lerEscalas("getNomesEscalas")) nomes.push_back(e.getNome());
    return nomes;
}

std::unique_ptr<Escala> BaseEscalas::getEscala(int posicao) {
    std::vector<Escala> escalas = lerEscalas("getEscala");
    // Out of range, including the count that getIndiceEscala returns for an unknown name, gives
    // nullptr.
    if (posicao < 0 || static_cast<size_t>(posicao) >= escalas.size()) return nullptr;
    return std::make_unique<Escala>(std::move(escalas[static_cast<size_t>(posicao)]));
}

// Counts only usable scales, re-reading the whole file.
int BaseEscalas::getNumeroEscalas() { return static_cast<int>(getNomesEscalas().size()); }

int BaseEscalas::getIndiceEscala(const std::string& nome) {
    const std::vector<std::string> nomes = getNomesEscalas();
    for (size_t i = 0; i < nomes.size(); ++i) {
        if (nomes[i] == nome) return static_cast<int>(i);
    }
    // With three names, an unknown one gives 3, one past the last index.
    return static_cast<int>(nomes.size());
}
