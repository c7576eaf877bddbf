#include "import/LinhaCifra.h"

#include <algorithm>

#include "core/base/Excecoes.h"
#include "core/base/Texto1252.h"
#include "harmony/InterpreteCifras.h"

namespace linhaCifra {

namespace {

// One-letter words of both languages that the interpreter also reads as chords.
bool ehPalavraDeUmaLetra(std::string_view token) {
    return token == "A" || token == "E" || token == "a" || token == "e";
}

// A label that reads as a label and not as a word of a sentence: framed by a
// colon, brackets or parentheses, or opening the line ("Solo A E").
bool ehRotuloMarcado(std::string_view token, bool primeiro) {
    if (primeiro) return true;
    const char fim = token.back();
    return fim == ':' || fim == ']' || fim == ')' || token.front() == '(' || token.front() == '[';
}

}  // namespace

bool ehCifra(const std::string& texto) {
    try {
        Especialista::getInstancia()->interpretarCifra(texto);
        return true;
    } catch (const DException&) {
        return false;
    }
}

TipoLinha classificar(std::string_view linha) {
    bool acordeClaro = false;
    bool soAmbiguos = false;
    bool palavraSolta = false;
    int parenteses = 0;
    bool primeiro = true;
    for (const auto& trecho : tokensCifra::tokens(linha)) {
        const std::string_view token = tokensCifra::texto(linha, trecho);
        const bool emObservacao = parenteses > 0 || token.front() == '(';
        parenteses += static_cast<int>(std::count(token.begin(), token.end(), '('));
        parenteses = std::max(0, parenteses - static_cast<int>(std::count(token.begin(), token.end(), ')')));
        if (!tokensCifra::ehCandidato(token)) {
            const bool temLetra = std::any_of(token.begin(), token.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            });
            if (temLetra && !tokensCifra::ehMarcaRepeticao(token) && !ehRotuloMarcado(token, primeiro)) {
                palavraSolta = true;
            }
        } else if (ehCifra(std::string(tokensCifra::texto(linha, tokensCifra::nucleo(linha, trecho))))) {
            if (ehPalavraDeUmaLetra(token)) {
                soAmbiguos = true;
            } else {
                acordeClaro = true;
            }
        } else if (!emObservacao) {
            return TipoLinha::Letra;
        }
        primeiro = false;
    }
    // "E final", "a capo": the chord could as well be a word among words.
    if (soAmbiguos && !acordeClaro && palavraSolta) return TipoLinha::Letra;
    return TipoLinha::Acordes;
}

std::optional<tokensCifra::Trecho> tomIndicado(std::string_view linha) {
    const auto tokens = tokensCifra::tokens(linha);
    if (tokens.size() < 2) return std::nullopt;
    std::string palavra = texto1252::minusculas(tokensCifra::texto(linha, tokens[0]));
    if (!palavra.empty() && palavra.back() == ':') palavra.pop_back();
    if (palavra != "tom" && palavra != "key" && palavra != "tone") return std::nullopt;
    const tokensCifra::Trecho acorde = tokensCifra::nucleo(linha, tokens[1]);
    if (!ehCifra(std::string(tokensCifra::texto(linha, acorde)))) return std::nullopt;
    return acorde;
}

std::vector<tokensCifra::Trecho> trechosAcordes(std::string_view linha) {
    if (classificar(linha) == TipoLinha::Letra) return tokensCifra::textosEntreColchetes(linha);
    std::vector<tokensCifra::Trecho> trechos = tokensCifra::tokens(linha);
    for (auto& t : trechos) {
        const tokensCifra::Trecho n = tokensCifra::nucleo(linha, t);
        if (n != t && ehCifra(std::string(tokensCifra::texto(linha, n)))) t = n;
    }
    return trechos;
}

std::vector<std::string> acordes(std::string_view linha) {
    std::vector<std::string> resultado;
    for (const auto& trecho : trechosAcordes(linha)) resultado.emplace_back(tokensCifra::texto(linha, trecho));
    return resultado;
}

std::string transporCifra(const std::string& cifra, int semitons, DirecaoTransposicao direcao, Acidentes acidentes) {
    const Especialista& especialista = *Especialista::getInstancia();
    const DirecaoTransposicao grafia = acidentes == Acidentes::Sustenidos ? kTransporAcima
                                       : acidentes == Acidentes::Bemois  ? kTransporAbaixo
                                                                         : direcao;
    // Whole octaves sound the same either way round, so the spelling alone picks the way.
    if (semitons % 12 == 0) return especialista.transporCifra(cifra, semitons, grafia);
    if (grafia == direcao) return especialista.transporCifra(cifra, semitons, direcao);
    // The same notes reached the other way round, so that they take its accidentals.
    return especialista.transporCifra(cifra, 12 - semitons % 12, grafia);
}

