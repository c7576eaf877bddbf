/*
 * Finds the capo a chord sheet states and rewrites the sheet for another capo. indicacao scans the
 * lines in order and keeps the first match, as a ChordPro directive or as a text line. mudanca
 * reads the current fret from that match and gets a per-chord rewrite from reescritaDeCapo. It
 * applies the rewrite to every line, then changes, removes or inserts the capo line. comCapo
 * applies those edits to the same split of lines and joins them again; nomeTom names the key after
 * the first chord whose root matches it.
 */
#include "import/CapoFolha.h"

#include <algorithm>
#include <map>

#include "core/base/Excecoes.h"
#include "core/base/Texto1252.h"
#include "harmony/biblioteca/GerenciadorAcordes.h"
#include "harmony/InterpreteCifras.h"
#include "import/ChordPro.h"
#include "instruments/Capotraste.h"

namespace capoFolha {

namespace {

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// The fret a text-form capo line gives: the first number after the word,
// with an ordinal's ending at most ("3", "3ª", "2nd", "3a").
std::optional<Indicacao> indicacaoTexto(std::string_view linha, size_t indice) {
    const auto tokens = tokensCifra::tokens(linha);
    // A capo line needs the word plus at least one more token.
    if (tokens.size() < 2) return std::nullopt;
    std::string palavra = texto1252::minusculas(tokensCifra::texto(linha, tokens[0]));
    // The colon is dropped so that "Capo:" matches as well as "Capo".
    if (!palavra.empty() && palavra.back() == ':') palavra.pop_back();
    if (palavra != "capo" && palavra != "capotraste") return std::nullopt;
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string_view t = tokensCifra::texto(linha, tokens[i]);
        const size_t digitos = std::find_if_not(t.begin(), t.end(), ehDigito) - t.begin();
        // Tokens that do not start with a digit, such as "na" in "Capotraste na 3ª casa", are
        // passed over.
        if (digitos == 0) continue;
        // The first numbered token decides the line: "3ª" gives 1 digit and 1 byte after it, and
        // "2nd" gives 1 and 2, so both pass. "123" or "3rd." rejects the whole line, and no later
        // token is tried.
        if (digitos > 2 || t.size() - digitos > 2) return std::nullopt;
        const int capo = std::stoi(std::string(t.substr(0, digitos)));
        if (capo > capotraste::kCapoMaximo) return std::nullopt;
        // The span covers only the digits, so mudanca can replace the number and keep any ordinal
        // ending.
        return Indicacao{indice, {tokens[i].inicio, digitos}, capo};
    }
    return std::nullopt;
}

std::optional<Indicacao> indicacaoChordPro(std::string_view linha, size_t indice) {
    const auto d = chordPro::diretiva(linha);
    // The value must be one or two bare digits, so "{capo: 3rd}" states no capo.
    if (!d || d->nome != "capo" || d->valor.empty() || d->valor.size() > 2 ||
        !std::all_of(d->valor.begin(), d->valor.end(), ehDigito)) {
        return std::nullopt;
    }
    const int capo = std::stoi(d->valor);
    if (capo > capotraste::kCapoMaximo) return std::nullopt;
    return Indicacao{indice, d->trechoValor, capo};
}

// Where a new capo line goes: after the song's opening lines (title, key...).
size_t lugarDoCapo(const std::vector<LinhaFolha>& linhas, std::string_view folha, FormatoFolha formato) {
    if (formato == FormatoFolha::Texto) return chordPro::linhasCabecalhoTexto(folha);
    size_t i = 0;
    for (; i < linhas.size(); ++i) {
        // The loop stops at the first line that is not an opening directive. A new line goes
        // before that line, or last when every line is such a directive.
        const auto d = chordPro::diretiva(linhas[i].texto);
        // Song parts and remarks belong to the song itself.
        if (!d || d->nome.starts_with("start_of") || d->nome.starts_with("so") || d->nome == "c" ||
            d->nome.starts_with("comment")) {
            break;
        }
    }
    return i;
}

}  // namespace

std::optional<Indicacao> indicacao(std::string_view folha, FormatoFolha formato) {
    const auto linhas = folhaCifra::dividir(folha);
    for (size_t i = 0; i < linhas.size(); ++i) {
        // A ChordPro song may say it in words too ("Capotraste na 3ª casa" kept from a pasted sheet).
        auto achada = formato == FormatoFolha::ChordPro ? indicacaoChordPro(linhas[i].texto, i) : std::nullopt;
        // In ChordPro, a directive that is not a capo is never read as a text line. Other lines
        // get the text form's reading too.
        if (!achada && !(formato == FormatoFolha::ChordPro && chordPro::diretiva(linhas[i].texto))) {
            achada = indicacaoTexto(linhas[i].texto, i);
        }
        if (achada) return achada;
    }
    return std::nullopt;
}

int capoIndicado(std::string_view folha, FormatoFolha formato) {
    const auto achada = indicacao(folha, formato);
    return achada ? achada->capo : 0;
}

