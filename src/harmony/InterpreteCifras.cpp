#include "harmony/InterpreteCifras.h"

#include <cstdlib>

#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "harmony/Rotulos.h"

namespace {

using Linha = Especialista::LinhaCifra;
using Acao = Especialista::AcaoGrau;

constexpr Acao mais(IndiceGrau g) { return {g, true}; }
constexpr Acao menos(IndiceGrau g) { return {g, false}; }

// A longer token must come before every token that is its prefix, in its row and
// in the rows before it: the first token that matches wins. Rows taken only at
// the start come before the rows whose tokens they share.
using Lugar = Especialista::Lugar;
using Papel = Especialista::Papel;

constexpr Linha kCifraBrasileira[] = {
    {{"M13"}, {mais(10), mais(12), mais(19)}, Lugar::kInicio, Papel::kNonaImplicita},
    {{"M11"}, {mais(10), mais(12), mais(15)}, Lugar::kInicio, Papel::kNonaImplicita},
    {{"sus24"}, {mais(12), mais(4), menos(3)}},
    {{"sus9", "sus2"}, {mais(12), menos(3)}},
    {{"4", "sus4", "add4", "sus"}, {mais(4)}},
    {{"add11"}, {mais(15)}},
    {{"add#11"}, {mais(16)}},
    {{"add13"}, {mais(19)}},
    {{"addb9"}, {mais(11)}},
    {{"b5", "5b", "-5", "5-"}, {menos(6), mais(5)}},
    {{"omitt5"}, {menos(6)}},
    {{"+5", "5+", "5#", "#5", "aug5", "5aug", "aug"}, {menos(6), mais(7)}},
    {{"5"}, {menos(3)}},
    {{"6"}, {mais(8)}},
    {{"maj13", "Maj13", "ma13", "^13"}, {mais(10), mais(12), mais(19)}, Lugar::kQualquer, Papel::kNonaImplicita},
    {{"maj11", "Maj11", "ma11", "^11"}, {mais(10), mais(12), mais(15)}, Lugar::kQualquer, Papel::kNonaImplicita},
    {{"maj9", "Maj9", "ma9", "^9"}, {mais(10), mais(12)}},
    {{"7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7", "Maj7", "ma7", "^7", "^"}, {mais(10)}},
    {{"major", "maj", "Maj"}, {}},
    {{"7", "dom7"}, {mais(9)}},
    {{"b9", "9b", "-9", "9-"}, {mais(11)}, Lugar::kQualquer, Papel::kNonaAlterada},
    {{"#9", "9#", "M9", "9M", "+9", "9+"}, {mais(13)}, Lugar::kQualquer, Papel::kNonaAlterada},
    {{"9", "add9", "2", "add2"}, {mais(12)}},
    {{"11#", "#11", "11+", "+11"}, {mais(16)}},
    {{"11"}, {mais(15)}},
    {{"13b", "b13", "13-", "-13"}, {mais(18)}},
    {{"13"}, {mais(19)}},
    {{"dim7", "dim", "o7", "o", "\xBA" "7", "\xBA", "\xB0" "7", "\xB0"}, {mais(8), menos(3), mais(2), menos(6), mais(5)}},
    {{"half-dim", "\xF8"}, {menos(3), mais(2), menos(6), mais(5), mais(9)}},
    {{"alt"}, {menos(6), mais(5), mais(7), mais(9), mais(11), mais(13)}},
    {{"+"}, {menos(6), mais(7)}, Lugar::kInicio},
};

constexpr Linha kCifraInternacional[] = {
    {{"M13"}, {mais(10), mais(12), mais(19)}, Lugar::kInicio, Papel::kNonaImplicita},
    {{"M11"}, {mais(10), mais(12), mais(15)}, Lugar::kInicio, Papel::kNonaImplicita},
    {{"M9"}, {mais(10), mais(12)}, Lugar::kInicio},
    {{"+7"}, {menos(6), mais(7), mais(9)}, Lugar::kInicio},
    {{"4"}, {mais(4), mais(9)}},
    {{"add4"}, {mais(4)}},
    {{"add11"}, {mais(15)}},
    {{"add#11"}, {mais(16)}},
    {{"add13"}, {mais(19)}},
    {{"addb9"}, {mais(11)}},
    {{"sus24"}, {mais(12), mais(4), menos(3)}},
    {{"sus9", "sus2"}, {mais(12), menos(3)}},
    {{"sus4", "sus"}, {mais(4), menos(3)}},
    {{"b5", "5b", "-5", "5-"}, {menos(6), mais(5)}},
    {{"omitt5"}, {menos(6)}},
    {{"+5", "5+", "5#", "#5", "aug5", "5aug", "aug"}, {menos(6), mais(7)}},
    {{"5"}, {menos(3)}},
    {{"6"}, {mais(19)}},
    {{"maj13", "Maj13", "ma13", "^13"}, {mais(10), mais(12), mais(19)}, Lugar::kQualquer, Papel::kNonaImplicita},
    {{"maj11", "Maj11", "ma11", "^11"}, {mais(10), mais(12), mais(15)}, Lugar::kQualquer, Papel::kNonaImplicita},
    {{"maj9", "Maj9", "ma9", "^9"}, {mais(10), mais(12)}},
    {{"7M", "M7", "7+", "+7", "7#", "#7", "7maj", "maj7", "Maj7", "ma7", "^7", "^"}, {mais(10)}},
    {{"major", "maj", "Maj"}, {}},
    {{"7", "dom7"}, {mais(9)}},
    {{"b9", "9b", "-9", "9-"}, {mais(11)}, Lugar::kQualquer, Papel::kNonaAlterada},
    {{"#9", "9#", "M9", "9M", "+9", "9+"}, {mais(13)}, Lugar::kQualquer, Papel::kNonaAlterada},
    {{"9"}, {mais(12), mais(9)}, Lugar::kQualquer, Papel::kNona},
    {{"add9", "2", "add2"}, {mais(12)}},
    {{"11#", "#11", "11+", "+11"}, {mais(16)}},
    {{"11"}, {mais(15)}, Lugar::kQualquer, Papel::kExtensao},
    {{"13b", "b13", "13-", "-13"}, {menos(6), mais(18)}},
    {{"13"}, {mais(19)}, Lugar::kQualquer, Papel::kExtensao},
    {{"dim7", "dim", "o7", "o", "\xBA" "7", "\xBA", "\xB0" "7", "\xB0"}, {mais(8), menos(3), mais(2), menos(6), mais(5)}},
    {{"half-dim", "\xF8"}, {menos(3), mais(2), menos(6), mais(5), mais(9)}},
    {{"alt"}, {menos(6), mais(5), mais(7), mais(9), mais(11), mais(13)}},
    {{"+"}, {menos(6), mais(7)}, Lugar::kInicio},
};

constexpr const char* kSeparadores[] = {"(", ")", ".", ",", "|", "/", "\\"};

bool comecaCom(const std::string& texto, size_t pos, const char* token) {
    for (size_t i = 0; token[i] != '\0'; ++i) {
        if (pos + i >= texto.size() || texto[pos + i] != token[i]) return false;
    }
    return true;
}

char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool acidente(char c) { return c == '#' || c == 'b'; }

bool sinalDeAlteracao(char c) { return c == '#' || c == 'b' || c == '+' || c == '-'; }

bool digito(const std::string& texto, size_t pos) { return pos < texto.size() && texto[pos] >= '0' && texto[pos] <= '9'; }

// Length of the root text at the start of a symbol: the letter, and a sharp or
// (lower-case) flat sign after it.
size_t tamanhoRaiz(const std::string& cifra) {
    if (cifra.empty()) return 0;
    return cifra.size() >= 2 && acidente(cifra[1]) ? 2 : 1;
}

void validarNota(IndiceNota nota, const char* metodo) {
    if (nota < 0 || nota >= kNumeroNotas) {
        throw OutOfBoundsException("Indice inv\xE1lido", nota, "Especialista", metodo);
    }
}

// The note name that the whole text spells, letter case ignored; kSemNota if none.
IndiceNota procurarNota(const std::string& texto) {
    for (IndiceNota n = 0; n < kNumeroNotas; ++n) {
        const std::string nome = kNotas[n].nome;
        if (nome.size() != texto.size()) continue;
        bool igual = true;
        for (size_t i = 0; i < nome.size() && igual; ++i) igual = minuscula(nome[i]) == minuscula(texto[i]);
        if (igual) return n;
    }
    return kSemNota;
}

[[noreturn]] void semRaiz(const std::string& texto) {
    throw RaizNaoEncontradaException(GerenciadorIdiomas::getInstancia()->getTexto("exception", "raizAcorde") + texto);
}

constexpr int kBitRaiz = 27;
constexpr CodigoAcorde kMascaraBaixo = 0x1F;

}  // namespace

