#pragma once
// What the user hears: a chord strummed string by string and a scale
// position played note by note, as timed sequences on the MIDI output.
//
// A sequence is a list of steps run by an Execucao: each call of avancar()
// sends what is due now and answers how long to wait before the next call.
// The command-line tool waits on the platform between calls (tests use a
// clock that only counts the waits); the window waits on a timer of its own
// event loop, so it keeps answering while the sequence sounds and can stop it.
// Both send the same messages at the same times.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class EscalaExibicao;
class InstrumentoCordas;
class SaidaMIDI;

namespace reproducao {

// Everything is played on channel 1 at full velocity.
constexpr int kCanal = 1;
constexpr int kVelocidade = 127;
constexpr int kEsperaCorda = 160;
constexpr int kEsperaNotaEscala = 1000;
constexpr int kEsperaNotaTeste = 80;

struct Passo {
    enum class Tipo { Ligar, Desligar, Silenciar, Marcar, Desmarcar };
    Tipo tipo;
    int32_t nota = 0;      // Ligar, Desligar
    size_t indice = 0;     // Marcar, Desmarcar: the note of the scale position
    int esperaDepois = 0;  // milliseconds before the next step
};

// One pitch per string from the lowest string up, -1 for a string that does
// not sound. Each sounding string: note on, then 160 ms; after the last one
// every note is silenced at once, so the last sounds 160 ms and all end together.
std::vector<Passo> roteiroAcorde(const std::vector<int32_t>& notas);
// One pitch per note of the position in degree order, -1 for a note without
// a fret (skipped). Each note: mark it, note on, the wait, note off, unmark it.
std::vector<Passo> roteiroEscala(const std::vector<int32_t>& notas, int esperaMilissegundos = kEsperaNotaEscala);

class Execucao {
public:
    // marcar(i, true) marks note i of a scale position, marcar(i, false) unmarks it.
    Execucao(SaidaMIDI& saida, std::vector<Passo> roteiro, std::function<void(size_t, bool)> marcar = {});

    // Runs the steps due now, up to the first that asks for a wait, and
    // answers that wait; nothing once the sequence is over.
    std::optional<int> avancar();
    bool terminada() const { return proximo >= roteiro.size(); }
    // Ends the sequence where it stands: every sounding note off and a marked
    // note unmarked. Nothing when it is already over.
    void parar();

private:
    SaidaMIDI& saida;
    std::vector<Passo> roteiro;
    std::function<void(size_t, bool)> marcar;
    size_t proximo = 0;
    std::optional<size_t> marcada;
};

// Runs a sequence to its end on the platform's waits (they block the caller).
void executar(Execucao& execucao);

void tocarAcorde(SaidaMIDI& saida, const std::vector<int32_t>& notas);
void tocarEscala(SaidaMIDI& saida, const std::vector<int32_t>& notas, int esperaMilissegundos = kEsperaNotaEscala,
                 const std::function<void(size_t)>& marcar = {}, const std::function<void(size_t)>& desmarcar = {});

// The pitches tocarEscala plays for a position on an instrument: tuning +
// fret, -1 where the fret is -1 or numeroCasas + 1 or the string is not on
// the instrument.
std::vector<int32_t> notasEscala(const EscalaExibicao& posicao, const InstrumentoCordas& instrumento);

// The device test: pitches 60 to 83 ascending, 80 ms apart, then silence.
void tocarTesteDispositivo(SaidaMIDI& saida);

}  // namespace reproducao
