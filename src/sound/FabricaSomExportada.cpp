// The one entry point of the sound module (see ModuloSom.h).
#include "sound/ModuloSom.h"
#include "sound/PortasMIDISistema.h"
#include "sound/SintetizadorEmbutido.h"

namespace {

// Passes an empty SoundFont, so the synthesizer looks for one itself with procurarSoundFont when
// it is opened.
std::unique_ptr<DispositivoMIDI> sintetizador(const std::string& arquivoWav, RelogioMilissegundos relogio) {
    return std::make_unique<SintetizadorEmbutido>(arquivoWav, "", std::move(relogio));
}

std::unique_ptr<DispositivoMIDI> portasSistema() { return std::make_unique<PortasMIDISistema>(); }

// The version comes from the same header the loader checks against.
const FabricaSom kFabrica{kVersaoFabricaSom, sintetizador, portasSistema, SintetizadorEmbutido::procurarSoundFont};

}  // namespace

// extern "C" keeps the name unmangled, so dlsym finds it as kSimboloFabricaSom.
extern "C" __attribute__((visibility("default"))) const FabricaSom* brelvio_fabrica_som() { return &kFabrica; }
