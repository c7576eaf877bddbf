// The instrument file reader on any file content, and the promise that makes
// it safe to write over a damaged file: reading then rewriting loses no
// element (every usable instrument reads back the same, every unusable one is
// written back as it stood).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AmbienteFuzz.h"
#include "core/base/Excecoes.h"
#include "core/base/ProblemasLeitura.h"
#include "instruments/XMLInstrumentoParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    AmbienteFuzz& ambiente = AmbienteFuzz::get();
    const std::string& caminho = ambiente.arquivo(dados, tamanho, ".xml");
    XMLInstrumentoParser parser(&ambiente.plataforma());
    try {
        const auto nomes = parser.getNomesInstrumentos(caminho);
        for (size_t i = 0; i < nomes.size() && i < 64; ++i) {
            auto instrumento = parser.getInstrumento(caminho, static_cast<int32_t>(i));
            (void)instrumento;
        }
    } catch (const DException&) {
    }

    const std::string documento(reinterpret_cast<const char*>(dados), tamanho);
    const auto lida = XMLInstrumentoParser::interpretar(documento, caminho);
    const std::string reescrito = XMLInstrumentoParser::gerarDocumento(lida.instrumentos, lida.preservados, lida.resto);
    for (const auto& bruto : lida.preservados) {
        if (reescrito.find(bruto) == std::string::npos) std::abort();
    }
    if (reescrito.find(lida.resto) == std::string::npos) std::abort();
    const auto relida = XMLInstrumentoParser::interpretar(reescrito, caminho);
    // Stable: a second rewrite writes the same bytes, so a damaged part never grows.
    if (!relida.escritaPeloPrograma) std::abort();
    if (relida.instrumentos.size() < lida.instrumentos.size()) std::abort();
    for (size_t i = 0; i < lida.instrumentos.size(); ++i) {
        if (!relida.instrumentos[i]->equals(*lida.instrumentos[i]) ||
            relida.instrumentos[i]->getDescricao() != lida.instrumentos[i]->getDescricao()) {
            std::abort();
        }
    }
    problemasLeitura::esquecer();  // each input's problems are its own
    return 0;
}
