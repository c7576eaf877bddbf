// Subcommands over the fingering generator and the finger assignment:
// generate, fingers.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Diagrama.h"
#include "cli/OpcoesInstrumento.h"
#include "core/base/Excecoes.h"
#include "harmony/InterpreteCifras.h"
#include "harmony/biblioteca/GerenciadorAcordes.h"
#include "instruments/Capotraste.h"
#include "instruments/Fingering.h"
#include "instruments/GeradorInstrumentoCordas.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

namespace cli {

namespace {

// Implements two subcommands that print the fingerings of a chord, as JSON or as text. generate
// builds them from a chord symbol on the chosen instrument, optionally under a capo; fingers lists
// finger assignments for frets given by hand. Both parse their words with Argumentos first.
// generate then does its work inside comErrosRelatados, while fingers throws ErroUso directly.
// When ctx.json is set, output goes through escreverJson; otherwise it goes to ctx.saida as text,
// with an ASCII diagram from desenharDiagrama after each result. kCasasPadrao is the fret count
// fingers assumes without --fret-count, and kMaximoCordasDedos caps how many strings it accepts.
constexpr int kCasasPadrao = 12;
constexpr int kMaximoCordasDedos = 12;

}  // namespace

int cmdGenerate(Contexto& ctx, const std::vector<std::string>& palavras) {
    const Argumentos args(palavras, comOpcoesInstrumento({"capo"}));
    args.exigir(1);
    const std::string cifra = args.texto(0, "SYMBOL");
    // Read outside the comErrosRelatados call, like the rest of the argument parsing.
    const int capo = lerCapo(args);
    return comErrosRelatados(ctx, [&] {
        const InstrumentoEscolhido escolhido = escolherInstrumento(ctx, args);
        const Especialista& esp = *Especialista::getInstancia();
        const CodigoAcorde codigo = esp.interpretarCifra(cifra);
        // The name the generator gives every position.
        const std::string nome = esp.getNomeAcorde(codigo);
        // Under a capo the generator works on the shape, raised to the real frets.
        const std::string forma = GerenciadorAcordes::nomeForma(nome, capo);
        GeradorInstrumentoCordas gerador(*escolhido.instrumento);
        // The generator gets the code of the shape, so every position it returns is still in shape
        // frets until raised below.
        const ColecaoPtr<PosicaoHarmonica> posicoes = gerador.gerar(esp.interpretarCifra(forma));

        std::vector<PosicaoHarmonicaInstrumentoCordas> elevadas;
        // Each position is raised by the capo against the instrument's fret count and relabelled
        // with the real chord name. Entries that are not string positions, and those elevar gives
        // back empty, are dropped, so the count printed can be lower than the generator's.
        for (int i = 0; i < posicoes.size(); ++i) {
            const auto* p = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(posicoes.getElement(i));
            if (p == nullptr) continue;
            auto real = capotraste::elevar(*p, capo, escolhido.instrumento->getNumeroCasas(), nome);
            if (real) elevadas.push_back(*real);
        }
        // These pointers into elevadas stay valid because that vector is not changed after the
        // loop above.
        std::vector<const PosicaoHarmonicaInstrumentoCordas*> lidas;
        for (const auto& p : elevadas) lidas.push_back(&p);
        if (ctx.json) {
            nlohmann::ordered_json itens = nlohmann::ordered_json::array();
            for (const auto* p : lidas) {
                // Only sounding pitches, sorted, so the bass named from them is the lowest one.
                const auto alturas = alturasSoando(*p, *escolhido.instrumento);
                itens.push_back({{"frets", p->getCasas()},
                                 {"fingers", p->getDedos()},
                                 {"pitches", alturas},
                                 {"bass", utf8(nomeBaixo(alturas, nome))}});
            }
            nlohmann::ordered_json saida = {{"name", utf8(nome)}};
            // capo and shape appear only under a capo, between name and fingerings, because
            // ordered_json keeps insertion order.
            if (capo > 0) {
                saida["capo"] = capo;
                saida["shape"] = utf8(forma);
            }
            saida["fingerings"] = itens;
            escreverJson(ctx, saida);
            return 0;
        }
        ctx.saida << utf8(nome) << " on " << utf8(escolhido.instrumento->getName());
        if (capo > 0) ctx.saida << ", capo " << capo << ", " << utf8(forma) << " shape";
        ctx.saida << ": " << lidas.size()
                  << (lidas.size() == 1 ? " fingering" : " fingerings") << '\n';
        // Fingerings are numbered from 1, and each is followed by its diagram, boxed from the capo
        // when one is set.
        for (size_t i = 0; i < lidas.size(); ++i) {
            const auto* p = lidas[i];
            ctx.saida << '\n'
                      << i + 1 << ". frets " << listaNumeros(p->getCasas()) << "  fingers " << listaNumeros(p->getDedos())
                      << textoAlturas(alturasSoando(*p, *escolhido.instrumento), nome) << '\n';
            desenharDiagrama(ctx.saida, p->getCasas(), p->getDedos(), capo);
        }
        return 0;
    });
}

int cmdFingers(Contexto& ctx, const std::vector<std::string>& palavras) {
    const Argumentos args(palavras, {"frets", "fret-count"});
    args.exigir(0);
    const auto texto = args.opcao("frets");
    if (!texto) throw ErroUso("--frets is required");
    const std::vector<int> casas = lerListaInteiros(*texto, "--frets");
    // One fret per string, 1 to kMaximoCordasDedos of them; an empty list is refused here and
    // never reaches Fingering.
    if (casas.empty() || casas.size() > static_cast<size_t>(kMaximoCordasDedos)) {
        throw ErroUso("--frets needs 1 to " + std::to_string(kMaximoCordasDedos) + " frets");
    }
    for (const int c : casas) {
        // -1 marks a muted string; every other value is a fret number up to 99.
        if (c < -1 || c > 99) throw ErroUso("--frets values must be -1 (muted) to 99");
    }
    // Without --fret-count the instrument is taken to have kCasasPadrao frets; 0 is accepted.
    const long long numeroCasas = args.opcaoInteira("fret-count").value_or(kCasasPadrao);
    if (numeroCasas < 0 || numeroCasas > 99) throw ErroUso("--fret-count must be 0 to 99");

    // Fingering takes 32-bit values, and the range checks above make every value fit.
    const Fingering dedilhado(std::vector<int32_t>(casas.begin(), casas.end()), static_cast<int32_t>(numeroCasas));
    const auto& atribuicoes = dedilhado.getAtribuicoes();
    if (ctx.json) {
        escreverJson(ctx, {{"assignments", atribuicoes}});
        return 0;
    }
    // Converted again because listaNumeros and desenharDiagrama take int32_t vectors.
    const std::vector<int32_t> asCasas(casas.begin(), casas.end());
    ctx.saida << "frets " << listaNumeros(asCasas) << ": " << atribuicoes.size()
              << (atribuicoes.size() == 1 ? " assignment" : " assignments")
              << (dedilhado.temPestana() ? " (a barre is possible)" : "") << '\n';
    for (size_t i = 0; i < atribuicoes.size(); ++i) {
        ctx.saida << '\n' << i + 1 << ". fingers " << listaNumeros(atribuicoes[i]) << '\n';
        // Every assignment is drawn over the same frets and differs only in its finger digits.
        desenharDiagrama(ctx.saida, asCasas, atribuicoes[i]);
    }
    return 0;
}

}  // namespace cli