Especialista* Especialista::getInstancia() {
    static Especialista* const unica = new Especialista();
    return unica;
}

bool Especialista::notacaoBrasileira() { return GerenciadorIdiomas::getInstancia()->portuguesBrasil(); }

std::span<const Especialista::LinhaCifra> Especialista::tabelaCifra(bool brasileira) {
    if (brasileira) return kCifraBrasileira;
    return kCifraInternacional;
}

std::span<const char* const> Especialista::separadores() { return kSeparadores; }

// --- chord code -------------------------------------------------------------

IndiceNota Especialista::getRaiz(CodigoAcorde codigo) const { return static_cast<IndiceNota>(codigo >> kBitRaiz); }

IndiceNota Especialista::getBaixo(CodigoAcorde codigo) const {
    return static_cast<IndiceNota>(codigo & kMascaraBaixo) - 1;
}

bool Especialista::temGrau(CodigoAcorde codigo, IndiceGrau grau) const {
    if (grau < 0 || grau > 26) return false;  // no bit of the code: never shift past it
    return ((codigo >> (26 - grau)) & 1u) != 0;
}

void Especialista::setGrau(CodigoAcorde& codigo, IndiceGrau grau, bool presente) const {
    if (grau < 0 || grau >= kNumeroGraus) {
        throw OutOfBoundsException("Indice inv\xE1lido", grau, "Especialista", "setGrau");
    }
    const CodigoAcorde bit = CodigoAcorde{1} << (26 - kGraus[grau].armazenadoComo);
    if (presente) {
        codigo |= bit;
    } else {
        codigo &= ~bit;
    }
}

