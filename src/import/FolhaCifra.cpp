/*
 * Reads a whole chord sheet line by line, sends each line to the ChordPro reader or the
 * chords-over-lyrics reader by the format flag, and joins the lines back with their original
 * endings. Key detection, accidental choice and chord rewriting all go through the shared
 * Especialista instance, and a text it refuses is treated as not a chord. The transposition picks
 * one spelling for the whole sheet before any line is rewritten, and each line's replacements are
 * then applied on that line alone.
 */
#include "import/FolhaCifra.h"

#include <array>
#include <map>

#include "core/base/Excecoes.h"
#include "core/base/Texto1252.h"
#include "harmony/InterpreteCifras.h"
#include "import/ChordPro.h"
#include "import/LinhaCifra.h"

namespace folhaCifra {

// An empty sheet gives no lines, and a final "\n" adds no empty line after it, so
// juntar(dividir(x)) equals x; a "\r" that is not right before "\n" stays in the text.
std::vector<LinhaFolha> dividir(std::string_view folha) {
    std::vector<LinhaFolha> linhas;
    size_t inicio = 0;
    while (inicio < folha.size()) {
        const size_t quebra = folha.find('\n', inicio);
        if (quebra == std::string_view::npos) {
            linhas.push_back({std::string(folha.substr(inicio)), ""});
            break;
        }
        // The quebra > inicio test keeps the "\r" check inside the current line, so an empty line
        // ("\n" at inicio) never looks at the previous line's characters.
        const bool comRetorno = quebra > inicio && folha[quebra - 1] == '\r';
        const size_t fimTexto = comRetorno ? quebra - 1 : quebra;
        linhas.push_back({std::string(folha.substr(inicio, fimTexto - inicio)), comRetorno ? "\r\n" : "\n"});
        inicio = quebra + 1;
    }
    return linhas;
}

std::string juntar(const std::vector<LinhaFolha>& linhas) {
    std::string folha;
    for (const auto& linha : linhas) folha += linha.texto + linha.fim;
    return folha;
}

FormatoFolha detectarFormato(std::string_view folha) {
    return chordPro::pareceChordPro(folha) ? FormatoFolha::ChordPro : FormatoFolha::Texto;
}

std::vector<tokensCifra::Trecho> trechosAcordes(std::string_view linha, FormatoFolha formato) {
    return formato == FormatoFolha::ChordPro ? chordPro::trechosAcordes(linha) : linhaCifra::trechosAcordes(linha);
}

std::vector<std::string> acordes(std::string_view folha, FormatoFolha formato) {
    std::vector<std::string> resultado;
    for (const auto& linha : dividir(folha)) {
        for (const auto& t : trechosAcordes(linha.texto, formato)) {
            resultado.emplace_back(tokensCifra::texto(linha.texto, t));
        }
    }
    return resultado;
}

namespace {

// A chord counts as minor only with a minor third and no major third, so a chord holding both
// counts as major; a text the interpreter refuses gives no key.
std::optional<Tonalidade> tonalidadeDoAcorde(const std::string& cifra) {
    const Especialista& e = *Especialista::getInstancia();
    try {
        const CodigoAcorde codigo = e.interpretarCifra(cifra);
        return Tonalidade{e.getClasseRaiz(codigo), e.temGrau(codigo, grau::kTercaMenor) && !e.temGrau(codigo, grau::kTercaMaior)};
    } catch (const DException&) {
        return std::nullopt;
    }
}

}  // namespace

// A stated key ends the search wherever it appears, and chords counted before it are dropped; a
// stated key that fails to parse falls through, so that line's chords are still counted.
std::optional<Tonalidade> tonalidade(std::string_view folha, FormatoFolha formato) {
    std::vector<Tonalidade> acordesLidos;
    for (const auto& linha : dividir(folha)) {
        if (formato == FormatoFolha::ChordPro) {
            const auto d = chordPro::diretiva(linha.texto);
            if (d && d->nome == "key") {
                if (const auto tom = tonalidadeDoAcorde(d->valor)) return tom;
            }
        } else if (const auto t = linhaCifra::tomIndicado(linha.texto)) {
            if (const auto tom = tonalidadeDoAcorde(std::string(tokensCifra::texto(linha.texto, *t)))) return tom;
        }
        for (const auto& t : trechosAcordes(linha.texto, formato)) {
            if (const auto tom = tonalidadeDoAcorde(std::string(tokensCifra::texto(linha.texto, t)))) {
                acordesLidos.push_back(*tom);
            }
        }
    }
    if (acordesLidos.empty()) return std::nullopt;
    std::array<int, 12> vezes{};
    std::array<int, 12> menores{};
    for (const auto& t : acordesLidos) {
        ++vezes[t.classe];
        if (t.menor) ++menores[t.classe];
    }
    // The earliest of the most frequent roots wins a tie.
    int comum = acordesLidos.front().classe;
    // Only a strictly higher count replaces comum, so the first root to reach the top count keeps
    // it.
    for (const auto& t : acordesLidos) {
        if (vezes[t.classe] > vezes[comum]) comum = t.classe;
    }
    const Tonalidade primeiro = acordesLidos.front();
    // The key is minor when more than half of that root's chords are minor, so exactly half gives
    // major.
    const Tonalidade maisComum{comum, 2 * menores[comum] > vezes[comum]};
    // E.g. chords C, F, F, Bb: the first is C major (sharps) and the most common is F major
    // (flats), so F wins; chords A, D, D, E: A and D major both take sharps, so A is kept.
    return escritaComBemois(primeiro) == escritaComBemois(maisComum) ? primeiro : maisComum;
}

bool escritaComBemois(Tonalidade tom) {
    // F, Bb, Eb, Ab, Db, Gb and Dm, Gm, Cm, Fm, Bbm, Ebm.
    constexpr std::array<bool, 12> kMaiores = {false, true, false, true, false, true,
                                               true,  false, true, false, true, false};
    constexpr std::array<bool, 12> kMenores = {true, false, true, true, false, true,
                                               false, true, false, false, true, false};
    // Wraps classes outside 0..11 (e.g. -1 to 11, 14 to 2), since callers add semitones without
    // wrapping.
    const int classe = ((tom.classe % 12) + 12) % 12;
    return tom.menor ? kMenores[classe] : kMaiores[classe];
}

Acidentes acidentesEscritos(std::string_view folha, FormatoFolha formato) {
    const Especialista& e = *Especialista::getInstancia();
    int sustenidos = 0;
    int bemois = 0;
    const auto contar = [&](IndiceNota nota) {
        const std::string nome = e.getNomeNota(nota);
        if (nome.find('#') != std::string::npos) ++sustenidos;
        if (e.usaBemol(nome)) ++bemois;
    };
    for (const auto& linha : dividir(folha)) {
        for (const auto& t : trechosAcordes(linha.texto, formato)) {
            try {
                const CodigoAcorde codigo = e.interpretarCifra(std::string(tokensCifra::texto(linha.texto, t)));
                contar(e.getRaiz(codigo));
                // A negative bass means the chord names none, so only its root is counted.
                if (e.getBaixo(codigo) >= 0) contar(e.getBaixo(codigo));
            } catch (const DException&) {
                // A label or a word: it writes no accidental.
            }
        }
    }
    if (sustenidos == bemois) return Acidentes::PelaDirecao;
    return sustenidos > bemois ? Acidentes::Sustenidos : Acidentes::Bemois;
}

namespace {

// Keys with six or seven accidentals either way: F#/Gb, C#/Db, D#m/Ebm, A#m/Bbm.
bool escritaDeDoisModos(Tonalidade tom) {
    const int classe = ((tom.classe % 12) + 12) % 12;
    return tom.menor ? (classe == 3 || classe == 10) : (classe == 6 || classe == 1);
}

}  // namespace

Acidentes acidentesDaTransposicao(std::string_view folha, FormatoFolha formato, int semitons,
                                  DirecaoTransposicao direcao, GrafiaTransposicao grafia) {
    if (grafia == GrafiaTransposicao::Direcao) return Acidentes::PelaDirecao;
    const auto tom = tonalidade(folha, formato);
    if (!tom) return Acidentes::PelaDirecao;
    // A downward move becomes a negative step; chegada may then leave 0..11, and the helpers wrap
    // it.
    const int passo = direcao == kTransporAcima ? semitons : -semitons;
    const Tonalidade chegada{tom->classe + passo, tom->menor};
    if (escritaDeDoisModos(chegada)) {
        // The side of the circle of fifths the song is on: E and G land in F#, F and Ab in Gb.
        // C and Am are on neither side, and F#/Gb (D#m/Ebm...) on the side the sheet writes.
        const bool neutro = ((tom->classe % 12) + 12) % 12 == (tom->menor ? 9 : 0);
        // E.g. from E up 2 lands in F#: E is on the sharp side, so Sustenidos; from F up 1 lands
        // in Gb: Bemois; from C up 6 the sheet's own accidentals decide.
        if (!neutro && !escritaDeDoisModos(*tom)) {
            return escritaComBemois(*tom) ? Acidentes::Bemois : Acidentes::Sustenidos;
        }
        const Acidentes escritos = acidentesEscritos(folha, formato);
        if (escritos != Acidentes::PelaDirecao) return escritos;
    }
    // Also reached when the sheet writes no accidentals or as many of each; for F#/Gb major the
    // table then gives flats.
    return escritaComBemois(chegada) ? Acidentes::Bemois : Acidentes::Sustenidos;
}

std::vector<Substituicao> substituicoesTransposicao(std::string_view linha, FormatoFolha formato, int semitons,
                                                    DirecaoTransposicao direcao, Acidentes acidentes) {
    return substituicoesReescrita(linha, formato, [&](const std::string& cifra) {
        return linhaCifra::transporCifra(cifra, semitons, direcao, acidentes);
    });
}

std::vector<Substituicao> substituicoesReescrita(std::string_view linha, FormatoFolha formato,
                                                 const linhaCifra::Reescrita& reescrever) {
    if (formato == FormatoFolha::Texto) return linhaCifra::substituicoesReescrita(linha, reescrever);
    // In ChordPro only bracket chords and the key are chords; the words around them move with them.
    std::vector<Substituicao> resultado;
    // Bracket chords sit inside the lyric, so only the chord's own span is replaced and no column
    // needs keeping; replacements come out in line order, as aplicar needs.
    for (const auto& t : chordPro::trechosAcordes(linha)) {
        const std::string original(tokensCifra::texto(linha, t));
        try {
            std::string novo = reescrever(original);
            if (novo != original) resultado.push_back({t.inicio, t.tamanho, std::move(novo)});
        } catch (const DException&) {
            // Not a chord symbol: it stays as written.
        }
    }
    return resultado;
}

std::string transpor(std::string_view folha, int semitons, DirecaoTransposicao direcao, FormatoFolha formato,
                     GrafiaTransposicao grafia) {
    // The spelling is chosen once from the whole sheet, so every line writes the same accidentals
    // even when a line alone would suggest the other ones.
    const Acidentes acidentes = acidentesDaTransposicao(folha, formato, semitons, direcao, grafia);
    std::vector<LinhaFolha> linhas = dividir(folha);
    for (auto& linha : linhas) {
        linha.texto =
            linhaCifra::aplicar(linha.texto, substituicoesTransposicao(linha.texto, formato, semitons, direcao, acidentes));
    }
    return juntar(linhas);
}

std::string titulo(std::string_view folha, FormatoFolha formato) {
    if (formato == FormatoFolha::ChordPro) return chordPro::titulo(folha);
    // A chords-over-lyrics title is found by converting the whole sheet to ChordPro and reading
    // its {title}.
    return chordPro::titulo(chordPro::deTexto(folha));
}

std::string converter(std::string_view folha, FormatoFolha de, FormatoFolha para) {
    // The same format asked for both sides returns a copy without parsing.
    if (de == para) return std::string(folha);
    return para == FormatoFolha::ChordPro ? chordPro::deTexto(folha) : chordPro::paraTexto(folha);
}

std::string tabulacoesComoBrancos(std::string_view texto) {
    std::string resultado;
    resultado.reserve(texto.size());
    for (const char c : texto) {
        if (c == '\t') {
            // Each tab becomes the same number of blanks whatever its column, so text after a tab
            // moves by a fixed amount; the reserve is only a lower bound.
            resultado.append(kBrancosPorTabulacao, ' ');
        } else {
            resultado += c;
        }
    }
    return resultado;
}

std::optional<FormatoFolha> formatoDoArquivo(std::string_view nome) {
    const size_t ponto = nome.find_last_of('.');
    // The dot must lie in the last "/"-separated part, so "dir.v/song" gives nothing; "song."
    // gives an empty extension, which matches no format.
    if (ponto == std::string_view::npos || nome.find('/', ponto) != std::string_view::npos) return std::nullopt;
    const std::string extensao = texto1252::minusculas(nome.substr(ponto + 1));
    if (extensao == "txt") return FormatoFolha::Texto;
    for (const std::string_view e : {"cho", "chordpro", "chopro", "crd", "pro"}) {
        if (extensao == e) return FormatoFolha::ChordPro;
    }
    return std::nullopt;
}

}  // namespace folhaCifra
