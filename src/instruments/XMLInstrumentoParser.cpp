/*
 * Turns the instrument file into InstrumentoCordas objects and back. interpretar walks the
 * scanner's parts once and tracks where it stands relative to the root, an open instrumento
 * element and any foreign element. Usable instruments become objects, anything else inside or
 * after the root is kept as raw text, and each fault becomes a ProblemaLeitura. The editing
 * methods reread the file with ler, change the instrument list and pass the whole Leitura to
 * gravar. gravar copies a damaged file aside once, then writes gerarDocumento's text with the kept
 * parts. escritaPeloPrograma tells gravar whether the file on disk is already its own output.
 */
#include "instruments/XMLInstrumentoParser.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iterator>
#include <optional>

#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"

namespace {

constexpr const char* kClasse = "XMLInstrumentoParser";

std::string textoExcecao(const char* chave) {
    return GerenciadorIdiomas::getInstancia()->getTexto("exception", chave);
}

// [[noreturn]] lets the index checks below call this as a bare branch; the message carries the
// index.
[[noreturn]] void indiceInvalido(int32_t indice, const char* metodo) {
    throw OutOfBoundsException(textoExcecao("indiceInvalido") + std::to_string(indice) + "'", indice, kClasse,
                               metodo);
}

// Only & and < are replaced. Every other byte, including >, quotes and Windows-1252 letters, is
// copied as is.
std::string escapar(const std::string& texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto) {
        if (c == '&') saida += "&amp;";
        else if (c == '<') saida += "&lt;";
        else saida += c;
    }
    return saida;
}

// Each line gets nivel tabs and a CR LF ending, the file's layout.
void linha(std::string& doc, int nivel, const std::string& conteudo) {
    doc.append(static_cast<size_t>(nivel), '\t');
    doc += conteudo;
    doc += "\r\n";
}

void elemento(std::string& doc, int nivel, const char* nome, const std::string& valor) {
    linha(doc, nivel, std::string("<") + nome + ">" + valor + "</" + nome + ">");
}

}  // namespace

// A null platform is resolved by plataforma() at each call, so the singleton follows whichever
// platform is current.
XMLInstrumentoParser::XMLInstrumentoParser(Plataforma* plataforma) : plataformaFixa(plataforma) {}

XMLInstrumentoParser* XMLInstrumentoParser::getInstancia() {
    static XMLInstrumentoParser instancia;
    return &instancia;
}

Plataforma& XMLInstrumentoParser::plataforma() const {
    return plataformaFixa != nullptr ? *plataformaFixa : Plataforma::atual();
}

// A file that exists but fails to read (DException) raises the same FileNotFoundException with the
// path, so callers handle one error for both cases.
std::string XMLInstrumentoParser::carregar(const std::string& caminho, const char* metodo) {
    auto naoEncontrado = [&] {
        return FileNotFoundException(textoExcecao("baseInstrumentosNaoEncontrada") + caminho + "'", caminho, kClasse,
                                     metodo);
    };
    if (!plataforma().existeArquivo(caminho)) throw naoEncontrado();
    try {
        return plataforma().lerArquivo(caminho);
    } catch (const DException&) {
        throw naoEncontrado();  // there, but unreadable: the same to the user
    }
}