void Especialista::setRaiz(CodigoAcorde& codigo, IndiceNota nota) const {
    validarNota(nota, "setRaiz");
    codigo |= static_cast<CodigoAcorde>(nota) << kBitRaiz;
}

void Especialista::setBaixo(CodigoAcorde& codigo, IndiceNota nota) const {
    validarNota(nota, "setBaixo");
    codigo |= static_cast<CodigoAcorde>(nota + 1);
}

int Especialista::getClasseRaiz(CodigoAcorde codigo) const { return getClasseNota(getRaiz(codigo)); }

std::vector<int> Especialista::getSemitons(CodigoAcorde codigo) const {
    std::vector<int> semitons;
    for (const IndiceGrau g : kGrausArmazenados) {
        if (temGrau(codigo, g)) semitons.push_back(kGraus[g].semitons);
    }
    return semitons;
}

std::vector<std::string> Especialista::getNotasAcorde(CodigoAcorde codigo) const {
    const int raiz = getClasseRaiz(codigo);
    const bool bemois = usaBemol(getNomeNota(getRaiz(codigo)));
    std::vector<std::string> notas = {getNomeNota(getRaiz(codigo))};
    bool classes[kNumeroClasses] = {};
    classes[raiz] = true;
    for (const int s : getSemitons(codigo)) {
        const int classe = (raiz + s) % kNumeroClasses;
        if (classes[classe]) continue;
        classes[classe] = true;
        notas.emplace_back(bemois ? rotulos::kNotasBemol[classe] : rotulos::kNotasSustenido[classe]);
    }
    return notas;
}

// --- note names ---------------------------------------------------------------

int Especialista::getClasseNota(IndiceNota nota) const {
    validarNota(nota, "getClasseNota");
    return kNotas[nota].classe;
}

IndiceNota Especialista::getNotaSustenido(int altura) const {
    const int classe = ((altura % kNumeroClasses) + kNumeroClasses) % kNumeroClasses;
    return kNotaSustenidoDaClasse[classe];
}

