/*
 * Forwards each GUI operation to the singleton manager that owns it: configuration, instruments,
 * chords, scales, MIDI output or printing. It adds only a few steps of its own. setCapo fans one
 * value out to three managers. setInstrumento remembers the old instrument before switching.
 * setPosicaoAtual lays out scale positions before moving among them. The print and preview calls
 * copy the print list and check for a current instrument first. visualizar with a dialog registers
 * that dialog so that a later imprimirVisualizacao prints through it.
 */
#include "core/Fachada.h"

#include <algorithm>
#include <utility>

#include "scales/FachadaGUI.h"
#include "core/GerenciadorConfiguracao.h"
#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "harmony/biblioteca/GerenciadorAcordes.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/PosicaoHarmonica.h"
#include "printing/GerenciadorImpressao.h"
#include "scales/GerenciadorEscalas.h"
#include "sound/SaidaMIDI.h"

namespace {

// Each helper dereferences its manager's getInstancia unchecked. The configuration manager's is
// created on first call, which reads its file then.
GerenciadorConfiguracao& configuracao() { return *GerenciadorConfiguracao::getInstancia(); }
GerenciadorInstrumentos& instrumentos() { return *GerenciadorInstrumentos::getInstancia(); }
GerenciadorAcordes& acordes() { return *GerenciadorAcordes::getInstancia(); }
GerenciadorEscalas& escalas() { return *GerenciadorEscalas::getInstancia(); }

}  // namespace

// Meyers singleton: built on first call and kept until exit. The constructor is private, so this
// is the only Fachada.
Fachada* Fachada::getInstancia() {
    static Fachada unica;
    return &unica;
}

std::string Fachada::getTexto(const std::string& secao, const std::string& chave) const {
    return GerenciadorIdiomas::getInstancia()->getTexto(secao, chave);
}

// Configuration.

std::string Fachada::getIdioma() const { return configuracao().getIdioma(); }
void Fachada::setIdioma(const std::string& nome) { configuracao().setIdioma(nome); }
int8_t Fachada::getPosicaoBraco() const { return configuracao().getPosicaoBraco(); }
void Fachada::setPosicaoBraco(int8_t posicao) { configuracao().setPosicaoBraco(posicao); }
int32_t Fachada::getDriver() const { return configuracao().getDriver(); }
void Fachada::setDriver(int32_t indice) { configuracao().setDriver(indice); }
std::string Fachada::getNomeInstrumento() const { return configuracao().getNomeInstrumento(); }
void Fachada::setNomeInstrumento(const std::string& nome) { configuracao().setNomeInstrumento(nome); }
int32_t Fachada::getVisualAcordes() const { return configuracao().getVisualAcordes(); }
void Fachada::setVisualAcordes(int32_t modo) { configuracao().setVisualAcordes(modo); }
int32_t Fachada::getExibicaoEscalas() const { return configuracao().getExibicaoEscalas(); }
void Fachada::setExibicaoEscalas(int32_t valor) { configuracao().setExibicaoEscalas(valor); }
int32_t Fachada::getGrafiaTransposicao() const { return configuracao().getGrafiaTransposicao(); }
void Fachada::setGrafiaTransposicao(int32_t valor) { configuracao().setGrafiaTransposicao(valor); }
int32_t Fachada::getCapo() const { return configuracao().getCapo(); }
// Chords first, then scales, then configuration. An exception from an earlier manager leaves the
// later ones at their old capo.
void Fachada::setCapo(int32_t capo) {
    acordes().setCapo(capo);
    escalas().setCapo(capo);
    configuracao().setCapo(capo);
}

// The instrument name is taken from the instrument manager just before writing. So the file
// records the instrument in use, not whatever setNomeInstrumento last stored. Scale mode is stored
// as 1, otherwise 0.
bool Fachada::salvarConfiguracao(bool modoEscalas) {
    GerenciadorConfiguracao& config = configuracao();
    config.setNomeInstrumento(instrumentos().getNomeInstrumentoAtual());
    config.setExibicaoEscalas(modoEscalas ? 1 : 0);
    config.setPosicaoBraco(config.getPosicaoBraco());
    return config.salvar();
}

// The text set by the last salvar. It is cleared when salvar starts, so it is empty after a
// successful write.
std::string Fachada::getFalhaConfiguracao() const { return configuracao().falhaGravacao(); }

// Cleans up after two files: the configuration file and the instrument base.
void Fachada::removerTemporarios() {
    removerTemporariosDeEscrita(configuracao().getCaminhoArquivo());
    removerTemporariosDeEscrita(instrumentos().getCaminhoBase());
}

// MIDI.

