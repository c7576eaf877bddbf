/*
 * Loads the sound module at most once per run and hands out its table of factory functions.
 * fabrica() runs abrir() on its first call and keeps the result in a function-local static, a null
 * result included, so a failed load is never retried and throws on every call. sintetizadorWav and
 * procurarSoundFont both go through fabrica(), so either may be the call that loads the module.
 */
#include "sound/ModuloSom.h"

#include <dlfcn.h>

#include <vector>

#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"

namespace moduloSom {

namespace {

// Lets the file name be appended directly: "/opt/x" becomes "/opt/x/". An empty folder stays empty
// and is skipped by abrir().
std::string comBarra(std::string pasta) {
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
    return pasta;
}

// Folders are tried in order. The first module with the exported symbol and a matching version
// wins; any other is closed before the next folder is tried.
const FabricaSom* abrir() {
    std::vector<std::string> pastas{PlataformaArquivos::pastaDoExecutavel()};
    try {
        pastas.push_back(comBarra(Plataforma::atual().diretorioPrograma()));
    } catch (const FatalException&) {
        // No platform yet: the program's own folder is the only place.
    }
    for (const auto& pasta : pastas) {
        if (pasta.empty()) continue;
        // Kept open for the rest of the run: its devices may live as long.
        void* modulo = ::dlopen((pasta + kArquivoModuloSom).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (modulo == nullptr) continue;
        using Funcao = const FabricaSom* (*)();
        const auto funcao = reinterpret_cast<Funcao>(::dlsym(modulo, kSimboloFabricaSom));
        const FabricaSom* f = funcao != nullptr ? funcao() : nullptr;
        if (f != nullptr && f->versao == kVersaoFabricaSom) return f;
        ::dlclose(modulo);
    }
    return nullptr;
}

}  // namespace

const FabricaSom& fabrica() {
    // Static initialisation runs abrir() once, and the language guarantees this even when threads
    // call at the same time.
    static const FabricaSom* const aberta = abrir();
    if (aberta == nullptr) {
        throw FatalException(GerenciadorIdiomas::getInstancia()->getTexto("exception", "componentesMIDI"),
                             "ModuloSom", "fabrica()");
    }
    return *aberta;
}

std::unique_ptr<DispositivoMIDI> sintetizadorWav(const std::string& arquivo) {
    return fabrica().sintetizador(arquivo, relogioDaPlataforma);
}

std::optional<std::string> procurarSoundFont() { return fabrica().procurarSoundFont(); }

}  // namespace moduloSom
