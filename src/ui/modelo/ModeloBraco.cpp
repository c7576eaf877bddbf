/*
 * Models the fretboard's paintable content as one flat vector of items, grouped by type in kOrdem
 * order and reached through it(), which computes each group's offset. setOrientacao turns the neck
 * table into fret x-centres and string y-centres and moves every item onto them. Chord dots come
 * from mostrarPosicao and desenharPosicao, scale dots from mostrarEscala and
 * desenharRotulosEscala. Clicks edit the fingering and rename it through Fachada, with a watch
 * that raises a timed notice when the root moves. Playback is an Execucao stepped by the observer,
 * and nearly every change of what is shown stops it first.
 */
#include "ui/modelo/ModeloBraco.h"

#include <algorithm>

#include "core/Fachada.h"
#include "scales/FachadaGUI.h"
#include "core/base/Excecoes.h"
#include "core/base/Plataforma.h"
#include "harmony/Acorde.h"
#include "harmony/Rotulos.h"
#include "instruments/Fingering.h"
#include "instruments/InstrumentoCordas.h"
#include "sound/Reproducao.h"
#include "sound/SaidaMIDI.h"

namespace gb = geometriaBraco;
using Posicao = PosicaoHarmonicaInstrumentoCordas;

namespace {

constexpr TipoItemBraco kOrdem[] = {
    TipoItemBraco::Braco,         TipoItemBraco::Capo,             TipoItemBraco::Bolinha,          TipoItemBraco::RotuloDedo,
    TipoItemBraco::RotuloNota,    TipoItemBraco::RotuloIntervalo,  TipoItemBraco::BolinhaEscala,
    TipoItemBraco::RotuloDedoEscala, TipoItemBraco::RotuloNotaEscala, TipoItemBraco::MarcadorMaoDireita,
    TipoItemBraco::RotuloMaoDireita, TipoItemBraco::AvisoTonica,
};

constexpr int quantos(TipoItemBraco tipo) {
    switch (tipo) {
        case TipoItemBraco::Braco:
        case TipoItemBraco::Capo:
        case TipoItemBraco::AvisoTonica: return 1;
        case TipoItemBraco::BolinhaEscala:
        case TipoItemBraco::RotuloDedoEscala:
        case TipoItemBraco::RotuloNotaEscala: return ModeloBraco::kNotasEscala;
        default: return ModeloBraco::kItensPorCorda;
    }
}

// The offset is the sum of the sizes before the type: Bolinha starts at 2, BolinhaEscala at 26,
// MarcadorMaoDireita at 98 and AvisoTonica at 110. A type not in kOrdem gets 111.
constexpr int inicio(TipoItemBraco tipo) {
    int n = 0;
    for (const TipoItemBraco t : kOrdem) {
        if (t == tipo) return n;
        n += quantos(t);
    }
    return n;
}

// The neck with nothing on it: six strings, every one muted.
std::unique_ptr<Posicao> bracoVazio() {
    return std::make_unique<Posicao>(std::vector<int32_t>(ModeloBraco::kItensPorCorda, Posicao::kCordaAbafada),
                                     std::vector<int32_t>(ModeloBraco::kItensPorCorda, Posicao::kDedoAbafada));
}

}  // namespace

ModeloBraco::ModeloBraco(ObservadorBraco* observador, bool conjuntoBrasileiro, int orientacao)
    : observador(observador), conjuntoBrasileiro(conjuntoBrasileiro), orientacao(orientacao), posicao(bracoVazio()) {
    for (const TipoItemBraco tipo : kOrdem) {
        for (int i = 0; i < quantos(tipo); ++i) {
            ItemBraco novo;
            novo.tipo = tipo;
            novo.indice = i;
            novo.retangulo = centradoEm(0, 0, gb::kLarguraItem, gb::kAlturaItem);
            todos.push_back(novo);
        }
    }
    it(TipoItemBraco::Braco).retangulo = {0, 0, gb::kLargura, gb::kAltura};
    it(TipoItemBraco::Braco).visivel = true;
    for (int s = 0; s < kItensPorCorda; ++s) {
        it(TipoItemBraco::MarcadorMaoDireita, s).imagem = gb::kImagemBolinhaAzul;
        it(TipoItemBraco::Bolinha, s).imagem = gb::kImagemBolinhaAzul;
        // "1" is the resting text that marcarNotaEscala puts back when a scale note stops
        // sounding.
        it(TipoItemBraco::RotuloMaoDireita, s).texto = "1";
    }
    for (int i = 0; i < kNotasEscala; ++i) it(TipoItemBraco::BolinhaEscala, i).imagem = gb::kImagemBolinhaAzul;
    ItemBraco& aviso = it(TipoItemBraco::AvisoTonica);
    aviso.retangulo = {gb::kAvisoEsquerda, gb::kAvisoTopo, gb::kAvisoLargura, gb::kAvisoAltura};
    aviso.texto = Fachada::getInstancia()->getTexto("fmPrincipal", "lblNewTonicNotification");
    aviso.cor = CorTexto::Amarelo;
    aviso.tamanhoFonte = 11;
    aviso.negrito = false;
    // This call computes every real position, reads the capo from Fachada and draws the empty
    // neck.
    setOrientacao(orientacao);
}