namespace {

// Each name's index is used as a number throughout: 0 name, 1 description, 2 to 5 the numeric
// fields, and 6 afinacao, whose text goes into frequencias rather than valores.
const char* const kCampos[] = {"nome", "descricao", "numeroCordas", "numeroCasas", "distancia", "som", "afinacao"};
constexpr size_t kNumeroCampos = std::size(kCampos);

int indiceCampo(const std::string& nome) {
    for (size_t i = 0; i < kNumeroCampos; ++i) {
        if (nome == kCampos[i]) return static_cast<int>(i);
    }
    return -1;
}

bool textoBranco(const std::string& texto) {
    return texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Decimal, optionally signed, within 32 bits.
std::optional<int32_t> inteiro(const std::string& texto) {
    const char* inicio = texto.data();
    const char* fim = texto.data() + texto.size();
    // from_chars accepts no leading '+', so one '+' is skipped first, but not before '-', which
    // keeps "+-5" failing. Empty text, spaces, trailing characters and values past 32 bits all
    // give nullopt: "+12" gives 12, while " 12" gives nothing.
    if (inicio != fim && *inicio == '+' && fim - inicio > 1 && inicio[1] != '-') ++inicio;
    int32_t valor = 0;
    const auto [ptr, erro] = std::from_chars(inicio, fim, valor);
    if (inicio == fim || erro != std::errc() || ptr != fim) return std::nullopt;
    return valor;
}

// A part cut off by the end of the document runs over whatever the writer
// put after it (the root's end tag, line breaks): without those, it reads
// back the same after each rewrite instead of growing.
std::string semFimDoDocumento(std::string bruto) {
    // When every character is whitespace, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // the whole string is erased.
    const auto aparar = [&bruto] { bruto.erase(bruto.find_last_not_of(" \t\r\n") + 1); };
    aparar();
    const std::string fimRaiz = "</colecaoInstrumento>";
    // Example: "<instrumento>\r\n\t<nome>x</nome>\r\n</colecaoInstrumento>\r\n" becomes
    // "<instrumento>\r\n\t<nome>x</nome>". The end tag is removed only when something precedes it.
    if (bruto.size() > fimRaiz.size() && bruto.compare(bruto.size() - fimRaiz.size(), fimRaiz.size(), fimRaiz) == 0) {
        bruto.resize(bruto.size() - fimRaiz.size());
        aparar();
    }
    return bruto;
}

// One "instrumento" element being read: its fields as text, then checked.
struct Elemento {
    size_t inicio = 0;
    int profundidade = 0;       // open tags inside it
    int campo = -1;             // the field whose text is being read
    bool naFrequencia = false;  // inside afinacao/frequencia
    // Per field, in kCampos order: its text, whether its tag appeared, and the tag's offset, used
    // to place problems.
    std::string valores[kNumeroCampos];
    bool presente[kNumeroCampos] = {};
    size_t onde[kNumeroCampos] = {};
    // One entry per frequencia tag. An empty tag adds an empty string, which later fails as a
    // number.
    std::vector<std::string> frequencias;
    // The first fault and where it is; the element stays usable while empty.
    std::string motivo;
    size_t ondeFalha = 0;

    // The first fault wins, so the reported problem is the earliest found: first in reading order,
    // then in the order of concluir's checks.
    void falha(const char* chave, const std::string& detalhe, size_t onde) {
        if (!motivo.empty()) return;
        motivo = problemasLeitura::motivo(chave, detalhe);
        ondeFalha = onde;
    }
};

}  // namespace

XMLInstrumentoParser::Leitura XMLInstrumentoParser::interpretar(const std::string& documento,
                                                                const std::string& caminho) {
    Leitura leitura;
    TXMLParser scanner;
    scanner.LoadFromBuffer(documento);
    // Every PartStart and PartEnd offset indexes this document. Substrings, line numbers and the
    // final comparison all use it, not the argument.
    const std::string& doc = scanner.Document();
    ContadorLinhas linhas(doc);
    auto problema = [&](size_t onde, std::string motivo) {
        // Text parts start with the line break before them: the place is where the text is.
        onde = std::min(doc.find_first_not_of(" \t\r\n", onde), doc.size());
        leitura.problemas.push_back({caminho, problemasLeitura::linha(linhas.linha(onde)), std::move(motivo)});
    };

    // Only AntesDaRaiz recognizes the root's start and only NaRaiz its end; a second root tag is
    // handled as foreign.
    enum class Lugar { AntesDaRaiz, NaRaiz, DepoisDaRaiz } lugar = Lugar::AntesDaRaiz;
    std::optional<Elemento> atual;
    // A foreign element inside the root, kept whole: its start and open tags.
    std::optional<std::pair<size_t, int>> estranho;
    std::string nomeEstranho;
    bool foraDoFormato = false;  // text or tags where the root should be

    // cortado: the element never closed and ends at fim (the document's end
    // or the root's end tag).
    auto concluir = [&](size_t fim, bool cortado = false) {
        Elemento& e = *atual;
        // A missing field is reported at the element's start, and a non-number at the field's tag;
        // both return minimo. An out-of-range number is returned as it is. In every case the
        // element is already faulty, and the value only lets the remaining checks run.
        auto numero = [&](int indice, int32_t minimo, int32_t maximo) -> int32_t {
            if (!e.presente[indice]) {
                e.falha("motivoFalta", kCampos[indice], e.inicio);
                return minimo;
            }
            const auto valor = inteiro(e.valores[indice]);
            if (!valor) e.falha("motivoNumero", kCampos[indice], e.onde[indice]);
            else if (*valor < minimo || *valor > maximo) e.falha("motivoFaixa", kCampos[indice], e.onde[indice]);
            return valor.value_or(minimo);
        };
        if (!e.presente[0] || e.valores[0].empty()) e.falha("motivoSemNome", kCampos[0], e.inicio);
        // The order name, strings, frets, distance, sound, frequencies, count decides which fault
        // is reported when several apply. descricao is not checked.
        const int32_t cordas = numero(2, kMinimoCordas, kMaximoCordas);
        const int32_t casas = numero(3, kMinimoCasas, kMaximoCasas);
        const int32_t distancia = numero(4, kMinimoDistancia, kMaximoDistancia);
        const int32_t som = numero(5, 0, kMaiorMidi);
        std::vector<int32_t> afinacao;
        for (const std::string& f : e.frequencias) {
            const auto valor = inteiro(f);
            if (!valor) e.falha("motivoNumero", "frequencia", e.onde[6]);
            else if (*valor < 0 || *valor > kMaiorMidi) e.falha("motivoFaixa", "frequencia", e.onde[6]);
            afinacao.push_back(valor.value_or(0));
        }
        // Example: numeroCordas 6 with five frequencia tags fails here. The problem is placed at
        // the afinacao tag, or at the element's start when afinacao is absent.
        if (afinacao.size() != static_cast<size_t>(cordas)) {
            e.falha("motivoAfinacao", "afinacao", e.presente[6] ? e.onde[6] : e.inicio);
        }
        if (e.motivo.empty()) {
            leitura.instrumentos.push_back(std::make_unique<InstrumentoCordas>(
                e.valores[0], e.valores[1], cordas, casas, distancia, som, afinacao, false));
        } else {
            // fim is the end of the element's own end tag, the start of the root's end tag that
            // cut it off, or the end of the document.
            std::string bruto = doc.substr(e.inicio, fim - e.inicio);
            // Whatever reaches the end of the document may end inside a tag.
            if (fim == doc.size()) leitura.resto = semFimDoDocumento(std::move(bruto));
            else if (cortado) leitura.preservados.push_back(semFimDoDocumento(std::move(bruto)));
            else leitura.preservados.push_back(std::move(bruto));
            problema(e.ondeFalha, e.motivo);
        }
        // Clearing atual returns the following parts to the root-level handling below.
        atual.reset();
    };

    while (scanner.Scan()) {
        const TPartType tipo = scanner.PartType();
        const std::string& parte = scanner.PartName();
        const size_t inicio = scanner.PartStart();

        if (atual) {
            Elemento& e = *atual;
            switch (tipo) {
                case ptStartTag:
                case ptEmptyTag: {
                    const bool vazia = tipo == ptEmptyTag;
                    // At depth 0 a tag names a field. An unknown or repeated tag marks the element
                    // faulty but still raises the depth, so its contents and end tag stay inside
                    // the element. An empty tag such as <nome/> marks its field present with empty
                    // text, which then fails as a missing name or a non-number.
                    if (e.profundidade == 0) {
                        const int indice = indiceCampo(parte);
                        if (indice < 0) {
                            e.falha("motivoDesconhecido", "<" + parte + ">", inicio);
                        } else if (e.presente[indice]) {
                            e.falha("motivoRepetido", "<" + parte + ">", inicio);
                        } else {
                            e.presente[indice] = true;
                            e.onde[indice] = inicio;
                            if (!vazia) e.campo = indice;
                        }
                    } else if (e.profundidade == 1 && e.campo == 6 && parte == "frequencia") {
                        e.frequencias.emplace_back();
                        e.naFrequencia = !vazia;
                    } else {
                        e.falha("motivoDesconhecido", "<" + parte + ">", inicio);
                    }
                    if (!vazia) ++e.profundidade;
                    break;
                }
                case ptEndTag:
                    // This fires only at depth 0. Deeper down, an end tag of any name closes one
                    // level, because end tags are matched by count and not by name.
                    if (e.profundidade == 0 && parte == "colecaoInstrumento") {
                        // The root closes around an instrument that never did.
                        e.falha("motivoAberto", "<instrumento>", e.inicio);
                        concluir(inicio, true);
                        lugar = Lugar::DepoisDaRaiz;
                        break;
                    }
                    if (e.profundidade == 0) {  // the element's own end, whatever it is spelled
                        if (parte != "instrumento") e.falha("motivoDesconhecido", "</" + parte + ">", inicio);
                        concluir(scanner.PartEnd());
                        break;
                    }
                    // Dropping back to depth 1 closes the frequencia; dropping to 0 closes the
                    // field.
                    --e.profundidade;
                    if (e.profundidade == 1) e.naFrequencia = false;
                    if (e.profundidade == 0) e.campo = -1;
                    break;
                case ptContent:
                case ptCData:
                    // Text is appended, so content split by CDATA sections, or by comments (which
                    // this switch skips), joins into one value. Stray non-blank text is reported
                    // by its first 20 characters.
                    if (e.naFrequencia && e.profundidade == 2) {
                        e.frequencias.back() += scanner.PartContent();
                    } else if (e.campo >= 0 && e.campo != 6 && e.profundidade == 1) {
                        e.valores[e.campo] += scanner.PartContent();
                    } else if (!textoBranco(scanner.PartContent())) {
                        e.falha("motivoDesconhecido", scanner.PartContent().substr(0, 20), inicio);
                    }
                    break;
                default:
                    break;
            }
            continue;
        }

        // A foreign element is followed by depth only: start tags add one, end tags of any name
        // take one away, and empty tags change nothing. Its problem was already recorded when it
        // opened.
        if (estranho) {
            // The root closing around a foreign element that never did; a
            // collection nested in the root ends with its own end tag.
            if (tipo == ptEndTag && estranho->second == 1 && parte == "colecaoInstrumento" && lugar == Lugar::NaRaiz &&
                nomeEstranho != parte) {
                // Example: "<coisa>texto</colecaoInstrumento>" keeps "<coisa>texto" and closes the
                // root.
                leitura.preservados.push_back(semFimDoDocumento(doc.substr(estranho->first, inicio - estranho->first)));
                estranho.reset();
                lugar = Lugar::DepoisDaRaiz;
                continue;
            }
            if (tipo == ptStartTag) ++estranho->second;
            if (tipo == ptEndTag && --estranho->second == 0) {
                // The kept bytes run from the foreign start tag to the end of the tag that brings
                // the depth to 0. If that reaches the document's end, they go to resto.
                std::string bruto = doc.substr(estranho->first, scanner.PartEnd() - estranho->first);
                if (scanner.PartEnd() == doc.size()) leitura.resto = semFimDoDocumento(std::move(bruto));
                else leitura.preservados.push_back(std::move(bruto));
                estranho.reset();
            }
            continue;
        }

        // Inside the root or after it, whatever is not an instrument is kept as
        // it stands; before it, nothing is understood.
        const bool dentro = lugar != Lugar::AntesDaRaiz;
        // For a part that is only whitespace, primeiro lands on PartEnd and ultimo at or before
        // it, so max yields an empty string rather than a negative length.
        auto manter = [&] {
            // Text comes with the line breaks around it, which the writer puts back its own way.
            const size_t primeiro = std::min(doc.find_first_not_of(" \t\r\n", inicio), scanner.PartEnd());
            const size_t ultimo = doc.find_last_not_of(" \t\r\n", scanner.PartEnd() - 1) + 1;
            std::string bruto = doc.substr(primeiro, std::max(ultimo, primeiro) - primeiro);
            if (scanner.PartEnd() == doc.size()) leitura.resto = semFimDoDocumento(std::move(bruto));
            else leitura.preservados.push_back(std::move(bruto));
        };
        auto guardar = [&](const std::string& descricao) {
            manter();
            problema(inicio, problemasLeitura::motivo("motivoDesconhecido", descricao));
        };
        switch (tipo) {
            case ptStartTag:
                // A colecaoInstrumento start inside or after the root becomes a foreign element,
                // closed by its own end tag.
                if (lugar == Lugar::AntesDaRaiz && parte == "colecaoInstrumento") {
                    lugar = Lugar::NaRaiz;
                } else if (parte == "instrumento") {
                    // Instruments outside the collection are still the user's.
                    atual.emplace();
                    atual->inicio = inicio;
                } else if (dentro) {
                    estranho.emplace(inicio, 1);
                    nomeEstranho = parte;
                    problema(inicio, problemasLeitura::motivo("motivoDesconhecido", "<" + parte + ">"));
                } else {
                    // Before the root, unknown tags and text are dropped; they only mark the file
                    // as not being an instrument collection.
                    foraDoFormato = true;
                }
                break;
            case ptEmptyTag:
                // "<colecaoInstrumento/>" before the root is an empty collection that is already
                // closed.
                if (dentro) guardar("<" + parte + "/>");
                else if (parte == "colecaoInstrumento") lugar = Lugar::DepoisDaRaiz;
                else foraDoFormato = true;
                break;
            case ptEndTag:
                if (lugar == Lugar::NaRaiz && parte == "colecaoInstrumento") lugar = Lugar::DepoisDaRaiz;
                else if (dentro) guardar("</" + parte + ">");
                else foraDoFormato = true;
                break;
            case ptContent:
            case ptCData:
                if (dentro) guardar(scanner.PartContent().substr(0, 20));
                else foraDoFormato = true;
                break;
            case ptComment:
            case ptPI:
            case ptXmlProlog:
            case ptDtdc:
                // The user's notes between instruments stay where the writer can keep them.
                if (dentro) manter();
                break;
            default:
                break;
        }
    }

    // Cut off by the end of the document: what was open is kept as it stands.
    if (atual) {
        atual->falha("motivoAberto", "<instrumento>", atual->inicio);
        // With fim at the document's end, concluir sends the element's bytes to resto.
        concluir(doc.size(), true);
    } else if (estranho) {
        // This element's problem was recorded when it opened, so only its text is kept here.
        leitura.resto = semFimDoDocumento(doc.substr(estranho->first));
    } else if (lugar == Lugar::NaRaiz) {
        // A root left open still yields its instruments, with one problem placed at the end of the
        // document.
        problema(doc.size(), problemasLeitura::motivo("motivoAberto", "<colecaoInstrumento>"));
    }
    // This problem has no line and goes first, ahead of the per-element ones. A file without a
    // root gets it even when nothing else is wrong.
    if (foraDoFormato || lugar == Lugar::AntesDaRaiz) {
        leitura.problemas.insert(leitura.problemas.begin(),
                                 {caminho, std::string(), problemasLeitura::motivo("motivoNaoInstrumentos")});
    }
    // The document is regenerated from what was read and compared byte for byte. A file gravar
    // wrote, damaged parts and all, compares equal, so its next rewrite makes no new copy; any
    // change by hand, even to spacing, makes it unequal.
    leitura.escritaPeloPrograma = doc == gerarDocumento(leitura.instrumentos, leitura.preservados, leitura.resto);
    return leitura;
}

XMLInstrumentoParser::Leitura XMLInstrumentoParser::ler(const std::string& caminho) {
    Leitura leitura = interpretar(carregar(caminho, "ler"), caminho);
    // Every call records the problems again, and so does every editing method, since each starts
    // with ler.
    for (const ProblemaLeitura& p : leitura.problemas) problemasLeitura::registrar(p);
    return leitura;
}

std::vector<std::string> XMLInstrumentoParser::getNomesInstrumentos(const std::string& caminho) {
    std::vector<std::string> nomes;
    for (const auto& i : ler(caminho).instrumentos) nomes.push_back(i->getName());
    return nomes;
}

std::unique_ptr<InstrumentoCordas> XMLInstrumentoParser::getInstrumento(const std::string& caminho, int32_t indice) {
    // The file is reread on each call, and the chosen instrument is moved out of the freshly read
    // list.
    auto lidos = ler(caminho).instrumentos;
    if (indice < 0 || static_cast<size_t>(indice) >= lidos.size()) indiceInvalido(indice, "getInstrumento");
    return std::move(lidos[static_cast<size_t>(indice)]);
}

void XMLInstrumentoParser::addInstrumento(const std::string& caminho, const InstrumentoCordas* instrumento) {
    // A null argument throws before the file is read; a given instrument is stored as a copy.
    if (instrumento == nullptr) {
        throw IllegalArgumentException("Instrumento \xE9 NULL!", "NULL", kClasse, "addInstrumento");
    }
    Leitura leitura = ler(caminho);
    leitura.instrumentos.push_back(std::make_unique<InstrumentoCordas>(*instrumento));
    gravar(caminho, leitura, "addInstrumento");
}

void XMLInstrumentoParser::delInstrumento(const std::string& caminho, int32_t indice) {
    Leitura leitura = ler(caminho);
    auto& lista = leitura.instrumentos;
    if (indice < 0 || static_cast<size_t>(indice) >= lista.size()) indiceInvalido(indice, "delInstrumento");
    lista.erase(lista.begin() + indice);
    gravar(caminho, leitura, "delInstrumento");
}

void XMLInstrumentoParser::editInstrumento(const std::string& caminho, int32_t indice,
                                           const InstrumentoCordas* instrumento) {
    Leitura leitura = ler(caminho);
    auto& lista = leitura.instrumentos;
    // The index is checked first, so a bad index is reported even when the instrument is null.
    if (indice < 0 || static_cast<size_t>(indice) >= lista.size()) indiceInvalido(indice, "editInstrumento");
    if (instrumento == nullptr) {
        throw IllegalArgumentException("Instrumento \xE9 NULL!", "NULL", kClasse, "editInstrumento");
    }
    lista[static_cast<size_t>(indice)] = std::make_unique<InstrumentoCordas>(*instrumento);
    gravar(caminho, leitura, "editInstrumento");
}

void XMLInstrumentoParser::guardarCopia(const std::string& caminho) {
    const std::string original = carregar(caminho, "guardarCopia");
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    char data[32];
    std::strftime(data, sizeof data, "%Y-%m-%d", &local);
    std::string copia = caminho + ".damaged-" + data;
    // Several damaged versions on one day each keep their own copy; the same
    // content is copied only once.
    for (int n = 2; plataforma().existeArquivo(copia); ++n) {
        try {
            if (plataforma().lerArquivo(copia) == original) return;
        } catch (const DException&) {
        }
        copia = caminho + ".damaged-" + data + "-" + std::to_string(n);
    }
    plataforma().escreverArquivo(copia, original);
    // The user is told the path only when a new copy has been written.
    plataforma().mostrarMensagem(textoExcecao("copiaDanificado") + "\r\n" + copia,
                                 GerenciadorIdiomas::getInstancia()->getTexto("geral", "nomeAplicacao"),
                                 BotoesMensagem::Ok);
}

void XMLInstrumentoParser::gravar(const std::string& caminho, const Leitura& leitura, const char* metodo) {
    try {
        // A file this program wrote already holds its damaged parts as they
        // were: only the first rewrite of a damaged file needs the copy.
        if (!leitura.limpa() && !leitura.escritaPeloPrograma) guardarCopia(caminho);
        plataforma().escreverArquivo(caminho, gerarDocumento(leitura.instrumentos, leitura.preservados, leitura.resto));
    } catch (DException& e) {
        e.addTrace(kClasse, metodo);
        // "throw;" rethrows the same object, keeping its type and the added trace.
        throw;
    }
}

std::string XMLInstrumentoParser::gerarDocumento(const std::vector<std::unique_ptr<InstrumentoCordas>>& instrumentos,
                                                 const std::vector<std::string>& preservados,
                                                 const std::string& resto) {
    std::string doc;
    // Each instrument gets all seven fields in kCampos order at fixed indentation. Only name and
    // description are escaped, since the rest are decimal numbers.
    linha(doc, 0, "<colecaoInstrumento>");
    for (const auto& i : instrumentos) {
        linha(doc, 1, "<instrumento>");
        elemento(doc, 2, "nome", escapar(i->getName()));
        elemento(doc, 2, "descricao", escapar(i->getDescricao()));
        elemento(doc, 2, "numeroCordas", std::to_string(i->getNumeroCordas()));
        elemento(doc, 2, "numeroCasas", std::to_string(i->getNumeroCasas()));
        elemento(doc, 2, "distancia", std::to_string(i->getDistancia()));
        elemento(doc, 2, "som", std::to_string(i->getSom()));
        linha(doc, 2, "<afinacao>");
        for (const int32_t f : i->getAfinacao()) elemento(doc, 3, "frequencia", std::to_string(f));
        linha(doc, 2, "</afinacao>");
        linha(doc, 1, "</instrumento>");
    }
    // Kept parts follow all instruments, each starting at depth 1; their inner line breaks are
    // left as they were.
    for (const std::string& bruto : preservados) linha(doc, 1, bruto);
    linha(doc, 0, "</colecaoInstrumento>");
    // resto follows the root's end tag with no line break added, so a cut-off element stays cut
    // off.
    doc += resto;
    return doc;
}