linhaCifra::Reescrita reescritaDeCapo(std::string_view folha, FormatoFolha formato, int de, int para) {
    // The same capo leaves every chord as written.
    if (para == de) return [](const std::string& cifra) { return cifra; };
    if (para > de) {
        // The song's shapes share one spelling, the one sheet-capo gives
        // them (never F# beside Db); a chord the list misses is named alone.
        const int casas = para - de;
        const std::vector<std::string> cifras = folhaCifra::acordes(folha, formato);
        std::map<std::string, std::string> formas;
        try {
            const std::vector<std::string> nomes = GerenciadorAcordes::nomesFormas(cifras, casas);
            // Symbols pair with shapes by position. For a repeated symbol, emplace keeps the first
            // shape.
            for (size_t i = 0; i < cifras.size() && i < nomes.size(); ++i) formas.emplace(cifras[i], nomes[i]);
        } catch (const DException&) {
            // When any symbol fails to read, no shared spelling is used, and each chord is named
            // on its own by the fallback below.
            formas.clear();
        }
        return [casas, formas = std::move(formas)](const std::string& cifra) {
            const auto achada = formas.find(cifra);
            return achada != formas.end() ? achada->second : GerenciadorAcordes::nomeForma(cifra, casas);
        };
    }
    // Lowering the capo raises the written chords: from capo 3 to capo 1, semitons is 2, so G
    // becomes A.
    const int semitons = de - para;
    const Acidentes acidentes =
        folhaCifra::acidentesDaTransposicao(folha, formato, semitons, kTransporAcima, GrafiaTransposicao::Tom);
    return [=](const std::string& cifra) { return linhaCifra::transporCifra(cifra, semitons, kTransporAcima, acidentes); };
}

Mudanca mudanca(std::string_view folha, FormatoFolha formato, int capo) {
    const auto marca = indicacao(folha, formato);
    const int atual = marca ? marca->capo : 0;
    const std::vector<LinhaFolha> linhas = folhaCifra::dividir(folha);
    Mudanca m;
    // There is one list per line even when nothing changes, so callers can index the result by
    // line.
    m.substituicoes.resize(linhas.size());
    if (capo == atual) return m;
    const linhaCifra::Reescrita reescrever = reescritaDeCapo(folha, formato, atual, capo);
    for (size_t i = 0; i < linhas.size(); ++i) {
        m.substituicoes[i] = folhaCifra::substituicoesReescrita(linhas[i].texto, formato, reescrever);
    }
    // Moving to capo 0 drops the stated line. That line's computed replacements are then discarded
    // along with it.
    if (marca && capo == 0) {
        m.linhaRemovida = marca->linha;
    } else if (marca) {
        // Only the fret changes on a capo line: it holds no chord.
        m.substituicoes[marca->linha] = {{marca->numero.inicio, marca->numero.tamanho, std::to_string(capo)}};
    } else {
        // A sheet without a capo line gets one, in its own format.
        m.linhaInserida = lugarDoCapo(linhas, folha, formato);
        m.textoInserido =
            formato == FormatoFolha::ChordPro ? "{capo: " + std::to_string(capo) + "}" : "Capo: " + std::to_string(capo);
    }
    return m;
}

std::string comCapo(std::string_view folha, FormatoFolha formato, int capo) {
    const Mudanca m = mudanca(folha, formato, capo);
    // The sheet is split the same way as in mudanca, so the replacement lists line up with these
    // lines.
    std::vector<LinhaFolha> linhas = folhaCifra::dividir(folha);
    for (size_t i = 0; i < linhas.size(); ++i) linhas[i].texto = linhaCifra::aplicar(linhas[i].texto, m.substituicoes[i]);
    // The inserted line starts without an ending; moverLinhaCapo gives it one that matches the
    // sheet.
    moverLinhaCapo(linhas, m, LinhaFolha{m.textoInserido, ""});
    return folhaCifra::juntar(linhas);
}

std::optional<std::string> nomeTom(std::string_view folha, FormatoFolha formato) {
    const auto tom = folhaCifra::tonalidade(folha, formato);
    if (!tom) return std::nullopt;
    const Especialista& e = *Especialista::getInstancia();
    for (const auto& cifra : folhaCifra::acordes(folha, formato)) {
        try {
            // Chords that do not read, or whose root differs from the key's, are skipped.
            if (e.getClasseRaiz(e.interpretarCifra(cifra)) != tom->classe) continue;
        } catch (const DException&) {
            continue;
        }
        // The root is the letter plus one '#' or 'b' when present. "Bb7" under a minor key gives
        // "Bbm".
        const size_t raiz = cifra.size() > 1 && (cifra[1] == '#' || cifra[1] == 'b') ? 2 : 1;
        return cifra.substr(0, raiz) + (tom->menor ? "m" : "");
    }
    return std::nullopt;
}

}  // namespace capoFolha