ModeloBraco::~ModeloBraco() {
    // The widget that paints this model is going: silence without repainting it.
    observador = nullptr;
    if (execucao) execucao->parar();
}

ItemBraco& ModeloBraco::it(TipoItemBraco tipo, int indice) {
    // Bounds are checked per type: it(Bolinha, 6) throws, while it(BolinhaEscala, 6) is valid.
    if (indice < 0 || indice >= quantos(tipo)) {
        throw OutOfBoundsException("Indice inv\xE1lido", indice, "ModeloBraco", "item");
    }
    return todos[static_cast<size_t>(inicio(tipo) + indice)];
}

const ItemBraco& ModeloBraco::item(TipoItemBraco tipo, int indice) const {
    // This reuses the bounds check; it() itself changes nothing.
    return const_cast<ModeloBraco*>(this)->it(tipo, indice);
}

// The instrument ------------------------------------------------------------

const InstrumentoCordas* ModeloBraco::instrumento() const { return Fachada::getInstancia()->getInstrumentoAtual(); }

int ModeloBraco::numeroCordas() const {
    const InstrumentoCordas* i = instrumento();
    // Without an instrument the six per-string items are assumed.
    return i != nullptr ? i->getNumeroCordas() : kItensPorCorda;
}

int ModeloBraco::numeroCasas() const {
    const InstrumentoCordas* i = instrumento();
    return i != nullptr ? i->getNumeroCasas() : gb::kMaxCasas - 1;
}

std::vector<int32_t> ModeloBraco::afinacao() const {
    const InstrumentoCordas* i = instrumento();
    return i != nullptr ? i->getAfinacao() : std::vector<int32_t>();
}

const gb::TabelaBraco* ModeloBraco::tabelaAtual() const { return gb::tabelaPara(numeroCordas(), conjuntoBrasileiro); }

// A string sounds only when neither finger nor fret is muted, and a fret one past the instrument's
// last also counts as silent.
bool ModeloBraco::soa(const Posicao& p, int corda) const {
    const auto casas = p.getCasas();
    const auto dedos = p.getDedos();
    // An index outside either list is silent rather than an error.
    if (corda < 0 || corda >= static_cast<int>(casas.size()) || corda >= static_cast<int>(dedos.size())) return false;
    const int casa = casas[static_cast<size_t>(corda)];
    return dedos[static_cast<size_t>(corda)] != Posicao::kDedoAbafada && casa != Posicao::kCordaAbafada &&
           casa != numeroCasas() + 1;
}

// Callers pass only nota values below e.numeroNotas(); the three vectors are read unchecked.
bool ModeloBraco::desenhavel(const EscalaExibicao& e, int nota) const {
    const int casa = e.getCasas()[static_cast<size_t>(nota)];
    const int corda = e.getCordas()[static_cast<size_t>(nota)];
    const int dedo = e.getDedos()[static_cast<size_t>(nota)];
    // A note beyond the frets the neck picture shows has no place to stand.
    return dedo != Posicao::kDedoAbafada && casa != numeroCasas() + 1 && casa >= 0 &&
           casa < static_cast<int>(xCasas.size()) && corda >= 0 && corda < numeroCordas() &&
           corda < static_cast<int>(yCordas.size());
}

// Placing ---------------------------------------------------------------------

void ModeloBraco::mostrar(TipoItemBraco tipo, int indice, int x, int y) {
    ItemBraco& i = it(tipo, indice);
    i.retangulo = centradoEm(x, y, gb::kLarguraItem, gb::kAlturaItem);
    i.visivel = true;
}