namespace {

// Each chord of the line with its transposed text, in line order; texts the
// interpreter refuses are left out.
std::vector<Substituicao> acordesReescritos(std::string_view linha, const std::vector<tokensCifra::Trecho>& trechos,
                                            const Reescrita& reescrever) {
    std::vector<Substituicao> resultado;
    for (const auto& trecho : trechos) {
        const std::string original(tokensCifra::texto(linha, trecho));
        try {
            std::string transposta = reescrever(original);
            if (transposta != original) resultado.push_back({trecho.inicio, trecho.tamanho, std::move(transposta)});
        } catch (const DException&) {
            // Not a chord symbol (a song part, a bar line, a word): it stays as written.
        }
    }
    return resultado;
}

// The gap between two tokens made `largura` long by blanks alone, added or
// taken at its last run of blanks so that brackets and tabs stay; it never
// loses that run's last blank. A gap without blanks stays as it is.
std::string ajustarIntervalo(std::string_view intervalo, size_t largura) {
    std::string novo(intervalo);
    const size_t fimRun = novo.find_last_of(' ');
    if (fimRun == std::string::npos) return novo;
    size_t inicioRun = fimRun;
    while (inicioRun > 0 && novo[inicioRun - 1] == ' ') --inicioRun;
    if (largura > novo.size()) {
        novo.insert(fimRun, largura - novo.size(), ' ');
    } else if (largura < novo.size()) {
        novo.erase(inicioRun, std::min(novo.size() - largura, fimRun - inicioRun));
    }
    return novo;
}

}  // namespace

std::vector<Substituicao> substituicoesTransposicao(std::string_view linha, int semitons,
                                                    DirecaoTransposicao direcao, Acidentes acidentes) {
    return substituicoesReescrita(
        linha, [&](const std::string& cifra) { return transporCifra(cifra, semitons, direcao, acidentes); });
}

std::vector<Substituicao> substituicoesReescrita(std::string_view linha, const Reescrita& reescrever) {
    if (classificar(linha) == TipoLinha::Letra) {
        return acordesReescritos(linha, tokensCifra::textosEntreColchetes(linha), reescrever);
    }
    const std::vector<tokensCifra::Trecho> tokens = tokensCifra::tokens(linha);
    std::vector<tokensCifra::Trecho> nucleos;
    for (const auto& t : tokens) nucleos.push_back(tokensCifra::nucleo(linha, t));
    const std::vector<Substituicao> novas = acordesReescritos(linha, nucleos, reescrever);

    std::vector<Substituicao> resultado;
    size_t proxima = 0;      // next chord replacement to use
    size_t fimNovo = 0;      // where the previous token ends in the new line
    for (size_t i = 0; i < tokens.size(); ++i) {
        const auto& t = tokens[i];
        std::string textoNovo(tokensCifra::texto(linha, t));
        if (proxima < novas.size() && novas[proxima].inicio >= t.inicio &&
            novas[proxima].inicio < t.inicio + t.tamanho) {
            const Substituicao& s = novas[proxima++];
            textoNovo.replace(s.inicio - t.inicio, s.tamanho, s.texto);
        }
        const size_t inicioRegiao = i == 0 ? t.inicio : tokens[i - 1].inicio + tokens[i - 1].tamanho;
        std::string novo;
        if (i == 0) {
            novo = textoNovo;
            fimNovo = t.inicio;
        } else {
            const std::string_view intervalo = linha.substr(inicioRegiao, t.inicio - inicioRegiao);
            // The column it had, unless the token before now reaches it.
            novo = ajustarIntervalo(intervalo, t.inicio > fimNovo ? t.inicio - fimNovo : 0) + textoNovo;
        }
        const std::string_view antigo = linha.substr(inicioRegiao, t.inicio + t.tamanho - inicioRegiao);
        fimNovo += novo.size();
        if (novo == antigo) continue;
        // Only the part that differs, so that an unchanged lead stays the widget's own text.
        size_t comum = 0;
        while (comum < novo.size() && comum < antigo.size() && novo[comum] == antigo[comum]) ++comum;
        resultado.push_back({inicioRegiao + comum, antigo.size() - comum, novo.substr(comum)});
    }
    return resultado;
}

std::string aplicar(std::string_view linha, const std::vector<Substituicao>& substituicoes) {
    std::string resultado;
    resultado.reserve(linha.size() + 4 * substituicoes.size());
    size_t copiado = 0;
    for (const auto& s : substituicoes) {
        if (s.inicio < copiado || s.inicio + s.tamanho > linha.size()) continue;  // overlapping or outside
        resultado.append(linha.substr(copiado, s.inicio - copiado));
        resultado.append(s.texto);
        copiado = s.inicio + s.tamanho;
    }
    resultado.append(linha.substr(copiado));
    return resultado;
}

std::string transpor(std::string_view linha, int semitons, DirecaoTransposicao direcao, Acidentes acidentes) {
    return aplicar(linha, substituicoesTransposicao(linha, semitons, direcao, acidentes));
}

}  // namespace linhaCifra
