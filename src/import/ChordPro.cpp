#include "import/ChordPro.h"

#include <algorithm>

#include "core/base/Texto1252.h"
#include "harmony/InterpreteCifras.h"
#include "import/FolhaCifra.h"
#include "import/LinhaCifra.h"

namespace chordPro {

namespace {

constexpr std::string_view kBrancos = " \t\r";

std::string_view aparar(std::string_view t) {
    const size_t inicio = t.find_first_not_of(kBrancos);
    if (inicio == std::string_view::npos) return {};
    return t.substr(inicio, t.find_last_not_of(kBrancos) - inicio + 1);
}

bool eh(const Diretiva& d, std::initializer_list<std::string_view> nomes) {
    return std::find(nomes.begin(), nomes.end(), d.nome) != nomes.end();
}

bool ehTitulo(const Diretiva& d) { return eh(d, {"title", "t"}); }
bool ehSubtitulo(const Diretiva& d) { return eh(d, {"subtitle", "st", "su"}); }
bool ehComentario(const Diretiva& d) {
    return eh(d, {"comment", "c", "comment_italic", "ci", "comment_box", "cb", "highlight"});
}

// Words of the text form, in the notation's language.
std::string_view palavraTom() { return Especialista::notacaoBrasileira() ? "Tom" : "Key"; }
std::string_view palavraRefrao() { return Especialista::notacaoBrasileira() ? "Refr\xE3o" : "Chorus"; }

// A chord line over a lyric line, or a chords-only ChordPro line, in both forms.
struct ChordProLinha {
    std::string letra;                 // the words, brackets taken out
    std::vector<std::pair<size_t, std::string>> acordes;  // column in `letra`, chord
    // A bracket text left among the words that still reads as a chord ("[F)]"):
    // the text form would read it in place, so the line cannot be split.
    bool acordeNasPalavras = false;
};

ChordProLinha separar(std::string_view linha) {
    ChordProLinha r;
    const auto colchetes = tokensCifra::textosEntreColchetes(linha);
    size_t copiado = 0;
    for (const auto& t : colchetes) {
        // A bracket text that is no chord symbol ("[Chorus]" in a sentence) stays among the words.
        const std::string_view acorde = tokensCifra::texto(linha, t);
        // Signs a chord line would read apart from the chord ("C|") keep it among the words too.
        const tokensCifra::Trecho inteiro{0, acorde.size()};
        if (t.inicio - 1 < copiado || !linhaCifra::ehCifra(std::string(acorde))) continue;
        if (!(tokensCifra::nucleo(acorde, inteiro) == inteiro) ||
            acorde.find_first_of(tokensCifra::kSeparadores) != std::string_view::npos) {
            r.acordeNasPalavras = true;
            continue;
        }
        r.letra.append(linha.substr(copiado, t.inicio - 1 - copiado));
        r.acordes.emplace_back(r.letra.size(), std::string(tokensCifra::texto(linha, t)));
        copiado = t.inicio + t.tamanho + 1;
    }
    r.letra.append(linha.substr(std::min(copiado, linha.size())));
    return r;
}

// Every bracket chord stands apart from the text around it ("Intro: [Am] [F]"),
// so taking the brackets away glues no chord to a word ("[G]7" is G over "7").
bool acordesSoltos(std::string_view linha) {
    for (const auto& t : tokensCifra::textosEntreColchetes(linha)) {
        const size_t antes = t.inicio - 1;
        const size_t depois = t.inicio + t.tamanho + 1;
        // Blanks, bar and repeat signs and punctuation may touch a chord: a chord line reads them apart from it.
        if (antes > 0 && std::string_view(" \t\r|:(%*").find(linha[antes - 1]) == std::string_view::npos) return false;
        if (depois < linha.size() && std::string_view(" \t\r|:,;.*)").find(linha[depois]) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool semCandidatos(std::string_view texto) {
    for (const auto& t : tokensCifra::tokens(texto)) {
        if (tokensCifra::ehCandidato(tokensCifra::texto(texto, t))) return false;
    }
    return true;
}

// A text-form line that is all label: "[Refrão]", "[Verse 1]".
std::optional<std::string> rotuloEntreColchetes(std::string_view linha) {
    const std::string_view t = aparar(linha);
    if (t.size() < 3 || t.front() != '[' || t.back() != ']') return std::nullopt;
    const std::string_view dentro = t.substr(1, t.size() - 2);
    if (dentro.find_first_of("[]") != std::string_view::npos) return std::nullopt;
    if (linhaCifra::ehCifra(std::string(aparar(dentro)))) return std::nullopt;
    return std::string(aparar(dentro));
}

std::optional<std::string> capoIndicado(std::string_view linha) {
    const auto tokens = tokensCifra::tokens(linha);
    if (tokens.size() != 2) return std::nullopt;
    std::string palavra = texto1252::minusculas(tokensCifra::texto(linha, tokens[0]));
    if (!palavra.empty() && palavra.back() == ':') palavra.pop_back();
    const std::string_view valor = tokensCifra::texto(linha, tokens[1]);
    if (palavra != "capo" || !std::all_of(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::string(valor);
}

// "Tom: Dm" and nothing else: a line {key} says in full. A sign glued to
// the key ("Key: (G") would be lost there, so such a line stays a chord line.
std::optional<tokensCifra::Trecho> tomSozinho(std::string_view linha) {
    const auto tokens = tokensCifra::tokens(linha);
    if (tokens.size() != 2) return std::nullopt;
    const auto tom = linhaCifra::tomIndicado(linha);
    if (!tom || !(*tom == tokens[1])) return std::nullopt;
    return tom;
}

// The text form's first lines that name the song: up to the first blank line,
// when it comes early and nothing above it is a line of the song itself.
size_t linhasCabecalho(const std::vector<LinhaFolha>& linhas) {
    constexpr size_t kMaxCabecalho = 4;
    for (size_t i = 0; i < linhas.size() && i <= kMaxCabecalho; ++i) {
        const std::string& l = linhas[i].texto;
        if (aparar(l).empty()) return i;
        const bool nome = linhaCifra::classificar(l) == TipoLinha::Letra && tokensCifra::textosEntreColchetes(l).empty();
        const bool indicacao = i > 0 && (tomSozinho(l) || capoIndicado(l));
        if (!(nome && (i == 0 || i == 1)) && !indicacao) return 0;
    }
    return 0;
}

}  // namespace

std::optional<Diretiva> diretiva(std::string_view linha) {
    const size_t abre = linha.find_first_not_of(kBrancos);
    if (abre == std::string_view::npos || linha[abre] != '{') return std::nullopt;
    const size_t fecha = linha.find_last_not_of(kBrancos);
    if (linha[fecha] != '}' || linha.substr(abre + 1, fecha - abre - 1).find_first_of("{}") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view dentro = linha.substr(abre + 1, fecha - abre - 1);
    const size_t separador = dentro.find_first_of(": ");
    Diretiva d;
    d.nome = texto1252::minusculas(aparar(dentro.substr(0, separador)));
    if (d.nome.empty()) return std::nullopt;
    if (separador != std::string_view::npos) {
        const std::string_view resto = dentro.substr(separador + 1);
        const std::string_view valor = aparar(resto);
        d.valor = std::string(valor);
        const size_t inicio = valor.empty() ? abre + 1 + separador + 1 : static_cast<size_t>(valor.data() - linha.data());
        d.trechoValor = {inicio, valor.size()};
    } else {
        d.trechoValor = {fecha, 0};
    }
    return d;
}

bool pareceChordPro(std::string_view folha) {
    for (const auto& l : folhaCifra::dividir(folha)) {
        if (diretiva(l.texto)) return true;
    }
    return false;
}

std::vector<tokensCifra::Trecho> trechosAcordes(std::string_view linha) {
    if (const auto d = diretiva(linha)) {
        if (eh(*d, {"key"}) && !d->valor.empty()) return {d->trechoValor};
        return {};
    }
    if (aparar(linha).starts_with("#")) return {};
    return tokensCifra::textosEntreColchetes(linha);
}

std::string titulo(std::string_view folha) {
    for (const auto& l : folhaCifra::dividir(folha)) {
        if (const auto d = diretiva(l.texto); d && ehTitulo(*d)) return d->valor;
    }
    return {};
}

std::string paraTexto(std::string_view folha) {
    std::vector<LinhaFolha> saida;
    bool cabecalho = false;  // title lines written, blank line still owed
    const auto fecharCabecalho = [&](const std::string& fim, bool proximaEmBranco) {
        if (cabecalho && !proximaEmBranco) saida.push_back({"", fim});
        cabecalho = false;
    };
    for (const auto& l : folhaCifra::dividir(folha)) {
        const std::string& fim = l.fim.empty() ? std::string("\n") : l.fim;
        if (const auto d = diretiva(l.texto)) {
            if (ehTitulo(*d) || ehSubtitulo(*d)) {
                saida.push_back({d->valor, fim});
                cabecalho = true;
            } else if (eh(*d, {"key"})) {
                saida.push_back({std::string(palavraTom()) + ": " + d->valor, fim});
            } else if (eh(*d, {"capo"})) {
                saida.push_back({"Capo: " + d->valor, fim});
            } else if (ehComentario(*d)) {
                fecharCabecalho(fim, false);
                saida.push_back({"[" + d->valor + "]", fim});
            } else if (eh(*d, {"start_of_chorus", "soc"})) {
                fecharCabecalho(fim, false);
                saida.push_back({"[" + (d->valor.empty() ? std::string(palavraRefrao()) : d->valor) + "]", fim});
            } else if (eh(*d, {"new_song", "ns"})) {
                // Only the mark of where a song begins: chords over lyrics have no such line.
            } else if (d->nome.starts_with("start_of_") || d->nome.starts_with("end_of_") ||
                       eh(*d, {"eoc", "sov", "eov", "sob", "eob", "sot", "eot"})) {
                if (!d->valor.empty()) {
                    fecharCabecalho(fim, false);
                    saida.push_back({"[" + d->valor + "]", fim});
                }
            } else {
                fecharCabecalho(fim, false);
                saida.push_back({l.texto, fim});  // kept as written, read as a remark
            }
            continue;
        }
        fecharCabecalho(fim, aparar(l.texto).empty());
        if (aparar(l.texto).starts_with("#")) {
            saida.push_back({l.texto, fim});
            continue;
        }
        const ChordProLinha partes = separar(l.texto);
        if (partes.acordes.empty() || partes.acordeNasPalavras) {
            saida.push_back({l.texto, fim});
        } else if (semCandidatos(partes.letra) && acordesSoltos(l.texto)) {
            // Only labels and marks besides the chords: one chord line, chords where they stand.
            // Only the chords' brackets go; others belong to the text ("[Verse", "[^^").
            std::string linha = partes.letra;
            for (auto a = partes.acordes.rbegin(); a != partes.acordes.rend(); ++a) linha.insert(a->first, a->second);
            saida.push_back({linha, fim});
        } else {
            std::string acordes;
            std::string letra;
            size_t copiado = 0;
            for (const auto& [coluna, acorde] : partes.acordes) {
                letra.append(partes.letra.substr(copiado, coluna - copiado));
                copiado = coluna;
                // Two chords on one syllable: the words make room rather than the chord drifting off.
                const size_t minimo = acordes.empty() ? 0 : acordes.size() + 1;
                if (letra.size() < minimo) letra.append(minimo - letra.size(), ' ');
                acordes.append(letra.size() - acordes.size(), ' ');
                acordes += acorde;
            }
            letra.append(partes.letra.substr(copiado));
            saida.push_back({acordes, fim});
            saida.push_back({letra, fim});
        }
    }
    if (!folha.empty() && !folha.ends_with('\n') && !saida.empty()) saida.back().fim.clear();
    return folhaCifra::juntar(saida);
}

size_t linhasCabecalhoTexto(std::string_view folha) { return linhasCabecalho(folhaCifra::dividir(folha)); }

std::string deTexto(std::string_view folha) {
    const std::vector<LinhaFolha> linhas = folhaCifra::dividir(folha);
    std::vector<LinhaFolha> saida;
    const size_t cabecalho = linhasCabecalho(linhas);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const std::string& l = linhas[i].texto;
        const std::string& fim = linhas[i].fim;
        if (i < cabecalho) {
            const auto tom = tomSozinho(l);
            if (tom) {
                saida.push_back({"{key: " + std::string(tokensCifra::texto(l, *tom)) + "}", fim});
            } else if (const auto capo = capoIndicado(l)) {
                saida.push_back({"{capo: " + *capo + "}", fim});
            } else {
                saida.push_back({std::string(i == 0 ? "{title: " : "{subtitle: ") + std::string(aparar(l)) + "}", fim});
            }
            continue;
        }
        if (linhaCifra::classificar(l) == TipoLinha::Letra) {
            saida.push_back({l, fim});
            continue;
        }
        // A capo line further down (a song that changes it, or one added after its opening lines).
        if (const auto capo = capoIndicado(l)) {
            saida.push_back({"{capo: " + *capo + "}", fim});
            continue;
        }
        if (const auto rotulo = rotuloEntreColchetes(l)) {
            saida.push_back({"{c: " + *rotulo + "}", fim});
            continue;
        }
        std::vector<tokensCifra::Trecho> acordes;
        // Only a line of bare chords merges into the lyrics; signs glued to a chord ("C:", "|Am") would be lost.
        bool soAcordes = true;
        const auto tokens = tokensCifra::tokens(l);
        const auto trechos = linhaCifra::trechosAcordes(l);
        for (size_t k = 0; k < trechos.size(); ++k) {
            const auto& t = trechos[k];
            if (linhaCifra::ehCifra(std::string(tokensCifra::texto(l, t)))) {
                acordes.push_back(t);
                if (k >= tokens.size() || !(tokens[k] == t)) soAcordes = false;
            } else {
                soAcordes = false;
            }
        }
        if (acordes.empty()) {
            saida.push_back({l, fim});
            continue;
        }
        const bool temLetraAbaixo = i + 1 < linhas.size() && !aparar(linhas[i + 1].texto).empty() &&
                                    linhaCifra::classificar(linhas[i + 1].texto) == TipoLinha::Letra &&
                                    tokensCifra::textosEntreColchetes(linhas[i + 1].texto).empty() &&
                                    !diretiva(linhas[i + 1].texto);
        std::string linha = soAcordes && temLetraAbaixo ? linhas[i + 1].texto : l;
        if (soAcordes && temLetraAbaixo) {
            const auto& ultimo = acordes.back();
            if (linha.size() < ultimo.inicio) linha.append(ultimo.inicio - linha.size(), ' ');
            for (auto t = acordes.rbegin(); t != acordes.rend(); ++t) {
                linha.insert(t->inicio, "[" + std::string(tokensCifra::texto(l, *t)) + "]");
            }
            ++i;
            saida.push_back({linha, linhas[i].fim});
        } else {
            for (auto t = acordes.rbegin(); t != acordes.rend(); ++t) {
                // A chord already in brackets ("[G] [C]") is ChordPro as it stands.
                const bool entreColchetes = t->inicio > 0 && l[t->inicio - 1] == '[' &&
                                            t->inicio + t->tamanho < l.size() && l[t->inicio + t->tamanho] == ']';
                if (entreColchetes) continue;
                linha.insert(t->inicio + t->tamanho, "]");
                linha.insert(t->inicio, "[");
            }
            saida.push_back({linha, fim});
        }
    }
    // A song without title or key lines still opens with a directive, so the
    // result reads as ChordPro again (once saved, pasted or shown), not as
    // chords over lyrics with bracket chords in the words.
    const bool temDiretiva =
        std::any_of(saida.begin(), saida.end(), [](const LinhaFolha& l) { return diretiva(l.texto).has_value(); });
    if (!saida.empty() && !temDiretiva) {
        saida.insert(saida.begin(), {"{new_song}", saida.front().fim.empty() ? "\n" : saida.front().fim});
    }
    return folhaCifra::juntar(saida);
}

}  // namespace chordPro