void ModeloBraco::repintar() {
    if (observador != nullptr) observador->repintar();
}

void ModeloBraco::setOrientacao(int nova) {
    pararReproducao();
    const gb::TabelaBraco* tabela = tabelaAtual();
    // An instrument the neck pictures do not cover keeps the six-string places.
    const gb::TabelaBraco& t = tabela != nullptr ? *tabela : gb::tabela(gb::Modelo::Cordas6);

    xCasas.clear();
    // xCasas is indexed by fret number from 0 (open) to the table's last fret, so it holds
    // ultimaCasa + 1 centres.
    for (int f = 0; f <= t.ultimaCasa; ++f) xCasas.push_back(gb::xCasa(t, nova, f));
    const int xMao = gb::xMaoDireita(nova);
    // Right-hand items move to the hand's column first and keep their current vertical centre; the
    // string loop below then sets their y and keeps this x.
    for (int s = 0; s < kItensPorCorda; ++s) {
        for (const TipoItemBraco tipo : {TipoItemBraco::MarcadorMaoDireita, TipoItemBraco::RotuloMaoDireita}) {
            ItemBraco& i = it(tipo, s);
            i.retangulo = centradoEm(xMao, i.retangulo.topo + gb::kAlturaItem / 2, gb::kLarguraItem, gb::kAlturaItem);
        }
    }

    yCordas.clear();
    for (int s = 0; s < t.cordas; ++s) yCordas.push_back(gb::yCorda(t, nova, s));
    // Only the first six strings have items; centres for extra strings exist only for hit testing
    // and scale placement.
    for (int s = 0; s < kItensPorCorda && s < static_cast<int>(yCordas.size()); ++s) {
        for (const TipoItemBraco tipo :
             {TipoItemBraco::Bolinha, TipoItemBraco::RotuloDedo, TipoItemBraco::RotuloNota,
              TipoItemBraco::RotuloIntervalo, TipoItemBraco::MarcadorMaoDireita, TipoItemBraco::RotuloMaoDireita}) {
            ItemBraco& i = it(tipo, s);
            const int x = i.retangulo.esquerda + gb::kLarguraItem / 2;
            i.retangulo = centradoEm(x, yCordas[static_cast<size_t>(s)], gb::kLarguraItem, gb::kAlturaItem);
        }
    }
    // A scale on view is moved as well, so a turn of the neck keeps it aligned.
    if (escala) posicionarEscala();

    // The capo's bar lies across every string on its fret, under the dots.
    ItemBraco& barra = it(TipoItemBraco::Capo);
    const int capo = Fachada::getInstancia()->getCapo();
    // A capo of 0 means none, and a fret beyond the table's centres shows no bar.
    barra.visivel = capo > 0 && capo < static_cast<int>(xCasas.size()) && !yCordas.empty();
    if (barra.visivel) {
        const auto [menor, maior] = std::minmax_element(yCordas.begin(), yCordas.end());
        // The bar spans from the highest string centre to the lowest plus one item height: centres
        // 20 and 120 with item height h give 100 + h, centred at 70.
        const int altura = *maior - *menor + gb::kAlturaItem;
        barra.retangulo = centradoEm(xCasas[static_cast<size_t>(capo)], (*menor + *maior) / 2, kLarguraCapo, altura);
    }

    orientacao = nova;
    // An uncovered string count keeps the previous neck image.
    if (tabela != nullptr && nova >= 0 && nova < 4) it(TipoItemBraco::Braco).imagem = tabela->imagens[nova];

    Fachada& fachada = *Fachada::getInstancia();
    // The chord on the neck is found again on the (possibly new) instrument.
    if (posicao && !posicao->getNome().empty() && fachada.setAcorde(posicao->getNome().c_str())) {
        if (const auto* atual = dynamic_cast<const Posicao*>(fachada.getPosicaoAcordeAtual())) {
            posicao = std::make_unique<Posicao>(*atual);
        }
    }
    desenharPosicao();
}

