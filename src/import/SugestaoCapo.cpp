#include "import/SugestaoCapo.h"

#include <algorithm>
#include <map>

#include "core/base/Excecoes.h"
#include "harmony/biblioteca/GerenciadorAcordes.h"
#include "harmony/InterpreteCifras.h"

namespace sugestaoCapo {

namespace {

// What each kind of shape is worth: an open shape is what the capo is for;
// every other hand-made shape (a barre, or a small closed shape up the neck)
// is what it spares the player.
int valor(capotraste::Forma forma) {
    switch (forma) {
        case capotraste::Forma::Aberta: return 3;
        case capotraste::Forma::Fechada: return 1;
        case capotraste::Forma::Pestana: return 1;
        case capotraste::Forma::Nenhuma: break;
    }
    return 0;
}

constexpr int kValorMaximo = 3;

}  // namespace

std::vector<PosicaoCapo> avaliar(const std::vector<std::string>& acordes, const Classificador& forma) {
    // Distinct chords in order of first appearance, with how often each is played.
    std::vector<std::string> distintos;
    std::map<std::string, int> vezes;
    const Especialista* especialista = Especialista::getInstancia();
    for (const auto& a : acordes) {
        // A word the interpreter refuses (a part's name the sheet left in) is no chord.
        try {
            especialista->interpretarCifra(a);
        } catch (const DException&) {
            continue;
        }
        if (vezes[a]++ == 0) distintos.push_back(a);
    }
    std::vector<PosicaoCapo> posicoes;
    if (distintos.empty()) return posicoes;
    for (int capo = 0; capo <= kCapoMaisAlto; ++capo) {
        PosicaoCapo p;
        p.capo = capo;
        long soma = 0;
        long total = 0;
        // The song's shapes spelled alike, in the key they land in.
        const std::vector<std::string> nomes = GerenciadorAcordes::nomesFormas(distintos, capo);
        for (size_t i = 0; i < distintos.size(); ++i) {
            const std::string& nome = nomes[i];
            const int peso = vezes[distintos[i]];
            soma += static_cast<long>(peso) * valor(forma(nome));
            total += static_cast<long>(peso) * kValorMaximo;
            p.formas.push_back(nome);
        }
        p.pontos = static_cast<int>((soma * 100 + total / 2) / total);
        posicoes.push_back(std::move(p));
    }
    std::stable_sort(posicoes.begin(), posicoes.end(),
                     [](const PosicaoCapo& a, const PosicaoCapo& b) { return a.pontos > b.pontos; });
    return posicoes;
}

}  // namespace sugestaoCapo
