// sheet-capo: where to clamp the capo for the chord sheet on standard input.
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/GerenciadorAcordesCli.h"
#include "core/base/Texto1252.h"
#include "import/FolhaCifra.h"
#include "import/SugestaoCapo.h"

namespace cli {

// The whole sheet is read at once from ctx.entrada, which in batch mode is an empty stream.
// Without --utf8 the bytes are taken as Windows-1252 as they are.
int cmdSheetCapo(Contexto& ctx, const std::vector<std::string>& palavras) {
    const Argumentos args(palavras, {}, {"utf8"});
    args.exigir(0);
    std::istream& entrada = ctx.entrada != nullptr ? *ctx.entrada : std::cin;
    std::string folha{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
    if (args.tem("utf8")) {
        auto convertida = texto1252::deUtf8(folha);
        if (!convertida) throw ErroUso("standard input is not Windows-1252 text in UTF-8");
        folha = std::move(*convertida);
    }
    return comErrosRelatados(ctx, [&] {
        const auto gerenciador = abrirGerenciadorAcordes(ctx);
        const auto posicoes = sugestaoCapo::avaliar(
            folhaCifra::acordes(folha), [&](const std::string& cifra) { return gerenciador->formaGuardada(cifra); });
        if (ctx.json) {
            nlohmann::ordered_json lista = nlohmann::ordered_json::array();
            for (const auto& p : posicoes) {
                nlohmann::ordered_json formas = nlohmann::ordered_json::array();
                for (const auto& f : p.formas) formas.push_back(utf8(f));
                lista.push_back({{"capo", p.capo}, {"score", p.pontos}, {"shapes", formas}});
            }
            escreverJson(ctx, {{"positions", lista}});
            return 0;
        }
        // With nothing to score, text output prints "no chords", while JSON gives an empty
        // "positions" array.
        if (posicoes.empty()) {
            ctx.saida << "no chords\n";
            return 0;
        }
        for (const auto& p : posicoes) {
            ctx.saida << "capo " << p.capo << "  score " << p.pontos << " ";
            for (const auto& f : p.formas) ctx.saida << ' ' << utf8(f);
            ctx.saida << '\n';
        }
        return 0;
    });
}

}  // namespace cli