// Moves the shown scale's dots and labels to their frets and strings, keeping
// what is shown and what is hidden.
void ModeloBraco::posicionarEscala() {
    const EscalaExibicao& e = *escala;
    for (int i = 0; i < e.numeroNotas() && i < kNotasEscala; ++i) {
        if (!desenhavel(e, i)) continue;
        const int x = xCasas[static_cast<size_t>(e.getCasas()[static_cast<size_t>(i)])];
        const int y = yCordas[static_cast<size_t>(e.getCordas()[static_cast<size_t>(i)])];
        for (const TipoItemBraco tipo :
             {TipoItemBraco::BolinhaEscala, TipoItemBraco::RotuloDedoEscala, TipoItemBraco::RotuloNotaEscala}) {
            it(tipo, i).retangulo = centradoEm(x, y, gb::kLarguraItem, gb::kAlturaItem);
        }
    }
}

// Chord mode ----------------------------------------------------------------

void ModeloBraco::mostrarPosicao(const PosicaoHarmonica* dada, int raiz, bool bemol) {
    // Only string-instrument positions can be drawn; anything else shows the warning and leaves
    // the neck untouched.
    const auto* p = dynamic_cast<const Posicao*>(dada);
    if (p == nullptr) {
        Plataforma::atual().mostrarMensagem(kMensagemSemPosicao, kTituloSemPosicao, BotoesMensagem::Ok);
        return;
    }
    const std::vector<int32_t> tom = afinacao();
    const int casasInstrumento = numeroCasas();
    // When handed its own posicao (as nomearEDesenhar does), the model neither copies it nor
    // re-marks the root, so the root chosen by clicks survives.
    if (p != posicao.get()) {
        posicao = std::make_unique<Posicao>(*p);
        const auto casas = posicao->getCasas();
        const auto dedos = posicao->getDedos();
        // A negative root is no root at all (not the class of B).
        const int32_t corda = raiz < 0 ? -1 : posicao->cordaDaClasse(raiz, tom, casasInstrumento, false);
        // The root's note is marked on the string cordaDaClasse found; -1 leaves no mark.
        if (corda >= 0) posicao->setNotaMarcada(corda, casas[static_cast<size_t>(corda)]);
    }
    // limpar stops playback and hides the old dots and labels before the new ones are placed.
    limpar();

    const auto casas = posicao->getCasas();
    const auto dedos = posicao->getDedos();
    bool faltaDedo = false;
    // Under a capo a string at the capo's fret is open: the capo holds it, no finger.
    const int primeiraPresa = std::max(1, Fachada::getInstancia()->getCapo() + 1);
    for (size_t s = 0; s < casas.size(); ++s) {
        // A string fretted within the neck whose finger fails dedoDaMao triggers a fresh fingering
        // for the whole chord.
        if (casas[s] >= primeiraPresa && casas[s] <= casasInstrumento && !Posicao::dedoDaMao(dedos[s])) faltaDedo = true;
    }
    if (faltaDedo) {
        const Fingering dedilhado(casas, casasInstrumento);
        const auto& atribuicoes = dedilhado.getAtribuicoes();
        // The first assignment Fingering offers replaces every finger; with none, every string
        // gets -1.
        posicao->setDedos(atribuicoes.empty() ? std::vector<int32_t>(casas.size(), -1) : atribuicoes.front());
    }

    const auto novosDedos = posicao->getDedos();
    for (size_t s = 0; s < casas.size() && s < static_cast<size_t>(kItensPorCorda) && s < tom.size(); ++s) {
        // The pitch is the open-string tuning plus the fret: tuning 40 at fret 3 gives 43.
        const int altura = tom[s] + casas[s];
        const int dedo = novosDedos[s];
        it(TipoItemBraco::RotuloDedo, static_cast<int>(s)).texto = Posicao::dedoOuNenhum(dedo) ? std::to_string(dedo) : "";
        it(TipoItemBraco::RotuloNota, static_cast<int>(s)).texto = bemol ? nomeNotaBemol(altura) : nomeNotaSustenido(altura);
        it(TipoItemBraco::RotuloIntervalo, static_cast<int>(s)).texto = nomeIntervalo(altura - raiz);
    }
    desenharPosicao();
}

void ModeloBraco::mostrarPosicaoAtual() {
    Fachada& fachada = *Fachada::getInstancia();
    mostrarPosicao(fachada.getPosicaoAcordeAtual(), fachada.getClasseRaizAcordeAtual(), fachada.usaBemolAcordeAtual());
    // After this call the root counts as computed, not as one picked by the user.
    tonicaEscolhida = false;
}

