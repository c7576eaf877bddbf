#pragma once
// The synthesizer and the system's MIDI ports pull in large libraries
// (FluidSynth and its audio back ends, RtMidi, ALSA). They live in a module of
// their own, brelvio-som.so beside the program, opened the first time
// something sounds, so that a run that never sounds never loads them.
#include <memory>
#include <optional>
#include <string>

#include "sound/DispositivoMIDI.h"
#include "sound/SintetizadorEmbutido.h"

// What the module hands out. Built by the same compiler as the program and
// shipped beside it, so C++ types may cross; the version turns away a stale
// module left beside a newer program.
struct FabricaSom {
    int versao;
    std::unique_ptr<DispositivoMIDI> (*sintetizador)(const std::string& arquivoWav, RelogioMilissegundos relogio);
    std::unique_ptr<DispositivoMIDI> (*portasSistema)();
    std::optional<std::string> (*procurarSoundFont)();
};

inline constexpr int kVersaoFabricaSom = 1;
// The module's one exported function: extern "C" const FabricaSom* brelvio_fabrica_som().
inline constexpr const char* kSimboloFabricaSom = "brelvio_fabrica_som";
inline constexpr const char* kArquivoModuloSom = "brelvio-som.so";

namespace moduloSom {

// The module's factory, opened on first use from the running program's own
// folder, else from the program directory of the platform. A module that
// cannot be opened is a FatalException "componentesMIDI", as for any MIDI
// component that is missing.
const FabricaSom& fabrica();

// The built-in synthesizer rendering into a WAV file by the platform's clock.
std::unique_ptr<DispositivoMIDI> sintetizadorWav(const std::string& arquivo);
std::optional<std::string> procurarSoundFont();

}  // namespace moduloSom