std::string Especialista::getNomeNota(IndiceNota nota) const {
    validarNota(nota, "getNomeNota");
    return kNotas[nota].nome;
}

IndiceNota Especialista::subirSemitom(IndiceNota nota) const {
    validarNota(nota, "subirSemitom");
    return kNotas[nota].acima;
}

IndiceNota Especialista::descerSemitom(IndiceNota nota) const {
    validarNota(nota, "descerSemitom");
    return kNotas[nota].abaixo;
}

// --- chord symbols ------------------------------------------------------------

IndiceNota Especialista::lerNota(const std::string& texto) const {
    const IndiceNota nota = procurarNota(texto);
    if (nota == kSemNota) semRaiz(texto);
    return nota;
}

CodigoAcorde Especialista::interpretarCifra(const std::string& cifra) const { return interpretar(cifra, nullptr); }

CodigoAcorde Especialista::interpretar(const std::string& cifra, size_t* inicioBaixo) const {
    using namespace grau;
    if (inicioBaixo != nullptr) *inicioBaixo = std::string::npos;
    size_t pos = tamanhoRaiz(cifra);
    CodigoAcorde codigo = 0;
    setRaiz(codigo, lerNota(cifra.substr(0, pos)));
    setGrau(codigo, kQuinta, true);
    setGrau(codigo, kTercaMaior, true);
    const bool brasileira = notacaoBrasileira();

    // Minor is read only right after the root; "maj", "ma7" and the like are
    // left for the token rows.
    if (pos < cifra.size() && !comecaCom(cifra, pos, "maj") && !(comecaCom(cifra, pos, "ma") && digito(cifra, pos + 2))) {
        size_t menor = 0;
        for (const char* sinal : {"minor", "min", "mi", "m"}) {
            if (comecaCom(cifra, pos, sinal)) {
                menor = std::char_traits<char>::length(sinal);
                break;
            }
        }
        // International charts write minor as "-" (C-7), except where "-5",
        // "-9" and "-13" are read as altered tones.
        if (menor == 0 && !brasileira && cifra[pos] == '-' && !comecaCom(cifra, pos, "-5") &&
            !comecaCom(cifra, pos, "-9") && !comecaCom(cifra, pos, "-13")) {
            menor = 1;
        }
        if (menor != 0) {
            pos += menor;
            setGrau(codigo, kTercaMaior, false);
            setGrau(codigo, kTercaMenor, true);
        }
    }

    const size_t inicio = pos;
    bool nonaImplicita = false;
    const auto temSetima = [&] { return temGrau(codigo, kSetimaMenor) || temGrau(codigo, kSetimaMaior); };
    const auto linhas = tabelaCifra(brasileira);
    while (pos < cifra.size()) {
        const LinhaCifra* achada = nullptr;
        size_t tamanho = 0;
        for (const LinhaCifra& linha : linhas) {
            if (linha.lugar == Lugar::kInicio && pos != inicio) continue;
            for (const char* token : linha.tokens) {
                if (token == nullptr) break;
                if (!comecaCom(cifra, pos, token)) continue;
                tamanho = std::char_traits<char>::length(token);
                // An accidental between two numbers belongs to the second:
                // C7#9 is the seventh with a sharp ninth, not "7#" and 9.
                if (sinalDeAlteracao(token[tamanho - 1]) && digito(cifra, pos + tamanho)) continue;
                achada = &linha;
                break;
            }
            if (achada != nullptr) break;
        }
        if (achada != nullptr) {
            const bool primeiroNumero = pos == inicio && !temSetima();
            const bool semSetimaNemSexta = !temSetima() && !temGrau(codigo, kSexta) && !temGrau(codigo, kDecimaTerceira);
            for (const AcaoGrau& acao : achada->acoes) {
                if (acao.grau < 0) continue;
                // "9" brings its seventh only where none is written yet (C9),
                // not after one (Cmaj7(9)) nor after a sixth (C6/9).
                if (achada->papel == Papel::kNona && acao.grau == kSetimaMenor && !semSetimaNemSexta) continue;
                setGrau(codigo, acao.grau, acao.presente);
            }
            if (achada->papel == Papel::kExtensao && primeiroNumero) {
                setGrau(codigo, kSetimaMenor, true);
                if (!temGrau(codigo, kNona)) nonaImplicita = true;
                setGrau(codigo, kNona, true);
            }
            if (achada->papel == Papel::kNonaImplicita) nonaImplicita = true;
            if (achada->papel == Papel::kNonaAlterada && nonaImplicita) {
                setGrau(codigo, kNona, false);
                nonaImplicita = false;
            }
            pos += tamanho;
            continue;
        }

        bool separador = false;
        for (const char* s : kSeparadores) {
            if (!comecaCom(cifra, pos, s)) continue;
            ++pos;
            separador = true;
            // A bass is a note name that runs to the end of the symbol; anything
            // else after the separator is more of the symbol. Note names are at
            // most two characters, so a long rest is never looked up.
            const IndiceNota baixo = cifra.size() - pos <= 2 ? procurarNota(cifra.substr(pos)) : kSemNota;
            if (baixo != kSemNota) {
                setBaixo(codigo, baixo);
                if (inicioBaixo != nullptr) *inicioBaixo = pos;
                return codigo;
            }
            break;
        }
        if (!separador) throw DataFormatException(cifra);
    }
    return codigo;
}