void ModeloBraco::limpar() {
    pararReproducao();
    for (ItemBraco& i : todos) {
        switch (i.tipo) {
            case TipoItemBraco::Braco:
            case TipoItemBraco::Capo:
            case TipoItemBraco::AvisoTonica:
            // These keep their visibility through a clear: the neck, the capo bar, the notice and
            // the right-hand markers.
            case TipoItemBraco::MarcadorMaoDireita: break;
            default: i.visivel = false;
        }
    }
    tonicaEscolhida = false;
}

void ModeloBraco::desenharPosicao() {
    if (!posicao) return;
    const auto casas = posicao->getCasas();
    const TipoItemBraco rotulos[] = {TipoItemBraco::RotuloDedo, TipoItemBraco::RotuloNota,
                                     TipoItemBraco::RotuloIntervalo};
    for (int s = 0; s < kItensPorCorda && s < static_cast<int>(casas.size()); ++s) {
        const int casa = casas[static_cast<size_t>(s)];
        // Silent strings and centres outside either list are skipped, leaving those items as
        // limpar left them.
        if (!soa(*posicao, s) || s >= static_cast<int>(yCordas.size()) || s >= numeroCordas() || casa < 0 ||
            casa >= static_cast<int>(xCasas.size())) {
            continue;
        }
        const int x = xCasas[static_cast<size_t>(casa)];
        const int y = yCordas[static_cast<size_t>(s)];
        // The marked note, the root, is drawn red and every other dot blue.
        const bool marcada = posicao->getCordaMarcada() == s && posicao->getCasaMarcada() == casa;
        it(TipoItemBraco::Bolinha, s).imagem = marcada ? gb::kImagemBolinhaVermelha : gb::kImagemBolinhaAzul;
        mostrar(TipoItemBraco::Bolinha, s, x, y);
        // Only the label matching modoVisualizacao is shown, so a mode outside 0..2 shows dots
        // with no label.
        for (int m = 0; m < 3; ++m) {
            if (m == modoVisualizacao) {
                mostrar(rotulos[m], s, x, y);
            } else {
                it(rotulos[m], s).visivel = false;
            }
        }
    }
}

void ModeloBraco::limparBraco() {
    pararReproducao();
    // This only replaces the fingering; items stay visible until the next limpar or drawing.
    posicao = bracoVazio();
}

bool ModeloBraco::temNotaSoando() const {
    if (!posicao) return false;
    const auto casas = posicao->getCasas();
    const auto dedos = posicao->getDedos();
    for (size_t s = 0; s < casas.size() && s < dedos.size(); ++s) {
        if (casas[s] != Posicao::kCordaAbafada && dedos[s] != Posicao::kDedoAbafada) return true;
    }
    return false;
}

bool ModeloBraco::temDedos() const {
    if (!posicao) return false;
    for (const int32_t dedo : posicao->getDedos()) {
        if (Posicao::dedoOuNenhum(dedo)) return true;
    }
    return false;
}

// Hits and editing ----------------------------------------------------------

int ModeloBraco::cordaEm(int y) const {
    for (size_t s = 0; s < yCordas.size(); ++s) {
        // Hits are strict: a string at y=50 takes y from 39 to 61. Where centres are closer than
        // 24, the first string in the list wins.
        if (yCordas[s] - kDistanciaCorda < y && y < yCordas[s] + kDistanciaCorda) return static_cast<int>(s);
    }
    return -1;
}

int ModeloBraco::casaEm(int x) const {
    // Frets are limited both to the instrument and to the centres the table provides.
    const int ultima = std::min(numeroCasas(), static_cast<int>(xCasas.size()) - 1);
    for (int f = 0; f <= ultima; ++f) {
        const int centro = xCasas[static_cast<size_t>(f)];
        // A fret centred at 100 takes x from 84 to 116.
        if (centro - kDistanciaCasa < x && x < centro + kDistanciaCasa) return f;
    }
    return -1;
}

bool ModeloBraco::temBolinha(int x, int y) const {
    const int s = cordaEm(y);
    const int f = casaEm(x);
    return posicao && s >= 0 && f >= 0 && s < posicao->getNumeroCordas() && posicao->temNota(f, s);
}

// Callers make sure posicao exists; the root is recorded so verificarVigia can tell whether it
// moved.
void ModeloBraco::iniciarVigia() {
    vigiando = true;
    cordaVigiada = posicao->getCordaMarcada();
    casaVigiada = posicao->getCasaMarcada();
}

