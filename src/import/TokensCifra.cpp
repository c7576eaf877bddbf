/*
 * Splits a chord-sheet line into tokens between separators and into bracketed texts, and sets
 * aside the tokens that cannot be chords: skip words, section labels and repeat marks. Every
 * result is a Trecho of byte offsets into the whole line, so callers cut the text back out with
 * texto. Only the first kMaxCaracteresLinha bytes are scanned, and nucleo then narrows a kept
 * token to the chord symbol between glued bar and bracket signs.
 */
#include "import/TokensCifra.h"

#include <algorithm>

#include "core/base/Texto1252.h"

namespace tokensCifra {

std::string_view parteExaminada(std::string_view linha) { return linha.substr(0, kMaxCaracteresLinha); }

std::vector<Trecho> tokens(std::string_view linha) {
    std::vector<Trecho> resultado;
    size_t i = 0;
    while (i < linha.size()) {
        i = linha.find_first_not_of(kSeparadores, i);
        if (i == std::string_view::npos) break;
        size_t fim = linha.find_first_of(kSeparadores, i);
        if (fim == std::string_view::npos) fim = linha.size();
        // A token reaching past byte 500 ends the scan, so it and everything after it are dropped.
        // A token ending exactly at 500 is kept.
        if (fim > kMaxCaracteresLinha) break;
        resultado.push_back({i, fim - i});
        i = fim;
    }
    return resultado;
}

bool temPalavraIgnorada(std::string_view token) {
    // Only the first 16 bytes are lower-cased and searched, and a skip word matches anywhere
    // inside them as a substring, so "Intro:" and "(Repeat)" both count.
    const std::string inicio = texto1252::minusculas(token.substr(0, kCaracteresPalavraIgnorada));
    return std::any_of(kPalavrasIgnoradas.begin(), kPalavrasIgnoradas.end(),
                       [&](std::string_view palavra) { return inicio.find(palavra) != std::string::npos; });
}

namespace {

bool ehLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// Punctuation that frames a label or a repeat mark: (x2), [Chorus], Ponte:, Solo...
constexpr std::string_view kMoldura = "()[]{}:;,.!*-|";

std::string_view semMoldura(std::string_view token) {
    const size_t inicio = token.find_first_not_of(kMoldura);
    // A token made only of frame characters has no inner word and yields an empty view.
    if (inicio == std::string_view::npos) return {};
    const size_t fim = token.find_last_not_of(kMoldura);
    return token.substr(inicio, fim - inicio + 1);
}

}  // namespace

bool ehRotuloSecao(std::string_view token) {
    // "N.C." loses its last dot with the frame; "Pre-Chorus" keeps its inner dash.
    const std::string palavra = texto1252::minusculas(semMoldura(token));
    if (palavra.empty()) return false;
    return std::any_of(std::begin(kRotulosSecao), std::end(kRotulosSecao),
                       [&](std::string_view r) { return palavra == r; });
}

bool ehMarcaRepeticao(std::string_view token) {
    const std::string_view p = semMoldura(token);
    // x2, 2x, x12: digits with one x before or after them.
    if (p.size() < 2) return false;
    const bool xAntes = p.front() == 'x' || p.front() == 'X';
    const bool xDepois = p.back() == 'x' || p.back() == 'X';
    // Exactly one end must be an x, so "xx" and "22" fail here. The size check above leaves at
    // least one character between, and all of those must be digits.
    if (xAntes == xDepois) return false;
    const std::string_view digitos = xAntes ? p.substr(1) : p.substr(0, p.size() - 1);
    return std::all_of(digitos.begin(), digitos.end(), ehDigito);
}

Trecho nucleo(std::string_view linha, Trecho token) {
    const std::string_view t = texto(linha, token);
    constexpr std::string_view kAntes = "|:(%*";
    constexpr std::string_view kDepois = "|:,;.*";
    size_t inicio = t.find_first_not_of(kAntes);
    if (inicio == std::string_view::npos) return token;
    // Signs after the chord and parentheses it does not open come off in any
    // order ("G):|", "A|)"): a sign left glued would be read as part of the chord.
    size_t fim = t.size();
    while (fim > inicio) {
        const std::string_view meio = t.substr(inicio, fim - inicio);
        const bool sinal = kDepois.find(meio.back()) != std::string_view::npos;
        // A ")" is stripped only while the remaining text has more closing than opening
        // parentheses. In "Am7(9)" the counts tie and the chord keeps it. In "G):|" the "|" and
        // ":" go first, then the ")" that has no "(" before it.
        const bool fechaSobrando = meio.back() == ')' && std::count(meio.begin(), meio.end(), '(') <
                                                             std::count(meio.begin(), meio.end(), ')');
        if (!sinal && !fechaSobrando) break;
        --fim;
    }
    // If the trailing signs take everything after the leading ones, as in "(.", the whole token is
    // returned untouched.
    if (fim <= inicio) return token;
    return {token.inicio + inicio, fim - inicio};
}

bool ehCandidato(std::string_view token) {
    if (temPalavraIgnorada(token) || ehRotuloSecao(token) || ehMarcaRepeticao(token)) return false;
    return std::any_of(token.begin(), token.end(), ehLetra);
}

std::vector<Trecho> textosEntreColchetes(std::string_view linha) {
    const std::string_view parte = parteExaminada(linha);
    std::vector<Trecho> resultado;
    size_t abertura = std::string_view::npos;
    for (size_t i = 0; i < parte.size(); ++i) {
        if (parte[i] == '[') {
            abertura = i;
        } else if (parte[i] == ']' && abertura != std::string_view::npos) {
            const size_t tamanho = i - abertura - 1;
            // Empty brackets "[]" give a zero-length Trecho. The offset is one past the "[", so
            // the brackets themselves stay outside.
            if (tamanho <= kMaxCaracteresColchete) resultado.push_back({abertura + 1, tamanho});
        }
    }
    return resultado;
}

}  // namespace tokensCifra
