/*
 * Runs a step-by-step search for a MIDI output that the user can hear. iniciar saves the output's
 * current device and program. prosseguir plays a test on the device at indiceAtual, and responder
 * either confirms that index or moves to the next name. Running past the last name ends in
 * NaoEncontrado. concluir cancels an unfinished run, restores what the test changed and returns
 * the result, while titulo, explicacao and botoes map the current stage to texts and button flags.
 */
#include "ui/modelo/ModeloAssistenteDriver.h"

#include <exception>
#include <utility>

#include "core/base/GerenciadorIdiomas.h"
#include "sound/Reproducao.h"
#include "sound/SaidaMIDI.h"

namespace {

constexpr const char* kSecao = "fmAssistenteConfiguracaoDriver";

}  // namespace

ModeloAssistenteDriver::ModeloAssistenteDriver(std::vector<std::string> dispositivos) : nomes(std::move(dispositivos)) {
    apresentar();
}

void ModeloAssistenteDriver::iniciar(SaidaMIDI& saidaDada) {
    saida = &saidaDada;
    // These are saved before any test so concluir can put the output back. prosseguir does nothing
    // until iniciar has set saida.
    dispositivoAnterior = saida->getDispositivo();
    programaAnterior = saida->getPrograma(kCanal);
    // testou gates the restore in concluir: if no device was tried, the output is left untouched.
    testou = false;
    indiceAtual = 0;
    valorResultado = kResultadoNenhum;
    apresentar();
}

void ModeloAssistenteDriver::apresentar() {
    // An index past the last name ends the search; with 3 names, three "no" answers bring
    // indiceAtual to 3 and give NaoEncontrado.
    etapaAtual = indiceAtual < static_cast<int>(nomes.size()) ? Etapa::Apresentar : Etapa::NaoEncontrado;
}

void ModeloAssistenteDriver::prosseguir() {
    if (etapaAtual != Etapa::Apresentar || saida == nullptr) return;
    // This is set before the attempt, so a device that throws is still restored in concluir.
    testou = true;
    try {
        saida->setDispositivo(indiceAtual);
        saida->setInstrumento(kCanal, kPrograma);
        reproducao::tocarTesteDispositivo(*saida);
    } catch (const std::exception&) {
        // The user is asked all the same: not hearing anything is the answer.
    }
    etapaAtual = Etapa::Perguntar;
}

void ModeloAssistenteDriver::responder(bool ouviu) {
    if (etapaAtual != Etapa::Perguntar) return;
    if (ouviu) {
        // The result is the zero-based index into the names given to the constructor.
        valorResultado = indiceAtual;
        etapaAtual = Etapa::Confirmado;
        return;
    }
    ++indiceAtual;
    apresentar();
}

void ModeloAssistenteDriver::cancelar() {
    // Finished stages keep their result, so a late cancel cannot overwrite a confirmed device.
    if (etapaAtual != Etapa::Apresentar && etapaAtual != Etapa::Perguntar) return;
    valorResultado = kResultadoCancelado;
    etapaAtual = Etapa::Cancelado;
}

int ModeloAssistenteDriver::concluir() {
    // Closing mid-run counts as a cancel.
    if (etapaAtual == Etapa::Apresentar || etapaAtual == Etapa::Perguntar) cancelar();
    if (saida != nullptr && testou) {
        try {
            // A confirmed device stays selected, but the program is always reset because the test
            // changed it.
            if (etapaAtual != Etapa::Confirmado) saida->setDispositivo(dispositivoAnterior);
            saida->setInstrumento(kCanal, programaAnterior);
        } catch (const std::exception&) {
            // The output stays where the test left it; nothing to tell the user.
        }
    }
    saida = nullptr;
    testou = false;
    // Gives the confirmed index, kResultadoCancelado, or kResultadoNenhum when no name was heard.
    return valorResultado;
}

std::string ModeloAssistenteDriver::titulo() const {
    switch (etapaAtual) {
        // The number is one-based: index 0 shows as "1:".
        case Etapa::Apresentar: return texto(kSecao, "lblTitulo2-A") + " " + std::to_string(indiceAtual + 1) + ":";
        case Etapa::Perguntar: return texto(kSecao, "lblTitulo2-B");
        case Etapa::Confirmado: return texto(kSecao, "lblTitulo2-C");
        case Etapa::NaoEncontrado: return texto(kSecao, "lblTitulo2-D");
        case Etapa::Cancelado: break;
    }
    return {};
}

std::string ModeloAssistenteDriver::explicacao() const {
    switch (etapaAtual) {
        case Etapa::Apresentar:
            // Indexing is in range because Apresentar is set only while indiceAtual is below
            // nomes.size().
            return texto(kSecao, "lblExplicacao2-A1") + " \"" + nomes[static_cast<size_t>(indiceAtual)] + "\". \n\n" +
                   texto(kSecao, "lblExplicacao2-A2");
        case Etapa::Perguntar: return texto(kSecao, "lblExplicacao2-B");
        case Etapa::Confirmado: return texto(kSecao, "lblExplicacao2-C");
        case Etapa::NaoEncontrado: return texto(kSecao, "lblExplicacao2-D");
        case Etapa::Cancelado: break;
    }
    return {};
}

ModeloAssistenteDriver::Botoes ModeloAssistenteDriver::botoes() const {
    switch (etapaAtual) {
        case Etapa::Apresentar: return kBotoesIniciais;
        case Etapa::Perguntar: return {false, false, true, true, true, false};
        case Etapa::Confirmado:
        case Etapa::NaoEncontrado: return {false, true, false, false, false, true};
        case Etapa::Cancelado: break;
    }
    return kBotoesIniciais;
}