void ModeloBraco::verificarVigia() {
    if (!vigiando || !posicao) return;
    int soando = 0;
    for (int s = 0; s < posicao->getNumeroCordas(); ++s) soando += soa(*posicao, s) ? 1 : 0;
    // While exactly one string sounds the watch goes on, since a lone note is trivially its own
    // root and is not announced.
    if (soando == 1) return;
    vigiando = false;
    // Deleting the last dot leaves no root at all: nothing new to announce.
    const bool haTonica = posicao->getCordaMarcada() >= 0;
    // The notice appears only when the root ended somewhere other than where the watch began, and
    // the observer's timer hides it again.
    if (haTonica && (posicao->getCordaMarcada() != cordaVigiada || posicao->getCasaMarcada() != casaVigiada)) {
        ItemBraco& aviso = it(TipoItemBraco::AvisoTonica);
        aviso.texto = Fachada::getInstancia()->getTexto("fmPrincipal", "lblNewTonicNotification");
        aviso.visivel = true;
        if (observador != nullptr) observador->iniciarTemporizador(kTempoAviso);
    }
}

void ModeloBraco::temporizadorDisparou() { it(TipoItemBraco::AvisoTonica).visivel = false; }

bool ModeloBraco::avisoVisivel() const { return item(TipoItemBraco::AvisoTonica).visivel; }

void ModeloBraco::nomearEDesenhar() {
    const std::vector<int32_t> tom = afinacao();
    // The name is derived from the sounding pitches and the marked root's pitch; the new name then
    // replaces the fingering's content.
    const std::vector<int32_t> notas = posicao->getNotas(tom);
    const int raiz = posicao->alturaMarcada(tom);
    const std::string nome = Fachada::getInstancia()->nomearAcorde(std::vector<int>(notas.begin(), notas.end()), raiz);
    *posicao = Acorde(nome);
    // Passing posicao itself skips the copy and re-marking in mostrarPosicao.
    mostrarPosicao(posicao.get(), raiz, false);
}

bool ModeloBraco::clicar(int x, int y) {
    const int s = cordaEm(y);
    const int f = casaEm(x);
    const bool acertou = s >= 0 && f >= 0;
    // A fingering made for fewer strings than the neck has cannot take the note.
    if (acertou && posicao && s < posicao->getNumeroCordas() && !posicao->temNota(f, s)) {
        posicao->setNota(f, s);
        // Until the user picks a root, the first string that is not muted and is fretted within
        // the neck becomes it; with strings 0 and 1 muted and string 2 at fret 3, the root is (2,
        // 3).
        if (!tonicaEscolhida) {
            iniciarVigia();
            const auto casas = posicao->getCasas();
            const auto dedos = posicao->getDedos();
            for (size_t c = 0; c < casas.size(); ++c) {
                if (dedos[c] != Posicao::kDedoAbafada && casas[c] >= 0 && casas[c] <= numeroCasas()) {
                    posicao->setNotaMarcada(static_cast<int32_t>(c), casas[c]);
                    break;
                }
            }
        } else if (s == posicao->getCordaMarcada()) {
            iniciarVigia();
            posicao->setNotaMarcada(s, f);
        }
        nomearEDesenhar();
    }
    // This also runs on a miss, which can end a watch left from earlier edits.
    verificarVigia();
    return acertou;
}

bool ModeloBraco::escolherTonica(int x, int y) {
    bool mudou = false;
    if (temBolinha(x, y)) {
        iniciarVigia();
        posicao->setNotaMarcada(cordaEm(y), casaEm(x));
        nomearEDesenhar();
        tonicaEscolhida = true;
        mudou = true;
    }
    verificarVigia();
    return mudou;
}

bool ModeloBraco::deletarBolinha(int x, int y) {
    bool mudou = false;
    if (temBolinha(x, y)) {
        const int s = cordaEm(y);
        // Muting the root's string moves the root to the first string still fretted within the
        // neck, or clears it to (-1, -1) when none remains.
        posicao->abafarCorda(s);
        if (s == posicao->getCordaMarcada()) {
            iniciarVigia();
            posicao->setNotaMarcada(-1, -1);
            const auto casas = posicao->getCasas();
            for (size_t c = 0; c < casas.size(); ++c) {
                if (casas[c] >= 0 && casas[c] <= numeroCasas()) {
                    posicao->setNotaMarcada(static_cast<int32_t>(c), casas[c]);
                    break;
                }
            }
        }
        nomearEDesenhar();
        mudou = true;
    }
    verificarVigia();
    return mudou;
}