void Fachada::tocarNota(int canal, int velocidade, int nota) { SaidaMIDI::getInstancia()->tocarNota(canal, velocidade, nota); }
void Fachada::pararNota(int canal, int nota) { SaidaMIDI::getInstancia()->pararNota(canal, nota); }
void Fachada::silenciar() { SaidaMIDI::getInstancia()->silenciar(); }

// Instruments.

InstrumentoCordas* Fachada::getInstrumentoAtual() const { return instrumentos().getInstrumentoAtual(); }
InstrumentoCordas* Fachada::getInstrumentoAnterior() const { return instrumentos().getInstrumentoAnterior(); }
void Fachada::addInstrumento(const InstrumentoCordas* instrumento) { instrumentos().addInstrumento(instrumento); }
void Fachada::delInstrumento(int indice) { instrumentos().delInstrumento(indice); }
void Fachada::editInstrumento(int indice, const InstrumentoCordas* instrumento) {
    instrumentos().editInstrumento(indice, instrumento);
}
std::vector<std::string> Fachada::getNomesInstrumentos() { return instrumentos().getNomesInstrumentos(); }
std::shared_ptr<InstrumentoCordas> Fachada::getInstrumento(int indice) { return instrumentos().getInstrumento(indice); }

// Order matters: storing before the change makes the previous instrument the old one. Swapped,
// both would be the new one.
void Fachada::setInstrumento(int indice) {
    GerenciadorInstrumentos& gerenciador = instrumentos();
    // The print list compares the new instrument with this one.
    gerenciador.guardarInstrumentoAtual();
    gerenciador.setInstrumento(indice);
}

std::string Fachada::getNomeInstrumentoAtual() const { return instrumentos().getNomeInstrumentoAtual(); }

// With names {"A", "B"} and "B" configured, the answer is 1. A name not in the list gives 0, the
// same as the first entry.
int Fachada::getIndiceInstrumentoConfigurado(const std::vector<std::string>& nomes) const {
    const auto achado = std::find(nomes.begin(), nomes.end(), getNomeInstrumento());
    return achado == nomes.end() ? 0 : static_cast<int>(achado - nomes.begin());
}

// Chords.

const ListaNomes& Fachada::getNomesAcordes() const { return acordes().getNomesAcordes(); }
void Fachada::setAcorde(int indice) { acordes().setAcorde(indice); }
bool Fachada::setAcorde(const char* texto) { return acordes().setAcorde(texto); }
PosicaoHarmonica* Fachada::getPosicaoAcordeAtual() { return acordes().getPosicaoAcordeAtual(); }
Acorde* Fachada::getAcordeAtual() { return acordes().getAcordeAtual(); }
int Fachada::getIndiceAcorde() const { return acordes().getIndiceAcorde(); }
void Fachada::proximaPosicao() { acordes().proximaPosicao(); }
void Fachada::posicaoAnterior() { acordes().posicaoAnterior(); }
int Fachada::getIndicePosicao() const { return acordes().getIndicePosicao(); }
int Fachada::getNumeroPosicoes() { return acordes().getNumeroPosicoes(); }
std::string Fachada::getNomeAcordeAtual() const { return acordes().getNomeAcordeAtual(); }
std::string Fachada::getNomeFormaAtual() const { return acordes().getNomeFormaAtual(); }
capotraste::Forma Fachada::formaGuardada(const std::string& cifra) const { return acordes().formaGuardada(cifra); }
int Fachada::getClasseRaizAcordeAtual() const { return acordes().getClasseRaizAcordeAtual(); }
bool Fachada::usaBemolAcordeAtual() const { return acordes().usaBemolAcordeAtual(); }
bool Fachada::encontrarPosicao(PosicaoHarmonica* posicao) { return acordes().encontrarPosicao(posicao); }
bool Fachada::existePosicao(PosicaoHarmonica* posicao) { return acordes().existePosicao(posicao); }
void Fachada::adicionarPosicao(PosicaoHarmonica* posicao) { acordes().adicionarPosicao(posicao); }

std::string Fachada::nomearAcorde(std::vector<int> notas, int raiz) const {
    // The caller's sequence is taken by value: the manager works on a copy.
    return acordes().nomearAcorde(notas, raiz);
}

// Scales.

std::vector<std::string> Fachada::getNomesEscalas() {
    std::vector<std::string> lista;
    for (auto& nome : escalas().getNomesEscalas()) lista.push_back(std::move(nome));
    return lista;
}

