// Subcommands over chord sheets read on standard input: sheet-chords,
// sheet-transpose and sheet-convert, for chords over lyrics and ChordPro alike. The sheet is Windows-1252, or UTF-8 with --utf8; its line
// endings are kept. A character that Windows-1252 lacks is examined as "?"
// (never part of a chord) but written back as it came, so no lyric is lost.
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/OpcoesInstrumento.h"
#include "core/base/Excecoes.h"
#include "core/base/Texto1252.h"
#include "import/CapoFolha.h"
#include "import/FolhaCifra.h"
#include "import/LinhaCifra.h"

namespace cli {

namespace {

// Presses of the transposition button one run may repeat.
constexpr long long kMaxPassos = 1000;

// A line as its characters were read, with the Windows-1252 text the core examines:
// one byte for each character, so positions agree.
struct LinhaLida {
    std::vector<std::string> caracteres;
    std::string examinada;
    std::string fim;
};

size_t tamanhoSequenciaUtf8(const std::string& texto, size_t i) {
    const auto byte = static_cast<unsigned char>(texto[i]);
    const size_t n = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > texto.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

void acrescentar(LinhaLida& linha, std::string caractere, bool utf8) {
    if (!utf8) {
        linha.examinada += caractere;
    } else {
        const auto convertido = texto1252::deUtf8(caractere);
        linha.examinada += (convertido && convertido->size() == 1) ? *convertido : std::string("?");
    }
    linha.caracteres.push_back(std::move(caractere));
}

std::vector<LinhaLida> lerFolha(Contexto& ctx, bool utf8) {
    std::istream& entrada = ctx.entrada != nullptr ? *ctx.entrada : std::cin;
    const std::string folha{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
    std::vector<LinhaLida> linhas;
    for (const auto& linha : folhaCifra::dividir(folha)) {
        LinhaLida lida;
        lida.fim = linha.fim;
        for (size_t i = 0; i < linha.texto.size();) {
            const size_t n = utf8 ? tamanhoSequenciaUtf8(linha.texto, i) : 1;
            if (n == 0) throw ErroUso("standard input is not UTF-8 text");
            acrescentar(lida, linha.texto.substr(i, n), utf8);
            i += n;
        }
        linhas.push_back(std::move(lida));
    }
    return linhas;
}

std::string comoLido(const LinhaLida& linha, size_t inicio, size_t tamanho) {
    std::string texto;
    for (size_t i = inicio; i < inicio + tamanho; ++i) texto += linha.caracteres[i];
    return texto;
}

std::string folhaExaminada(const std::vector<LinhaLida>& linhas) {
    std::string folha;
    for (const auto& l : linhas) folha += l.examinada + l.fim;
    return folha;
}

// --format auto|text|chordpro; auto looks for ChordPro directives.
FormatoFolha formato(const Argumentos& args, const std::vector<LinhaLida>& linhas) {
    const std::string valor = args.opcao("format").value_or("auto");
    if (valor == "text") return FormatoFolha::Texto;
    if (valor == "chordpro") return FormatoFolha::ChordPro;
    if (valor != "auto") throw ErroUso("--format must be auto, text or chordpro");
    return folhaCifra::detectarFormato(folhaExaminada(linhas));
}

GrafiaTransposicao grafia(const Argumentos& args) {
    const std::string valor = args.opcao("spelling").value_or("direction");
    if (valor == "key") return GrafiaTransposicao::Tom;
    if (valor != "direction") throw ErroUso("--spelling must be key or direction");
    return GrafiaTransposicao::Direcao;
}

// Replacements made in the line as it was read: the characters between them stay as they came.
void aplicar(LinhaLida& linha, const std::vector<Substituicao>& substituicoes, bool utf8) {
    if (substituicoes.empty()) return;
    LinhaLida nova;
    nova.fim = linha.fim;
    size_t copiado = 0;
    for (const auto& s : substituicoes) {
        for (size_t i = copiado; i < s.inicio; ++i) acrescentar(nova, linha.caracteres[i], utf8);
        for (const char c : s.texto) acrescentar(nova, utf8 ? cli::utf8(std::string(1, c)) : std::string(1, c), utf8);
        copiado = s.inicio + s.tamanho;
    }
    for (size_t i = copiado; i < linha.caracteres.size(); ++i) acrescentar(nova, linha.caracteres[i], utf8);
    linha = std::move(nova);
}

// One press of a transposition button on one line.
void transpor(LinhaLida& linha, FormatoFolha formato, DirecaoTransposicao direcao, Acidentes acidentes, bool utf8) {
    aplicar(linha, folhaCifra::substituicoesTransposicao(linha.examinada, formato, 1, direcao, acidentes), utf8);
}

// --capo K: the sheet as played with the capo at K, its chords the shapes
// there and its capo line saying so.
void porCapo(std::vector<LinhaLida>& linhas, FormatoFolha formato, int capo, bool utf8) {
    const capoFolha::Mudanca m = capoFolha::mudanca(folhaExaminada(linhas), formato, capo);
    for (size_t i = 0; i < linhas.size(); ++i) aplicar(linhas[i], m.substituicoes[i], utf8);
    LinhaLida nova;
    for (const char c : m.textoInserido) acrescentar(nova, std::string(1, c), utf8);
    capoFolha::moverLinhaCapo(linhas, m, std::move(nova));
}

}  // namespace

int cmdSheetChords(Contexto& ctx, const std::vector<std::string>& palavras) {
    const Argumentos args(palavras, {"format", "capo"}, {"utf8"});
    args.exigir(0);
    const bool utf8 = args.tem("utf8");
    const std::optional<int> capo = args.opcao("capo") ? std::optional<int>(lerCapo(args)) : std::nullopt;
    const std::vector<LinhaLida> linhas = lerFolha(ctx, utf8);
    const FormatoFolha forma = formato(args, linhas);
    return comErrosRelatados(ctx, [&] {
        // With --capo each chord as its shape there, and as it sounds: a sheet
        // that states a capo of its own is written in that capo's shapes.
        const std::string folha = folhaExaminada(linhas);
        const int capoDaFolha = capoFolha::capoIndicado(folha, forma);
        const auto soando = capoFolha::reescritaDeCapo(folha, forma, capoDaFolha, 0);
        const auto comoForma = capoFolha::reescritaDeCapo(folha, forma, capoDaFolha, capo.value_or(0));
        // A text that is no chord stays as it was read; a new one is written in the output's encoding.
        const auto reescrita = [](const linhaCifra::Reescrita& reescrever, const std::string& lido,
                                  const std::string& texto, bool emUtf8) {
            try {
                const std::string novo = reescrever(texto);
                if (novo == texto) return lido;
                return emUtf8 ? cli::utf8(novo) : novo;
            } catch (const DException&) {
                return lido;
            }
        };
        nlohmann::ordered_json lista = nlohmann::ordered_json::array();
        for (const auto& linha : linhas) {
            // In ChordPro every line is words with its chords in brackets.
            const bool acordes = forma == FormatoFolha::Texto &&
                                 linhaCifra::classificar(linha.examinada) == TipoLinha::Acordes;
            nlohmann::ordered_json acordesJson = nlohmann::ordered_json::array();
            ctx.saida << (ctx.json ? "" : acordes ? "chord:" : "lyric:");
            for (const auto& t : folhaCifra::trechosAcordes(linha.examinada, forma)) {
                // JSON text is always UTF-8.
                const std::string lido = comoLido(linha, t.inicio, t.tamanho);
                const std::string lidoUtf8 = utf8 ? lido : cli::utf8(lido);
                const std::string texto(tokensCifra::texto(linha.examinada, t));
                if (!capo) {
                    if (ctx.json) acordesJson.push_back(lidoUtf8);
                    if (!ctx.json) ctx.saida << ' ' << lido;
                    continue;
                }
                if (ctx.json) {
                    acordesJson.push_back({{"sounding", reescrita(soando, lidoUtf8, texto, true)},
                                           {"shape", reescrita(comoForma, lidoUtf8, texto, true)}});
                } else {
                    ctx.saida << ' ' << reescrita(comoForma, lido, texto, utf8);
                }
            }
            if (ctx.json) {
                lista.push_back({{"kind", acordes ? "chord" : "lyric"}, {"chords", acordesJson}});
            } else {
                ctx.saida << '\n';
            }
        }
        if (ctx.json) escreverJson(ctx, {{"lines", lista}});
        return 0;
    });
}

int cmdSheetTranspose(Contexto& ctx, const std::vector<std::string>& palavras) {
    const Argumentos args(palavras, {"steps", "format", "spelling", "capo"}, {"utf8"});
    args.exigir(1);
    const long long direcao = args.inteiro(0, "DIRECTION");
    if (direcao != kTransporAcima && direcao != kTransporAbaixo) throw ErroUso("DIRECTION must be 0 (up) or 1 (down)");
    const long long passos = args.opcaoInteira("steps").value_or(1);
    if (passos < 0 || passos > kMaxPassos) throw ErroUso("--steps must be between 0 and 1000");
    const bool utf8 = args.tem("utf8");
    const GrafiaTransposicao escrita = grafia(args);
    const std::optional<int> capo = args.opcao("capo") ? std::optional<int>(lerCapo(args)) : std::nullopt;
    std::vector<LinhaLida> linhas = lerFolha(ctx, utf8);
    const FormatoFolha forma = formato(args, linhas);
    return comErrosRelatados(ctx, [&] {
        const auto sentido = static_cast<DirecaoTransposicao>(direcao);
        // Spelt once, for the key the whole run lands in: E two steps up is F#, not F and then Gb.
        const Acidentes acidentes = folhaCifra::acidentesDaTransposicao(
            folhaExaminada(linhas), forma, static_cast<int>(passos), sentido, escrita);
        for (long long passo = 0; passo < passos; ++passo) {
            for (auto& linha : linhas) transpor(linha, forma, sentido, acidentes, utf8);
        }
        // The song in the key it is sung in, then the shapes that play it with the capo.
        if (capo) porCapo(linhas, forma, *capo, utf8);
        for (const auto& linha : linhas) ctx.saida << comoLido(linha, 0, linha.caracteres.size()) << linha.fim;
        return 0;
    });
}

int cmdSheetConvert(Contexto& ctx, const std::vector<std::string>& palavras) {
    const Argumentos args(palavras, {"to", "format", "capo"}, {"utf8"});
    args.exigir(0);
    const std::string destino = args.opcao("to").value_or("");
    if (destino != "chordpro" && destino != "text") throw ErroUso("--to must be chordpro or text");
    const bool utf8 = args.tem("utf8");
    const std::optional<int> capo = args.opcao("capo") ? std::optional<int>(lerCapo(args)) : std::nullopt;
    std::vector<LinhaLida> linhas = lerFolha(ctx, utf8);
    const FormatoFolha origem = formato(args, linhas);
    return comErrosRelatados(ctx, [&] {
        // With a capo, the shapes and the capo line go over into the other form.
        if (capo) porCapo(linhas, origem, *capo, utf8);
        // Converted as the core reads it; the characters Windows-1252 lacks come out as "?".
        const std::string convertida = folhaCifra::converter(
            folhaExaminada(linhas), origem, destino == "chordpro" ? FormatoFolha::ChordPro : FormatoFolha::Texto);
        ctx.saida << (utf8 ? cli::utf8(convertida) : convertida);
        return 0;
    });
}

}  // namespace cli