std::string Especialista::getNomeAcorde(CodigoAcorde codigo) const {
    using namespace grau;
    const bool brasileira = notacaoBrasileira();
    const auto tem = [&](IndiceGrau g) { return temGrau(codigo, g); };

    std::string nome = getNomeNota(getRaiz(codigo));
    const bool diminuto = tem(kTercaMenor) && tem(kQuintaDiminuta) && tem(kSexta);
    if (tem(kTercaMenor)) nome += diminuto ? "\xBA" : "m";

    bool escrito = false;
    bool nonaNomeada = false;  // "sus2" or "add9" already says the ninth
    if (brasileira) {
        if (tem(kQuarta)) {
            nome += "4";
            escrito = true;
        }
    } else if (tem(kQuarta)) {
        // "4" alone brings the minor seventh and keeps the third; without
        // the third the fourth is a suspension whatever follows (Csus4/7).
        nome += !tem(kTercaMaior) ? "sus4" : tem(kSetimaMenor) ? "4" : "add4";
        escrito = true;
    } else if (tem(kNona)) {
        // "sus2" stands for the third: a minor third is a third too (Cm7(9),
        // not "Cmsus2/7(9)").
        if (!tem(kTercaMaior) && !tem(kTercaMenor)) {
            nome += "sus2";
            escrito = nonaNomeada = true;
        } else if (!tem(kSetimaMenor)) {
            nome += "add9";
            escrito = nonaNomeada = true;
        }
    }

    if (tem(kSetimaMenor) || tem(kSetimaMaior)) {
        // "º7" reads as the diminished seventh itself: a seventh on top of
        // it is set apart (Cº/7), or it would not read back.
        if (escrito || diminuto) nome += "/";
        nome += tem(kSetimaMenor) ? "7" : "7M";
    }

    std::string extensoes;
    const auto incluir = [&](const char* texto) {
        extensoes += extensoes.empty() ? "(" : "/";
        extensoes += texto;
    };
    // Both altered fifths are written when both sound (C7alt), so that the
    // name reads back to the same chord.
    if (tem(kQuintaDiminuta)) incluir("b5");
    if (tem(kQuintaAumentada)) incluir("#5");
    if (tem(kSexta)) incluir("6");
    // With a seventh the ninth is listed even after "sus2" (Csus2/7(9)). After
    // a fourth nothing has named it yet; without the seventh the international
    // "9" would add one, so there it is listed as "add9" (Csus4(add9)).
    if (tem(kNona)) {
        if (brasileira || tem(kSetimaMenor)) {
            incluir("9");
        } else if (!nonaNomeada) {
            incluir("add9");
        }
    }
    if (tem(kNonaAumentada)) incluir("#9");
    if (tem(kNonaMenor)) incluir("b9");
    if (tem(kDecimaPrimeira)) incluir("11");
    if (tem(kDecimaPrimeiraAumentada)) incluir("#11");
    if (tem(kDecimaTerceira)) incluir("13");
    if (tem(kDecimaTerceiraMenor) && (brasileira || !tem(kQuinta))) incluir("b13");
    if (!extensoes.empty()) nome += extensoes + ")";

    const IndiceNota baixo = getBaixo(codigo);
    if (baixo != kSemNota) nome += "/" + getNomeNota(baixo);
    return nome;
}