std::vector<std::string> Fachada::getTons() { return escalas().getTons(); }
void Fachada::selecionarEscala(const std::string& nome) { escalas().selecionarEscala(nome); }
std::unique_ptr<Escala> Fachada::getEscala() { return escalas().getEscala(); }
EscalaExibicao Fachada::getEscalaExibicaoAtual() { return escalas().getEscalaExibicaoAtual(); }
void Fachada::desselecionarEscala() { escalas().desselecionarEscala(); }
int32_t Fachada::getPosicaoAtual() { return escalas().getPosicaoAtual(); }

void Fachada::setPosicaoAtual(int32_t posicao) {
    GerenciadorEscalas& gerenciador = escalas();
    // Without positions the index would be refused; asking for the shown
    // position generates them for the key selected now.
    if (gerenciador.getEscala()) (void)gerenciador.getEscalaExibicaoAtual();
    gerenciador.setPosicaoAtual(posicao);
}

int32_t Fachada::proximaPosicaoEscala() { return escalas().proximaPosicao(); }
int32_t Fachada::posicaoAnteriorEscala() { return escalas().posicaoAnterior(); }
void Fachada::setTom(const std::string& tom) { escalas().setTom(tom); }
std::string Fachada::getTom() { return escalas().getTom(); }

// Printing.

void Fachada::setTextoImpressao(const std::string& texto) { GerenciadorImpressao::getInstancia()->setTextoImpressao(texto); }
std::string Fachada::getTextoImpressao() const { return GerenciadorImpressao::getInstancia()->getTextoImpressao(); }
void Fachada::setTituloFolha(const std::string& nome) { GerenciadorImpressao::getInstancia()->setTituloFolha(nome); }

// The print list is copied before the instrument check. A missing current instrument throws before
// the print manager is asked to print. The sheet text is read fresh from the print manager.
void Fachada::imprimir(DialogoImpressao& dialogo, int conteudo, int rotulo) {
    const auto lista = FachadaGUI::getInstancia()->getCopiaListaImpressao();
    InstrumentoCordas* instrumento = getInstrumentoAtual();
    if (instrumento == nullptr) throw IllegalArgumentException("instrumento \xE9 NULL", "NULL", "Fachada", "imprimir");
    GerenciadorImpressao::getInstancia()->imprimir(dialogo, conteudo, rotulo, getTextoImpressao(), *instrumento, *lista);
}

// Same list copy and instrument check as imprimir. The text is read once and used for both build
// passes.
void Fachada::visualizar(int conteudo, int rotulo, int pagina, int zoom) {
    const auto lista = FachadaGUI::getInstancia()->getCopiaListaImpressao();
    InstrumentoCordas* instrumento = getInstrumentoAtual();
    if (instrumento == nullptr) throw IllegalArgumentException("instrumento \xE9 NULL", "NULL", "Fachada", "visualizar");
    GerenciadorImpressao& impressao = *GerenciadorImpressao::getInstancia();
    const std::string texto = getTextoImpressao();
    impressao.visualizar(conteudo, rotulo, pagina, zoom, texto, *instrumento, *lista);
    // The second pass at 100 percent runs last, so the pages are left at that size whatever zoom
    // was asked. Only then is the preview window shown.
    impressao.visualizar(conteudo, rotulo, pagina, 100, texto, *instrumento, *lista);
    FachadaGUI::getInstancia()->exibirVisualizacao();
}

void Fachada::mostrarPagina(int pagina, int zoom) { GerenciadorImpressao::getInstancia()->mostrarPagina(pagina, zoom); }

// The dialog is registered before the preview is built, so a later imprimirVisualizacao prints
// through it until retirarDialogoImpressao withdraws it.
void Fachada::visualizar(DialogoImpressao& dialogo, int conteudo, int rotulo, int pagina, int zoom) {
    GerenciadorImpressao::getInstancia()->setDialogoImpressao(&dialogo);
    visualizar(conteudo, rotulo, pagina, zoom);
}

// A static call on the print manager class; it does not go through getInstancia.
void Fachada::retirarDialogoImpressao(const DialogoImpressao& dialogo) {
    GerenciadorImpressao::retirarDialogoImpressao(&dialogo);
}

// Uses the dialog that the visualizar overload registered. The null-instrument check matches
// imprimir's.
void Fachada::imprimirVisualizacao() {
    const auto lista = FachadaGUI::getInstancia()->getCopiaListaImpressao();
    InstrumentoCordas* instrumento = getInstrumentoAtual();
    if (instrumento == nullptr) {
        throw IllegalArgumentException("instrumento \xE9 NULL", "NULL", "Fachada", "imprimirVisualizacao");
    }
    GerenciadorImpressao::getInstancia()->imprimirVisualizacao(getTextoImpressao(), *instrumento, *lista);
}
