/*
 * Builds step lists for chords and scales and runs them through Execucao. Execucao walks its list
 * with an index, sends each step to SaidaMIDI and stops at the first step that carries a wait,
 * answering that wait. It remembers the marked note so parar() can unmark it. executar() loops
 * avancar() with blocking platform waits, and tocarAcorde and tocarEscala each build a list and
 * run it that way.
 */
#include "sound/Reproducao.h"

#include "core/base/Plataforma.h"
#include "instruments/InstrumentoCordas.h"
#include "scales/EscalaExibicao.h"
#include "sound/SaidaMIDI.h"

namespace reproducao {

// Example: notas {40, -1, 50} gives Ligar 40 with a 160 ms wait, Ligar 50 with a 160 ms wait, then
// Silenciar. A -1 string adds no step and so no pause.
std::vector<Passo> roteiroAcorde(const std::vector<int32_t>& notas) {
    std::vector<Passo> passos;
    for (const int32_t nota : notas) {
        if (nota >= 0) passos.push_back({Passo::Tipo::Ligar, nota, 0, kEsperaCorda});
    }
    passos.push_back({Passo::Tipo::Silenciar});
    return passos;
}

// The index is the position in notas, skipped entries included, so marks match the notes of the
// position. Only Ligar waits, so one note's off and unmark are sent together with the next note's
// mark and on.
std::vector<Passo> roteiroEscala(const std::vector<int32_t>& notas, int esperaMilissegundos) {
    std::vector<Passo> passos;
    for (size_t i = 0; i < notas.size(); ++i) {
        if (notas[i] < 0) continue;
        passos.push_back({Passo::Tipo::Marcar, 0, i});
        passos.push_back({Passo::Tipo::Ligar, notas[i], i, esperaMilissegundos});
        passos.push_back({Passo::Tipo::Desligar, notas[i], i});
        passos.push_back({Passo::Tipo::Desmarcar, 0, i});
    }
    return passos;
}

Execucao::Execucao(SaidaMIDI& saida, std::vector<Passo> roteiro, std::function<void(size_t, bool)> marcar)
    : saida(saida), roteiro(std::move(roteiro)), marcar(std::move(marcar)) {}

std::optional<int> Execucao::avancar() {
    while (proximo < roteiro.size()) {
        // The index moves on before the step runs, so the next call resumes right after a step
        // that asked for a wait.
        const Passo& p = roteiro[proximo++];
        switch (p.tipo) {
            case Passo::Tipo::Ligar: saida.tocarNota(kCanal, kVelocidade, p.nota); break;
            case Passo::Tipo::Desligar: saida.pararNota(kCanal, p.nota); break;
            case Passo::Tipo::Silenciar: saida.silenciar(); break;
            case Passo::Tipo::Marcar:
                marcada = p.indice;
                if (marcar) marcar(p.indice, true);
                break;
            case Passo::Tipo::Desmarcar:
                marcada.reset();
                if (marcar) marcar(p.indice, false);
                break;
        }
        if (p.esperaDepois > 0) return p.esperaDepois;
    }
    return std::nullopt;
}

// Moving the index to the end makes terminada() true, and later avancar() calls answer nothing.
void Execucao::parar() {
    if (terminada()) return;
    proximo = roteiro.size();
    saida.silenciar();
    // Only a note still marked is unmarked, so each mark gets exactly one matching unmark.
    if (marcada) {
        const size_t i = *marcada;
        marcada.reset();
        if (marcar) marcar(i, false);
    }
}

void executar(Execucao& execucao) {
    while (const std::optional<int> espera = execucao.avancar()) Plataforma::atual().esperar(*espera);
}

void tocarAcorde(SaidaMIDI& saida, const std::vector<int32_t>& notas) {
    Execucao execucao(saida, roteiroAcorde(notas));
    executar(execucao);
}

void tocarEscala(SaidaMIDI& saida, const std::vector<int32_t>& notas, int esperaMilissegundos,
                 const std::function<void(size_t)>& marcar, const std::function<void(size_t)>& desmarcar) {
    // Capturing by reference is enough because the sequence runs to its end inside this call.
    Execucao execucao(saida, roteiroEscala(notas, esperaMilissegundos), [&](size_t i, bool marca) {
        if (marca && marcar) marcar(i);
        if (!marca && desmarcar) desmarcar(i);
    });
    executar(execucao);
}

// Example: tuning {40, 45}, frets {3, 5}, strings {0, 1} gives {43, 50}. A fret entry with no
// string entry counts as string -1.
std::vector<int32_t> notasEscala(const EscalaExibicao& posicao, const InstrumentoCordas& instrumento) {
    const std::vector<int32_t> afinacao = instrumento.getAfinacao();
    const std::vector<int32_t> casas = posicao.getCasas();
    const std::vector<int32_t> cordas = posicao.getCordas();
    std::vector<int32_t> notas;
    for (size_t i = 0; i < casas.size(); ++i) {
        const int32_t casa = casas[i];
        const int32_t corda = i < cordas.size() ? cordas[i] : -1;
        const bool tocavel = casa >= 0 && casa != instrumento.getNumeroCasas() + 1 && corda >= 0 &&
                             corda < static_cast<int32_t>(afinacao.size());
        notas.push_back(tocavel ? afinacao[static_cast<size_t>(corda)] + casa : -1);
    }
    return notas;
}

void tocarTesteDispositivo(SaidaMIDI& saida) {
    // Pitches 60 to 83 inclusive, 24 notes, with no note off between them; silenciar() ends them
    // all.
    for (int nota = 60; nota <= 83; ++nota) {
        saida.tocarNota(kCanal, kVelocidade, nota);
        Plataforma::atual().esperar(kEsperaNotaTeste);
    }
    saida.silenciar();
}

}  // namespace reproducao