std::string Especialista::transporCifra(const std::string& cifra, int semitons, DirecaoTransposicao direcao) const {
    size_t inicioBaixo = std::string::npos;
    const CodigoAcorde codigo = interpretar(cifra, &inicioBaixo);
    IndiceNota raiz = getRaiz(codigo);
    IndiceNota baixo = getBaixo(codigo);

    // After the first step every name is on the twelve-note circle of its
    // direction, so further steps repeat with period 12.
    int passos = semitons <= 0 ? 0 : 1 + (semitons - 1) % kNumeroClasses;
    if (direcao != kTransporAcima && direcao != kTransporAbaixo) passos = 0;
    for (int i = 0; i < passos; ++i) {
        raiz = direcao == kTransporAcima ? subirSemitom(raiz) : descerSemitom(raiz);
        if (baixo != kSemNota) baixo = direcao == kTransporAcima ? subirSemitom(baixo) : descerSemitom(baixo);
    }

    const size_t fimRaiz = tamanhoRaiz(cifra);
    std::string novaRaiz = getNomeNota(raiz);
    // A natural root directly before a wording that starts with "b" or "#"
    // would take it as its accidental (Bbb9 up one is not Bb9): a "." keeps
    // them apart without changing what the symbol means.
    if (novaRaiz.size() == 1 && fimRaiz < cifra.size() && (cifra[fimRaiz] == 'b' || cifra[fimRaiz] == '#')) {
        novaRaiz += '.';
    }
    if (baixo == kSemNota) return novaRaiz + cifra.substr(fimRaiz);
    // Only the bass text itself is replaced: cutting at the first "/" would drop
    // whatever a "/" inside the extensions is followed by (C7(9/11)/E).
    return novaRaiz + cifra.substr(fimRaiz, inicioBaixo - fimRaiz) + getNomeNota(baixo);
}

bool Especialista::usaBemol(const std::string& nome) const { return nome.size() >= 2 && nome[1] == 'b'; }

// --- chord naming -------------------------------------------------------------

CodigoAcorde Especialista::reconhecerAcorde(const std::vector<int>& notas, int raiz) const {
    using namespace grau;
    // Pitches are never negative: the only negative root is "none".
    if (raiz < 0) semRaiz("");

    const int raizOriginal = raiz;
    int raizTrabalho = raiz;
    bool tocou = false;
    int baixo = 0;
    CodigoAcorde codigo = 0;
    for (const int nota : notas) {
        if (nota < 0) continue;
        if (!tocou) {
            tocou = true;
            baixo = nota;
            // Notes at or below the chosen root are measured from the root's
            // octave at or below the bass.
            while (raizTrabalho > baixo) raizTrabalho -= kNumeroClasses;
        }
        const int referencia = nota > raizOriginal ? raizOriginal : raizTrabalho;
        const int distancia = std::abs(referencia - nota);
        const int dobrada = distancia <= 24 ? distancia % 24 : distancia % 12 + 12;
        if (dobrada == 0 || dobrada == 12) continue;
        IndiceGrau g = kGrauDosSemitons[static_cast<size_t>(dobrada)];
        if (g == kNonaAumentada && !temGrau(codigo, kTercaMaior)) g = kTercaMenor;
        if (g == kDecimaPrimeiraAumentada && !temGrau(codigo, kQuinta) && !temGrau(codigo, kQuintaDiminuta) &&
            !temGrau(codigo, kQuintaAumentada)) {
            g = kQuintaDiminuta;
        }
        setGrau(codigo, g, true);
    }

    const IndiceNota nomeRaiz = getNotaSustenido(raizTrabalho);
    setRaiz(codigo, nomeRaiz);
    if (tocou) {
        const IndiceNota nomeBaixo = getNotaSustenido(baixo);
        if (nomeBaixo != nomeRaiz) setBaixo(codigo, nomeBaixo);
    }
    return codigo;
}