// Scale mode ----------------------------------------------------------------

void ModeloBraco::mostrarEscala() {
    Fachada& fachada = *Fachada::getInstancia();
    if (!fachada.getEscala()) return;
    // escala is set before prepararTroca, which saves the scale only when one is on view.
    escala = fachada.getEscalaExibicaoAtual();
    limpar();
    prepararTroca();

    const std::vector<int32_t> tom = afinacao();
    const EscalaExibicao& e = *escala;
    for (int i = 0; i < e.numeroNotas() && i < kNotasEscala; ++i) {
        const int casa = e.getCasas()[static_cast<size_t>(i)];
        const int corda = e.getCordas()[static_cast<size_t>(i)];
        const int dedo = e.getDedos()[static_cast<size_t>(i)];
        ItemBraco& rotuloDedo = it(TipoItemBraco::RotuloDedoEscala, i);
        ItemBraco& rotuloNota = it(TipoItemBraco::RotuloNotaEscala, i);
        // The finger number is written as it stands, even for notes that will not be drawn.
        rotuloDedo.texto = std::to_string(dedo);
        rotuloNota.texto = corda >= 0 && corda < static_cast<int>(tom.size())
                               ? nomeNotaSustenido(tom[static_cast<size_t>(corda)] + casa)
                               : "";
        rotuloDedo.cor = rotuloNota.cor = CorTexto::Preto;
    }
    posicionarEscala();
    for (int i = 0; i < e.numeroNotas() && i < kNotasEscala; ++i) {
        if (desenhavel(e, i)) it(TipoItemBraco::BolinhaEscala, i).visivel = true;
    }
    escala = fachada.getEscalaExibicaoAtual();
    // desenharRotulosEscala clears again and sets the final visibility for the current mode.
    desenharRotulosEscala();
}

void ModeloBraco::desenharRotulosEscala() {
    limpar();
    if (!escala) return;
    const EscalaExibicao& e = *escala;
    for (int i = 0; i < e.numeroNotas() && i < kNotasEscala; ++i) {
        if (!desenhavel(e, i)) continue;
        it(TipoItemBraco::BolinhaEscala, i).visivel = true;
        // Mode 2 shows scale dots without labels.
        if (modoVisualizacao == 0) it(TipoItemBraco::RotuloDedoEscala, i).visivel = true;
        if (modoVisualizacao == 1) it(TipoItemBraco::RotuloNotaEscala, i).visivel = true;
    }
}

// Changing modes ------------------------------------------------------------

void ModeloBraco::prepararTroca() {
    pararReproducao();
    if (posicao) {
        for (int s = 0; s < posicao->getNumeroCordas(); ++s) posicao->abafarCorda(s);
    }
    for (ItemBraco& i : todos) {
        if (i.tipo == TipoItemBraco::MarcadorMaoDireita) i.visivel = false;
        if (i.tipo == TipoItemBraco::RotuloDedo || i.tipo == TipoItemBraco::RotuloNota ||
            i.tipo == TipoItemBraco::RotuloIntervalo || i.tipo == TipoItemBraco::RotuloMaoDireita) {
            i.cor = CorTexto::Preto;
        }
    }
    // Only a named fingering is saved, so an unnamed one leaves the earlier saved copy.
    if (posicao && !posicao->getNome().empty()) posicaoGuardada = std::make_unique<Posicao>(*posicao);
    // The scale is saved only while the GUI has a tonic selected.
    if (escala && !FachadaGUI::getInstancia()->getTomSelecionado().empty()) {
        try {
            if (const auto atual = Fachada::getInstancia()->getEscala()) nomeEscalaGuardada = atual->getNome();
        } catch (const DException&) {
            // The name stays as last saved; the position is kept all the same.
        }
        escalaGuardada = escala;
    }
}

void ModeloBraco::restaurarPosicao() {
    if (!posicaoGuardada) return;
    // A local copy is passed, and mostrarPosicao copies it into posicao; the root is given as the
    // saved root's pitch.
    const Posicao copia(*posicaoGuardada);
    mostrarPosicao(&copia, copia.alturaMarcada(afinacao()), false);
}

