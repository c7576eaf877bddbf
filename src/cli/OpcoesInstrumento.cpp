/*
 * Turns a subcommand's shared instrument options into an instrument and a capo fret. Either it
 * builds one from --tuning, or it takes a list entry from a fresh instrument manager. The helper
 * entre is the one range check behind --frets, --span and --capo. Any value out of range becomes
 * an ErroUso whose message quotes that option's bounds.
 */
#include "cli/OpcoesInstrumento.h"

#include <string>
#include <vector>

#include "instruments/Capotraste.h"

namespace cli {

namespace {

// Limits of an instrument given on the spot: a fingering's key has room for
// six strings of up to 14 frets.
constexpr int kMaximoCordas = 6;
constexpr int kMaximoCasas = 14;
constexpr int kMaiorAltura = 127;
constexpr int kCasasPadrao = 12;
constexpr int kDistanciaPadrao = 3;
// General MIDI nylon-string guitar.
constexpr int kSomPadrao = 24;

// An absent option yields padrao unchecked. A present one must lie in [minimo, maximo]: with
// maximo 5, "--span 7" fails as "--span must be 0 to 5".
long long entre(const Argumentos& args, const char* opcao, long long padrao, long long minimo, long long maximo) {
    const auto valor = args.opcaoInteira(opcao);
    if (!valor) return padrao;
    if (*valor < minimo || *valor > maximo) {
        throw ErroUso(std::string("--") + opcao + " must be " + std::to_string(minimo) + " to " +
                      std::to_string(maximo));
    }
    return *valor;
}

std::shared_ptr<InstrumentoCordas> instrumentoDaAfinacao(const Argumentos& args) {
    // Dereferences the option unguarded, so this runs only after escolherInstrumento has seen
    // --tuning.
    const std::vector<int> afinacao = lerListaInteiros(*args.opcao("tuning"), "--tuning");
    if (afinacao.empty() || afinacao.size() > static_cast<size_t>(kMaximoCordas)) {
        throw ErroUso("--tuning needs 1 to " + std::to_string(kMaximoCordas) + " open-string pitches");
    }
    for (const int altura : afinacao) {
        if (altura < 0 || altura > kMaiorAltura) throw ErroUso("--tuning pitches must be 0 to 127");
    }
    const auto casas = static_cast<int32_t>(entre(args, "frets", kCasasPadrao, 1, kMaximoCasas));
    // A given --span is bounded by the fret count just read: --frets 5 allows --span 0 to 5.
    const auto distancia = static_cast<int32_t>(entre(args, "span", kDistanciaPadrao, 0, casas));
    return std::make_shared<InstrumentoCordas>("custom", "", static_cast<int32_t>(afinacao.size()), casas, distancia,
                                               kSomPadrao, std::vector<int32_t>(afinacao.begin(), afinacao.end()),
                                               false);
}

}  // namespace

// The set is taken by value and returned with the four names added. Names already in proprias stay
// single, as a std::set keeps no duplicates.
std::set<std::string> comOpcoesInstrumento(std::set<std::string> proprias) {
    proprias.insert({"instrument", "tuning", "frets", "span"});
    return proprias;
}

InstrumentoEscolhido escolherInstrumento(Contexto& ctx, const Argumentos& args) {
    InstrumentoEscolhido escolhido;
    escolhido.gerenciador = GerenciadorInstrumentos::criar(ctx.plataforma);
    if (args.tem("tuning")) {
        if (args.tem("instrument")) throw ErroUso("--instrument and --tuning exclude each other");
        escolhido.instrumento = instrumentoDaAfinacao(args);
        return escolhido;
    }
    // Without --tuning, these two options are refused rather than ignored.
    if (args.tem("frets") || args.tem("span")) throw ErroUso("--frets and --span go with --tuning");

    // With no --instrument, index 0 is used, the first entry of the list.
    const long long indice = args.opcaoInteira("instrument").value_or(0);
    if (indice < 0) throw ErroUso("--instrument must be a list index from 0");
    GerenciadorInstrumentos& g = *escolhido.gerenciador;
    // Past the built-ins the index is checked against the file's list.
    if (indice >= g.getNumeroInstrumentosPadrao()) {
        const size_t quantos = g.getNomesInstrumentos().size();
        if (static_cast<size_t>(indice) >= quantos) {
            throw ErroUso("--instrument must be 0 to " + std::to_string(quantos - 1));
        }
    }
    escolhido.indice = static_cast<int>(indice);
    g.setInstrumento(escolhido.indice);
    // A copy-constructed instrument, so later changes to the manager's current instrument do not
    // reach the returned one.
    escolhido.instrumento = std::make_shared<InstrumentoCordas>(*g.getInstrumentoAtual());
    return escolhido;
}

// Absent --capo gives 0, no capo.
int lerCapo(const Argumentos& args) {
    return static_cast<int>(entre(args, "capo", 0, 0, capotraste::kCapoMaximo));
}

}  // namespace cli
