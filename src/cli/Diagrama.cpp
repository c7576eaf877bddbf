/*
 * Text helpers shared by the chord subcommands: a space-joined number list, an ASCII chord box
 * with finger digits, the sorted sounding pitches of a string position, and the name of its lowest
 * pitch. desenharDiagrama takes one fret per string, with -1 for muted, and an optional finger per
 * string. alturasSoando feeds nomeBaixo and textoAlturas, which spell the bass with flats or
 * sharps as the chord name asks.
 */
#include "cli/Diagrama.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "harmony/InterpreteCifras.h"
#include "harmony/Rotulos.h"
#include "instruments/InstrumentoCordas.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

namespace cli {

namespace {
// Frets a diagram shows at least.
constexpr int32_t kLinhasDiagrama = 4;
}  // namespace

std::string listaNumeros(const std::vector<int32_t>& valores) {
    std::ostringstream s;
    // An empty vector gives an empty string; values are separated by single spaces.
    for (size_t i = 0; i < valores.size(); ++i) s << (i ? " " : "") << valores[i];
    return s.str();
}

void desenharDiagrama(std::ostream& saida, const std::vector<int32_t>& casas, const std::vector<int32_t>& dedos,
                      int32_t capo) {
    // Under a capo the box hangs from the capo as from a nut, while every
    // sounding string lies at or above it within the box's frets.
    int32_t menor = 0, maior = 0;
    bool atras = false;
    for (const int32_t c : casas) {
        // A sounding string below the capo, including an open one, means the frets do not sit on
        // it, so the capo is then ignored.
        atras = atras || (c >= 0 && c < capo);
        // Frets at or below the capo do not size the box.
        if (c <= capo) continue;
        menor = menor == 0 ? c : std::min(menor, c);
        maior = std::max(maior, c);
    }
    if (atras) capo = 0;
    const int32_t nut = std::max<int32_t>(capo, 0);
    // Example without a capo: frets x 3 2 0 1 0 give maior 3, so the box hangs from the nut with
    // rows 1 to 4. Frets 5 7 7 6 5 5 give maior 7, more than 4 past the nut, so rows start at 5
    // and run to 8.
    const bool doNut = maior - nut <= kLinhasDiagrama;
    const int32_t primeira = doNut ? nut + 1 : menor;
    const int32_t ultima = std::max(primeira + kLinhasDiagrama - 1, maior);
    const size_t cordas = casas.size();
    const std::string margem = "   ";

    std::string topo;
    for (size_t s = 0; s < cordas; ++s) {
        // The top row marks x for a muted string and o for a string at the nut or capo fret.
        topo += casas[s] < 0 ? 'x' : casas[s] == nut ? 'o' : ' ';
        if (s + 1 < cordas) topo += ' ';
    }
    topo = margem + topo;
    topo.erase(topo.find_last_not_of(' ') + 1);
    saida << topo << '\n';
    // The rule is - for a box away from the nut, # for a capo and = for the bare nut.
    const char risco = !doNut ? '-' : nut > 0 ? '#' : '=';
    const std::string traco(cordas == 0 ? 0 : 2 * cordas - 1, risco);
    saida << margem << traco << (doNut && nut > 0 ? "  capo " + std::to_string(nut) : std::string()) << '\n';
    for (int32_t f = primeira; f <= ultima; ++f) {
        std::string linha;
        for (size_t s = 0; s < cordas; ++s) {
            char celula = '|';
            if (casas[s] == f) {
                // A missing finger, or one outside 1 to 4, is drawn as *.
                const int32_t d = s < dedos.size() ? dedos[s] : 0;
                celula = d >= 1 && d <= 4 ? static_cast<char>('0' + d) : '*';
            }
            linha += celula;
            if (s + 1 < cordas) linha += ' ';
        }
        saida << margem << linha << "  " << f << '\n';
    }
}

std::vector<int32_t> alturasSoando(const PosicaoHarmonicaInstrumentoCordas& posicao, const InstrumentoCordas& instrumento) {
    std::vector<int32_t> alturas;
    for (const int32_t altura : posicao.getNotas(instrumento.getAfinacao(), instrumento.getNumeroCasas())) {
        if (altura >= 0) alturas.push_back(altura);
    }
    // Sorted ascending, so the first pitch is the bass.
    std::sort(alturas.begin(), alturas.end());
    return alturas;
}

std::string nomeBaixo(const std::vector<int32_t>& alturas, const std::string& nomeAcorde) {
    if (alturas.empty()) return {};
    const int32_t grave = *std::min_element(alturas.begin(), alturas.end());
    // The lowest pitch is spelled with flats when the chord name uses them, otherwise with sharps;
    // no pitches give an empty name.
    return Especialista::getInstancia()->usaBemol(nomeAcorde) ? nomeNotaBemol(grave) : nomeNotaSustenido(grave);
}

std::string textoAlturas(const std::vector<int32_t>& alturas, const std::string& nomeAcorde) {
    if (alturas.empty()) return {};
    // An empty string when nothing sounds, so no pitches or bass label is printed.
    return "  pitches " + listaNumeros(alturas) + "  bass " + nomeBaixo(alturas, nomeAcorde);
}

}  // namespace cli
