// Chord sheets in both notations: classification, the chords an import
// takes, transposition and ChordPro. Beyond not crashing: transposing keeps
// every line and its ending; a line that stays within the searched part keeps
// its kind; on a chord line every chord symbol, taken up one semitone and down
// again, sounds the same notes as before, and where no chord had to move the
// line comes back blank for blank. A sheet taken to ChordPro keeps every chord,
// and taken back keeps every chord and every word (as ConteudoFolha.h defines them).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/support/ConteudoFolha.h"
#include "AmbienteFuzz.h"
#include "harmony/InterpreteCifras.h"
#include "import/FolhaCifra.h"
#include "import/LinhaCifra.h"

namespace {

// Root, degrees and bass as pitch classes: what a respelling must keep.
std::vector<int> alturas(const std::string& cifra) {
    const Especialista& e = *Especialista::getInstancia();
    const CodigoAcorde codigo = e.interpretarCifra(cifra);
    std::vector<int> r = {e.getClasseRaiz(codigo)};
    for (IndiceGrau g : kGrausArmazenados) r.push_back(e.temGrau(codigo, g) ? 1 : 0);
    r.push_back(e.getBaixo(codigo) >= 0 ? e.getClasseNota(e.getBaixo(codigo)) : -1);
    return r;
}

[[noreturn]] void falhar(const char* oque, const std::string& linha) {
    std::fprintf(stderr, "%s: \"%s\"\n", oque, linha.c_str());
    std::abort();
}

// The line with every token blanked out: what must come back when no chord moved.
std::string semTokens(const std::string& linha, const std::vector<tokensCifra::Trecho>& tokens) {
    std::string r = linha;
    for (const auto& t : tokens) r.replace(t.inicio, t.tamanho, t.tamanho, '\x01');
    return r;
}

bool temPalavraDeUmaLetra(const std::string& linha) {
    for (const auto& t : tokensCifra::tokens(linha)) {
        const std::string_view p = tokensCifra::texto(linha, t);
        if (p == "A" || p == "E" || p == "a" || p == "e") return true;
    }
    return false;
}

void conferirLinha(const std::string& linha, const std::string& acima, const std::string& devolta) {
    using tokensCifra::kMaxCaracteresLinha;
    if (linha.size() > kMaxCaracteresLinha || acima.size() > kMaxCaracteresLinha) return;
    const TipoLinha tipo = linhaCifra::classificar(linha);
    // One-letter chords read as words beside a bare label ("E final"): a
    // transposition that makes or unmakes one may change the kind.
    if (linhaCifra::classificar(acima) != tipo && !temPalavraDeUmaLetra(linha) && !temPalavraDeUmaLetra(acima)) {
        falhar("transposition changed the kind of line", linha);
    }
    if (tipo != TipoLinha::Acordes || linhaCifra::classificar(acima) != tipo) return;
    const auto tokens = tokensCifra::tokens(linha);
    const auto tokensAcima = tokensCifra::tokens(acima);
    const auto tokensDevolta = tokensCifra::tokens(devolta);
    bool nenhumMoveu = tokensAcima.size() == tokens.size() && tokensDevolta.size() == tokens.size();
    for (size_t i = 0; nenhumMoveu && i < tokens.size(); ++i) {
        nenhumMoveu = tokensAcima[i].inicio == tokens[i].inicio && tokensDevolta[i] == tokens[i];
    }
    if (nenhumMoveu && semTokens(devolta, tokensDevolta) != semTokens(linha, tokens)) {
        falhar("up and down again changed the blanks where no chord moved", linha);
    }
    const auto antes = linhaCifra::acordes(linha);
    const auto depois = linhaCifra::acordes(devolta);
    if (antes.size() != depois.size()) falhar("transposition changed the number of chords", linha);
    for (size_t i = 0; i < antes.size(); ++i) {
        if (!linhaCifra::ehCifra(antes[i])) {
            if (antes[i] != depois[i]) falhar("a text that is no chord was rewritten", linha);
            continue;
        }
        if (alturas(antes[i]) != alturas(depois[i])) falhar("up and down again changed a chord", linha);
    }
}

void conferirChordPro(const std::string& folha) {
    // Left out where the text form cannot say what it means: braces and "#"
    // lines, which ChordPro reads as its own directives and comments; and
    // long lines, where the brackets ChordPro adds (and a lyric line merged
    // below a chord line) push chords past the part of a line that is searched.
    if (folha.find_first_of("{}#") != std::string::npos || folha.find('\0') != std::string::npos) return;
    // A symbol longer than a bracket may hold ("Em444...4") goes into ChordPro
    // as a remark in brackets, no chord: it has no fair way back.
    for (const auto& a : folhaCifra::acordes(folha, FormatoFolha::Texto)) {
        if (a.size() > tokensCifra::kMaxCaracteresColchete && linhaCifra::ehCifra(a)) return;
    }
    for (const auto& l : folhaCifra::dividir(folha)) {
        if (l.texto.size() > tokensCifra::kMaxCaracteresLinha / 2) return;
        // A whole line in brackets holding a chord among other words ("[Parte A]",
        // chorinho's sections) is a chord line to the text form and a section
        // label to ChordPro: both readings are fair, so such sheets stay out.
        const size_t inicio = l.texto.find_first_not_of(" \t\r");
        const size_t fim = l.texto.find_last_not_of(" \t\r");
        if (inicio == std::string::npos || l.texto[inicio] != '[' || l.texto[fim] != ']' || fim - inicio < 2) continue;
        const std::string dentro = l.texto.substr(inicio + 1, fim - inicio - 1);
        if (dentro.find_first_of("[]") == std::string::npos && !linhaCifra::ehCifra(dentro) &&
            !conteudoFolha::acordes(l.texto, FormatoFolha::Texto).empty()) {
            return;
        }
    }
    const std::string cp = folhaCifra::converter(folha, FormatoFolha::Texto, FormatoFolha::ChordPro);
    const std::string devolta = folhaCifra::converter(cp, FormatoFolha::ChordPro, FormatoFolha::Texto);
    if (conteudoFolha::acordes(folha, FormatoFolha::Texto) != conteudoFolha::acordes(cp, FormatoFolha::ChordPro)) {
        falhar("ChordPro lost or changed a chord", folha);
    }
    if (conteudoFolha::acordes(devolta, FormatoFolha::Texto) != conteudoFolha::acordes(folha, FormatoFolha::Texto)) {
        falhar("ChordPro and back lost or changed a chord", folha);
    }
    if (conteudoFolha::palavras(devolta) != conteudoFolha::palavras(folha)) falhar("ChordPro and back lost a word", folha);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    if (tamanho < 1) return 0;
    // The first byte chooses the notation.
    AmbienteFuzz::get().usarPortugues(dados[0] & 1);
    const std::string folha(reinterpret_cast<const char*>(dados + 1), tamanho - 1);

    folhaCifra::acordes(folha);
    folhaCifra::converter(folhaCifra::converter(folha, FormatoFolha::Texto, FormatoFolha::ChordPro),
                          FormatoFolha::ChordPro, FormatoFolha::Texto);
    folhaCifra::acordes(folha, FormatoFolha::ChordPro);
    const std::string acima = folhaCifra::transpor(folha, 1, kTransporAcima);
    const std::string devolta = folhaCifra::transpor(acima, 1, kTransporAbaixo);

    const auto linhas = folhaCifra::dividir(folha);
    const auto linhasAcima = folhaCifra::dividir(acima);
    const auto linhasDevolta = folhaCifra::dividir(devolta);
    if (linhasAcima.size() != linhas.size() || linhasDevolta.size() != linhas.size()) {
        falhar("transposition changed the number of lines", folha);
    }
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (linhasAcima[i].fim != linhas[i].fim || linhasDevolta[i].fim != linhas[i].fim) {
            falhar("transposition changed a line ending", linhas[i].texto);
        }
        conferirLinha(linhas[i].texto, linhasAcima[i].texto, linhasDevolta[i].texto);
    }
    conferirChordPro(folha);
    return 0;
}
