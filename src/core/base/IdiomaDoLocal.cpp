#include "core/base/IdiomaDoLocal.h"

#include <cstdlib>

namespace idiomaLocal {

std::string idiomaDoLocal(std::string_view local) {
    // The language part ends where the territory, the encoding or the modifier begins.
    const std::string_view lingua = local.substr(0, local.find_first_of("_-.@"));
    const bool portugues =
        lingua.size() == 2 && (lingua[0] == 'p' || lingua[0] == 'P') && (lingua[1] == 't' || lingua[1] == 'T');
    return portugues ? kPortuguesBrasil : kIngles;
}

std::string localDoAmbiente() {
    for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valor = std::getenv(variavel);
        if (valor != nullptr && *valor != '\0') return valor;
    }
    return std::string();
}

}  // namespace idiomaLocal