void ModeloBraco::restaurarEscala() {
    if (!escalaGuardada) return;
    escala = escalaGuardada;
    // The scale is reselected by name only when a name was saved.
    if (!nomeEscalaGuardada.empty()) Fachada::getInstancia()->selecionarEscala(nomeEscalaGuardada);
}

// Playing -------------------------------------------------------------------

void ModeloBraco::iniciarReproducao(std::unique_ptr<reproducao::Execucao> nova) {
    // Only one playback exists at a time; the previous one is stopped, every note off.
    pararReproducao();
    execucao = std::move(nova);
    // Without an observer nothing can schedule steps, so the playback runs to its end here and is
    // dropped.
    if (observador == nullptr) {
        reproducao::executar(*execucao);
        execucao.reset();
        return;
    }
    avancarReproducao();
}

void ModeloBraco::avancarReproducao() {
    if (!execucao) return;
    // avancar yields the wait in milliseconds before the next step, or nothing when the playback
    // is finished.
    if (const std::optional<int> espera = execucao->avancar()) {
        observador->agendarReproducao(*espera);
        return;
    }
    execucao.reset();
    observador->reproducaoEncerrada();
}

void ModeloBraco::pararReproducao() {
    if (!execucao) return;
    // Taken out first: stopping unmarks the sounding note, which repaints.
    const std::unique_ptr<reproducao::Execucao> parada = std::move(execucao);
    parada->parar();
    if (observador != nullptr) observador->reproducaoEncerrada();
}

void ModeloBraco::tocarAcorde() {
    if (!posicao) return;
    const std::vector<int32_t> tom = afinacao();
    // Strings that do not sound get -1 in place of a pitch.
    std::vector<int32_t> notas = posicao->getNotas(tom, numeroCasas());
    for (int s = 0; s < static_cast<int>(notas.size()); ++s) {
        if (!soa(*posicao, s)) notas[static_cast<size_t>(s)] = -1;
    }
    iniciarReproducao(std::make_unique<reproducao::Execucao>(*SaidaMIDI::getInstancia(), reproducao::roteiroAcorde(notas)));
}

void ModeloBraco::marcarNotaEscala(const EscalaExibicao& tocada, size_t i, bool marca) {
    const auto cordas = tocada.getCordas();
    const auto maoDireita = tocada.getDedosMaoDireita();
    const std::string letras = kMaoDireita;
    // i is the note's index in the played scale; out-of-range lookups fall back to -1 and touch no
    // string.
    const int corda = i < cordas.size() ? cordas[i] : -1;
    const CorTexto cor = marca ? CorTexto::Branco : CorTexto::Preto;
    if (corda >= 0 && corda < kItensPorCorda) {
        ItemBraco& rotulo = it(TipoItemBraco::RotuloMaoDireita, corda);
        const int dedo = i < maoDireita.size() ? maoDireita[i] : -1;
        // While sounding, the label shows the character of kMaoDireita at the right-hand finger
        // index (finger 2 shows the third character); afterwards it returns to "1" and is hidden.
        rotulo.texto = !marca ? "1" : dedo >= 0 && dedo < static_cast<int>(letras.size()) ? letras.substr(dedo, 1) : "";
        rotulo.cor = cor;
        rotulo.visivel = marca;
        it(TipoItemBraco::MarcadorMaoDireita, corda).visivel = marca;
    }
    // The scale labels turn white while their note sounds and black again after it.
    if (i < static_cast<size_t>(kNotasEscala)) {
        it(TipoItemBraco::RotuloDedoEscala, static_cast<int>(i)).cor = cor;
        it(TipoItemBraco::RotuloNotaEscala, static_cast<int>(i)).cor = cor;
    }
    repintar();
}

void ModeloBraco::tocarEscala() {
    Fachada& fachada = *Fachada::getInstancia();
    if (!fachada.getEscala()) return;
    const InstrumentoCordas* atual = instrumento();
    if (atual == nullptr) return;
    // The scale is copied and captured by value, so callbacks mark the notes as played even if the
    // current scale changes. The lambda captures this, and execucao, owned by the model, is
    // stopped in the destructor.
    const EscalaExibicao tocada = fachada.getEscalaExibicaoAtual();
    iniciarReproducao(std::make_unique<reproducao::Execucao>(
        *SaidaMIDI::getInstancia(), reproducao::roteiroEscala(reproducao::notasEscala(tocada, *atual)),
        [this, tocada](size_t i, bool marca) { marcarNotaEscala(tocada, i, marca); }));
}
