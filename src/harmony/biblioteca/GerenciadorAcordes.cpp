/*
 * Holds the current chord selection and answers for its fingerings in two regimes. With no capo
 * and an instrument that uses the database, fingerings live in the database chord's own list:
 * stored ones come first, and generated ones are merged in on demand. Otherwise they live in
 * acordeAtual, which is rebuilt whenever the chord, instrument or capo it was built for changes.
 * codigos, completo and guardadas run parallel to the database positions. Setters end in
 * acompanharSelecao, so the lists are ready before the getters are asked.
 */
#include "harmony/biblioteca/GerenciadorAcordes.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Plataforma.h"
#include "harmony/InterpreteCifras.h"
#include "instruments/Capotraste.h"
#include "instruments/GeradorInstrumentoCordas.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/InstrumentoCordas.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

const char* const kClasse = "GerenciadorAcordes";

std::unique_ptr<GerenciadorAcordes>& instanciaUnica() {
    // A function-local static, filled on first use by getInstancia and replaced by
    // substituirInstancia.
    static std::unique_ptr<GerenciadorAcordes> unica;
    return unica;
}

// The same fingering for the player: same frets, same fingers on the strings
// that sound. The database marks a muted string with finger 6 where the
// generator leaves it without finger; both mean the string is not played.
bool mesmoDedilhado(const PosicaoHarmonica* a, const PosicaoHarmonica* b) {
    // Checked first so that any kind of fingering compares by its own rule. The string-by-string
    // test below only applies when both are string-instrument fingerings.
    if (a->igual(b)) return true;
    const auto* pa = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(a);
    const auto* pb = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(b);
    if (pa == nullptr || pb == nullptr) return false;
    const auto casas = pa->getCasas();
    if (casas != pb->getCasas()) return false;
    const auto dedosA = pa->getDedos();
    const auto dedosB = pb->getDedos();
    for (size_t s = 0; s < casas.size(); ++s) {
        // Fingers are compared only on strings with a fret of 0 or more. For example, a muted
        // string at fret -1 with finger 6 in one and 0 in the other still matches.
        if (casas[s] >= 0 && dedosA[s] != dedosB[s]) return false;
    }
    return true;
}

[[noreturn]] void indiceInvalido(int indice, const char* metodo) {
    throw OutOfBoundsException(texto("exception", "indiceInvalido"), indice, kClasse, metodo);
}

}  // namespace

GerenciadorAcordes::GerenciadorAcordes(const std::string& caminhoBase)
    : acordeAtual(std::make_unique<AcordeComposto>()) {
    try {
        base.carregarBase(caminhoBase);
    } catch (const FileNotFoundException&) {
        Plataforma& plataforma = Plataforma::atual();
        plataforma.mostrarMensagem(texto("exception", "baseAcordesNaoEncontrada") + " " + caminhoBase, "",
                                   BotoesMensagem::Ok);
        plataforma.pedirEncerramento();
        // After a missing database file, codigos stays empty, so every later chord index from 0
        // upward is rejected.
        return;
    }
    // Unreadable names are not caught: the database must hold valid symbols only.
    const Especialista* especialista = Especialista::getInstancia();
    const auto& nomes = base.getNomes();
    codigos.reserve(static_cast<size_t>(nomes.tamanho()));
    // These entries line up with the names as sorted by carregarBase. codigos[i] is the code of
    // name i; completo[i] says whether generated fingerings were merged in; guardadas[i] counts
    // the fingerings that came from the file.
    for (int i = 0; i < nomes.tamanho(); ++i) {
        codigos.push_back(especialista->interpretarCifra(nomes.get(i)));
        completo.push_back(false);
        guardadas.push_back(base.getAcordeComposto(i)->getPosicoes().size());
    }
    GerenciadorInstrumentos::observar(this);
}

GerenciadorAcordes::~GerenciadorAcordes() { GerenciadorInstrumentos::deixarDeObservar(this); }

std::string GerenciadorAcordes::caminhoDaBase() {
    // The program directory joined with the configured file name.
    return Plataforma::atual().diretorioPrograma() + texto("parametros", "nomeArquivoBaseAcordes");
}

GerenciadorAcordes* GerenciadorAcordes::getInstancia() {
    auto& unica = instanciaUnica();
    // The instance is created on the first request, which also loads the database.
    if (!unica) unica = std::make_unique<GerenciadorAcordes>(caminhoDaBase());
    return unica.get();
}

void GerenciadorAcordes::substituirInstancia(std::unique_ptr<GerenciadorAcordes> novo) {
    instanciaUnica() = std::move(novo);
}

void GerenciadorAcordes::usarInstrumento(const InstrumentoCordas& instrumento) {
    // A fixed instrument and a generator built for it replace the global ones in every later
    // lookup.
    instrumentoFixo = std::make_unique<InstrumentoCordas>(instrumento);
    geradorFixo = std::make_unique<GeradorInstrumentoCordas>(instrumento);
    acompanharSelecao();
}

const InstrumentoCordas* GerenciadorAcordes::instrumentoAtual() const {
    if (instrumentoFixo) return instrumentoFixo.get();
    return GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
}

GeradorInstrumentoCordas& GerenciadorAcordes::gerador() const {
    return geradorFixo ? *geradorFixo : *GeradorInstrumentoCordas::getInstancia();
}

bool GerenciadorAcordes::regimeBase() const {
    const InstrumentoCordas* instrumento = instrumentoAtual();
    // With no instrument, or a capo above 0, the instrument regime applies.
    return capo == 0 && instrumento != nullptr && instrumento->isUsaBaseAcordes();
}

AcordeComposto* GerenciadorAcordes::acordeBase(int indice) const {
    return base.getAcordeComposto(indice);
}

ColecaoPtr<PosicaoHarmonica>& GerenciadorAcordes::posicoesSelecionadas() {
    return regimeBase() ? acordeBase(indiceAcorde)->getPosicoes() : acordeAtual->getPosicoes();
}

void GerenciadorAcordes::selecionar(int indice, const char* metodo) {
    // -1 is allowed and means no chord. Every new selection starts at position 0.
    if (indice < -1 || indice >= static_cast<int>(codigos.size())) indiceInvalido(indice, metodo);
    indiceAcorde = indice;
    indicePosicao = 0;
}

void GerenciadorAcordes::setAcorde(int indice) {
    selecionar(indice, "setAcorde(int)");
    acompanharSelecao();
}

void GerenciadorAcordes::setAcorde(int indice, int posicao) {
    if (indice < -1 || indice >= static_cast<int>(codigos.size())) indiceInvalido(indice, "setAcorde(int, int)");
    indiceAcorde = indice;
    // In the database regime, a position past the stored fingerings triggers generation first, so
    // a generated fingering can be chosen before it has been shown. indiceAcorde is already set at
    // this point.
    if (regimeBase() && indice >= 0 && posicao >= acordeBase(indice)->getPosicoes().size()) gerarPosicoes();
    // With no chord the total is 0, so every posicao is rejected.
    const int total = indiceAcorde < 0 ? 0 : posicoesSelecionadas().size();
    if (posicao < 0 || posicao >= total) indiceInvalido(posicao, "setAcorde(int, int)");
    indicePosicao = posicao;
    acompanharSelecao();
}

bool GerenciadorAcordes::reconstruirAcordeAtual(const std::string& nome) {
    std::unique_ptr<AcordeComposto> anterior = std::move(acordeAtual);
    // A fresh chord under the given name with no fingerings, filled only by gerarPosicoes.
    acordeAtual = std::make_unique<AcordeComposto>(nome, ColecaoPtr<PosicaoHarmonica>());
    if (gerarPosicoes()) return true;
    // A failed generation puts the previous chord back, so its fingerings remain in use.
    acordeAtual = std::move(anterior);
    return false;
}

bool GerenciadorAcordes::setAcorde(const char* textoDado) {
    const bool selecionado = selecionarTexto(textoDado);
    // The selection is followed up even when selecting failed.
    acompanharSelecao();
    return selecionado;
}

bool GerenciadorAcordes::selecionarTexto(const char* textoDado) {
    if (textoDado == nullptr) return false;
    try {
        std::string nome = textoDado;
        // A listed chord's fingerings carry its listed name, however it was typed.
        const int encontrado = base.getNomes().encontrar(nome);
        if (encontrado >= 0) {
            selecionar(encontrado, "setAcorde(const char*)");
            // In the database regime, only the selection changes; fingerings come later, when
            // asked for.
            return regimeBase() || reconstruirAcordeAtual(base.getNomes().get(encontrado));
        }
        const Especialista* especialista = Especialista::getInstancia();
        // A spelling that is not in the list can still match a listed chord by code. The name is
        // redone as the code's canonical name.
        const CodigoAcorde codigo = especialista->interpretarCifra(nome);
        nome = especialista->getNomeAcorde(codigo);
        const auto existente = std::find(codigos.begin(), codigos.end(), codigo);
        if (existente != codigos.end()) {
            const int indice = static_cast<int>(existente - codigos.begin());
            selecionar(indice, "setAcorde(const char*)");
            return regimeBase() || reconstruirAcordeAtual(base.getNomes().get(indice));
        }
        // A chord the list lacks joins it, at its end, for the rest of the run.
        const int indiceAnterior = indiceAcorde;
        const int posicaoAnterior = indicePosicao;
        codigos.push_back(codigo);
        completo.push_back(false);
        // The new chord takes the next position, so selecionar accepts the new last index.
        selecionar(static_cast<int>(codigos.size()) - 1, "setAcorde(const char*)");
        const bool base_ = regimeBase();
        std::unique_ptr<AcordeComposto> acordeAnterior;
        if (!base_) {
            acordeAnterior = std::move(acordeAtual);
            acordeAtual = std::make_unique<AcordeComposto>(nome, ColecaoPtr<PosicaoHarmonica>());
        }
        const AcordeComposto novo(nome, ColecaoPtr<PosicaoHarmonica>());
        // This must come before gerarPosicoes, which in the database regime writes into acordeBase
        // at this same index. The chord stays in the list even if generation fails.
        base.adicionar(&novo);
        if (gerarPosicoes()) return true;
        if (base_) {
            // In the database regime, the earlier selection is restored. In the instrument regime,
            // the earlier acordeAtual is.
            setAcorde(indiceAnterior, posicaoAnterior);
        } else {
            acordeAtual = std::move(acordeAnterior);
        }
        return false;
    } catch (const DException&) {
        return false;
    }
}

bool GerenciadorAcordes::gerarPosicoes() {
    try {
        const bool base_ = regimeBase();
        const InstrumentoCordas* instrumento = instrumentoAtual();
        if (instrumento == nullptr || indiceAcorde < 0) return false;
        const Especialista* especialista = Especialista::getInstancia();
        const CodigoAcorde codigo =
            base_ ? codigos[static_cast<size_t>(indiceAcorde)] : especialista->interpretarCifra(acordeAtual->getNome());

        ColecaoPtr<PosicaoHarmonica> geradas =
            capo > 0 ? posicoesComCapo(codigo, *instrumento, acordeAtual->getNome()) : gerador().gerar(codigo);
        // A chord the instrument cannot play still gets one fingering: every string at -1 with
        // finger 0, named after the chord. A successful call therefore never leaves the list
        // empty.
        if (geradas.size() == 0) {
            const auto cordas = static_cast<size_t>(instrumento->getNumeroCordas());
            geradas.addElement(std::make_unique<PosicaoHarmonicaInstrumentoCordas>(
                especialista->getNomeAcorde(codigo), std::vector<int32_t>(cordas, -1), std::vector<int32_t>(cordas, 0)));
        }

        ColecaoPtr<PosicaoHarmonica>& lista = base_ ? acordeBase(indiceAcorde)->getPosicoes() : acordeAtual->getPosicoes();
        // Merge on a copy so that a failure half-way changes nothing.
        // A fingering already in the list is not added again.
        ColecaoPtr<PosicaoHarmonica> resultado = lista;
        for (int g = 0; g < geradas.size(); ++g) {
            const PosicaoHarmonica* gerada = geradas.getElement(g);
            bool repetida = false;
            for (int e = 0; e < resultado.size() && !repetida; ++e) repetida = mesmoDedilhado(resultado.getElement(e), gerada);
            if (!repetida) resultado.addElement(gerada);
        }
        // The instrument regime at capo 0 is sorted by ease. In the database regime, the stored
        // fingerings keep their file order ahead of the generated ones. Capo lists arrive already
        // ordered from posicoesComCapo.
        if (!base_ && capo == 0) {
            // Stable, so fingerings alike in sum and ease keep the generator's order.
            std::vector<const PosicaoHarmonica*> ordem;
            for (int i = 0; i < resultado.size(); ++i) ordem.push_back(resultado.getElement(i));
            std::stable_sort(ordem.begin(), ordem.end(), PosicaoHarmonicaInstrumentoCordas::maisFacil);
            ColecaoPtr<PosicaoHarmonica> ordenado;
            for (const PosicaoHarmonica* p : ordem) ordenado.addElement(p);
            resultado = ordenado;
        }
        lista = resultado;
        if (base_) {
            // Once merged, a database chord is not generated again.
            completo[static_cast<size_t>(indiceAcorde)] = true;
        } else {
            // Records what acordeAtual was built for; atualizarAcordeAtual compares against these.
            instrumentoAcordeAtual = instrumento->getName();
            capoAcordeAtual = capo;
        }
        return true;
    } catch (const DException&) {
        return false;
    }
}

void GerenciadorAcordes::atualizarAcordeAtual() {
    if (indiceAcorde < 0) return;
    const std::string nomeBase = base.getNomes().get(indiceAcorde);
    const InstrumentoCordas* instrumento = instrumentoAtual();
    const std::string nomeInstrumento = instrumento ? instrumento->getName() : std::string();
    if (acordeAtual->getNome() != nomeBase || instrumentoAcordeAtual != nomeInstrumento || capoAcordeAtual != capo) {
        // Recorded before rebuilding, so a chord that fails to generate is not retried on every
        // call with the same settings. The rebuild also resets the position to 0.
        instrumentoAcordeAtual = nomeInstrumento;
        capoAcordeAtual = capo;
        selecionarTexto(nomeBase.c_str());
    }
}

void GerenciadorAcordes::acompanharSelecao() {
    if (indiceAcorde < 0) return;
    try {
        if (!regimeBase()) {
            atualizarAcordeAtual();
        } else if (indicePosicao >= acordeBase(indiceAcorde)->getPosicoes().size()) {
            gerarPosicoes();
        }
    } catch (const DException&) {
        // The questions answer with no fingering, as for a chord that cannot be made.
    }
}

PosicaoHarmonica* GerenciadorAcordes::getPosicaoAcordeAtual() {
    if (regimeBase()) {
        // In the database regime, the absence of a chord or a bad position throws. In the
        // instrument regime it yields nullptr instead.
        if (indiceAcorde < 0) indiceInvalido(indicePosicao, "getPosicaoAcordeAtual()");
        ColecaoPtr<PosicaoHarmonica>& lista = acordeBase(indiceAcorde)->getPosicoes();
        if (indicePosicao < 0 || indicePosicao >= lista.size()) indiceInvalido(indicePosicao, "getPosicaoAcordeAtual()");
        return lista.getElement(indicePosicao);
    }
    ColecaoPtr<PosicaoHarmonica>& lista = acordeAtual->getPosicoes();
    if (indicePosicao < 0 || indicePosicao >= lista.size()) return nullptr;
    return lista.getElement(indicePosicao);
}

Acorde* GerenciadorAcordes::getAcordeAtual() {
    if (regimeBase()) return acordeBase(indiceAcorde);
    return acordeAtual.get();
}

void GerenciadorAcordes::proximaPosicao() {
    // Position -1 follows limparSelecao and stays put until a chord is chosen again.
    if (indicePosicao == -1 || indiceAcorde < 0) return;
    if (!regimeBase()) atualizarAcordeAtual();
    if (indicePosicao + 1 < posicoesSelecionadas().size()) {
        ++indicePosicao;
        return;
    }
    // Past the end, only an incomplete database list can grow. The step is taken only if
    // generation made room for it.
    if (!regimeBase() || completo[static_cast<size_t>(indiceAcorde)]) return;
    if (gerarPosicoes() && indicePosicao + 1 < posicoesSelecionadas().size()) ++indicePosicao;
}

int GerenciadorAcordes::getNumeroPosicoes() {
    if (indiceAcorde < 0) return 0;
    if (regimeBase()) {
        // The whole list, so the count does not grow on the way through it.
        if (!completo[static_cast<size_t>(indiceAcorde)]) gerarPosicoes();
        return acordeBase(indiceAcorde)->getPosicoes().size();
    }
    return acordeAtual->getPosicoes().size();
}

void GerenciadorAcordes::posicaoAnterior() {
    // Stops at 0 and leaves -1 as it is.
    if (indicePosicao > 0) --indicePosicao;
}

void GerenciadorAcordes::limparSelecao() {
    indiceAcorde = -1;
    indicePosicao = -1;
}

// The listed name of the selected position, not acordeAtual's name.
std::string GerenciadorAcordes::getNomeAcordeAtual() const { return base.getAcorde(indiceAcorde)->getNome(); }

int GerenciadorAcordes::getClasseRaizAcordeAtual() const {
    // at throws std::out_of_range when no chord is selected, since -1 converts to an index past
    // the end.
    return Especialista::getInstancia()->getClasseRaiz(codigos.at(static_cast<size_t>(indiceAcorde)));
}

bool GerenciadorAcordes::usaBemolAcordeAtual() const {
    return Especialista::getInstancia()->usaBemol(base.getNomes().get(indiceAcorde));
}

bool GerenciadorAcordes::procurarPosicao(PosicaoHarmonica* p, const char* metodo, bool mostrar) {
    if (p == nullptr) throw IllegalArgumentException("pos \xE9 NULL", "NULL", kClasse, metodo);
    // Equality by pointer, so the fingering's own comparison decides.
    const auto igual = [&](const PosicaoHarmonica* q) { return mostrar ? q->igual(p) : p->igual(q); };
    if (capo > 0) {
        // The stored fingerings sound the chord without a capo: only the
        // shapes above it are on the neck.
        if (indiceAcorde < 0) return false;
        // With a capo, only acordeAtual's raised shapes are searched, rebuilt first if stale.
        atualizarAcordeAtual();
        ColecaoPtr<PosicaoHarmonica>& lista = acordeAtual->getPosicoes();
        for (int i = 0; i < lista.size(); ++i) {
            if (igual(lista.getElement(i))) {
                if (mostrar) indicePosicao = i;
                return true;
            }
        }
        return false;
    }
    ColecaoPtr<PosicaoHarmonica>& armazenadas = acordeBase(indiceAcorde)->getPosicoes();
    int i = 0;
    for (; i < armazenadas.size(); ++i) {
        if (igual(armazenadas.getElement(i))) {
            if (mostrar) indicePosicao = i;
            return true;
        }
    }
    // A complete list has been searched in full, so there is nothing left to generate.
    if (completo[static_cast<size_t>(indiceAcorde)]) return false;
    if (!gerarPosicoes()) return false;
    // The scan goes on where it stopped: in the database list in the database
    // regime, in acordeAtual's list in the instrument regime.
    ColecaoPtr<PosicaoHarmonica>& lista = posicoesSelecionadas();
    for (; i < lista.size(); ++i) {
        if (igual(lista.getElement(i))) {
            if (mostrar) indicePosicao = i;
            return true;
        }
    }
    return false;
}

bool GerenciadorAcordes::encontrarPosicao(PosicaoHarmonica* p) {
    return procurarPosicao(p, "encontrarPosicao(PosicaoHarmonica*)", true);
}

bool GerenciadorAcordes::existePosicao(PosicaoHarmonica* p) {
    return procurarPosicao(p, "existePosicao(PosicaoHarmonica*)", false);
}

void GerenciadorAcordes::adicionarPosicao(PosicaoHarmonica* p) {
    // Outside the database regime, the fingering is ignored.
    if (!regimeBase()) return;
    if (p == nullptr) {
        throw IllegalArgumentException("pos \xE9 NULL", "NULL", kClasse, "adicionarPosicao(PosicaoHarmonica*)");
    }
    base.adicionarPosicaoAcorde(indiceAcorde, p);
}

std::string GerenciadorAcordes::nomearAcorde(const std::vector<int>& notas, int raiz) const {
    try {
        const Especialista* especialista = Especialista::getInstancia();
        const CodigoAcorde codigo = especialista->reconhecerAcorde(notas, raiz);
        const auto listado = std::find(codigos.begin(), codigos.end(), codigo);
        // A chord in the list is named as the list writes it; any other chord gets its canonical
        // name. Failures give an empty string.
        if (listado != codigos.end()) return base.getNomes().get(static_cast<int>(listado - codigos.begin()));
        return especialista->getNomeAcorde(codigo);
    } catch (const DException&) {
        return {};
    }
}

void GerenciadorAcordes::setCapo(int novo) {
    // Only 0 through capotraste::kCapoMaximo is accepted.
    if (novo < 0 || novo > capotraste::kCapoMaximo) indiceInvalido(novo, "setCapo(int)");
    capo = novo;
    acompanharSelecao();
}

namespace {

// The bass as guitar chord charts spell it after the shape's root: sharps
// after G, D, A, E, B and the sharp roots (D/F#, A/C#, E/G#), flats after C,
// F and the flat roots (C/Bb, Fm/Ab), so slash shapes are found among the
// hand-made fingerings. "7/9" is no bass.
std::string grafiaDoBaixo(std::string forma) {
    const size_t barra = forma.find('/');
    // The bass must be a letter A to G right after the slash. For example, "7/9" is returned
    // unchanged.
    if (barra == std::string::npos || barra + 1 >= forma.size() || forma[barra + 1] < 'A' || forma[barra + 1] > 'G') {
        return forma;
    }
    const char acidente = forma.size() > 1 ? forma[1] : ' ';
    // The root's accidental decides first; a natural C or F root falls back to flats. For example,
    // "D/Gb" becomes "D/F#", and "C/A#" becomes "C/Bb".
    const bool bemois = acidente == 'b' || (acidente != '#' && (forma[0] == 'C' || forma[0] == 'F'));
    static const std::pair<const char*, const char*> kBaixos[] = {
        {"Db", "C#"}, {"Eb", "D#"}, {"Gb", "F#"}, {"Ab", "G#"}, {"Bb", "A#"}};
    for (const auto& [bemol, sustenido] : kBaixos) {
        const char* de = bemois ? sustenido : bemol;
        const char* para = bemois ? bemol : sustenido;
        // Only the two characters after the slash are compared. A natural bass such as "Am/C"
        // matches no pair and stays as it is.
        if (forma.compare(barra + 1, 2, de) == 0) return forma.replace(barra + 1, 2, para);
    }
    return forma;
}

}  // namespace

int GerenciadorAcordes::armadura(const std::string& cifra) {
    const Especialista& especialista = *Especialista::getInstancia();
    const CodigoAcorde codigo = especialista.interpretarCifra(cifra);
    const std::string raiz = especialista.getNomeNota(especialista.getRaiz(codigo));
    // The major keys of the natural notes, A to G; each sharp on the root
    // adds seven sharps, each flat seven flats.
    static constexpr int kNaturais[] = {3, 5, 0, 2, 4, -1, 1};
    if (raiz.empty() || raiz[0] < 'A' || raiz[0] > 'G') return 0;
    int sinais = kNaturais[raiz[0] - 'A'];
    for (size_t i = 1; i < raiz.size(); ++i) sinais += raiz[i] == '#' ? 7 : raiz[i] == 'b' ? -7 : 0;
    // A minor chord's key is the relative minor: three sharps fewer (A 3, Am 0).
    const std::vector<int> semitons = especialista.getSemitons(codigo);
    // Minor means a minor third (3 semitones) and no major third (4). For example, "Bbm" gives -2
    // - 3 = -5.
    const bool menor = std::count(semitons.begin(), semitons.end(), 3) > 0 &&
                       std::count(semitons.begin(), semitons.end(), 4) == 0;
    return menor ? sinais - 3 : sinais;
}

std::string GerenciadorAcordes::nomeForma(const std::string& cifra, int casas) {
    return nomesFormas({cifra}, casas).front();
}

std::vector<std::string> GerenciadorAcordes::nomesFormas(const std::vector<std::string>& cifras, int casas) {
    if (casas % 12 == 0) return cifras;
    // Shapes are named as the key they land in writes them: of the all-flat
    // and all-sharp spellings, the one whose chords' keys need fewer signs
    // (Db rather than C#, F#m rather than Gbm). Where both need as many (F#
    // or Gb alone), the sounding chords' keys decide, so flats stay flats.
    const Especialista& especialista = *Especialista::getInstancia();
    std::vector<std::string> bemois;
    std::vector<std::string> sustenidos;
    int sinaisBemois = 0;
    int sinaisSustenidos = 0;
    int soando = 0;
    for (const std::string& cifra : cifras) {
        bemois.push_back(especialista.transporCifra(cifra, casas, kTransporAbaixo));
        // Going up by 12 minus casas mod 12 lands on the same pitch as going down by casas. For
        // example, casas 2 goes up 10, and casas -3 goes up 3.
        sustenidos.push_back(especialista.transporCifra(cifra, 12 - ((casas % 12) + 12) % 12, kTransporAcima));
        sinaisBemois += std::abs(armadura(bemois.back()));
        sinaisSustenidos += std::abs(armadura(sustenidos.back()));
        soando += armadura(cifra);
    }
    // For example, Db scores |2 - 7| = 5 against C# at 0 + 7 = 7, so flats win. On a tie, flats
    // are used when the sounding chords' signs add up below 0.
    const bool comBemois = sinaisBemois != sinaisSustenidos ? sinaisBemois < sinaisSustenidos : soando < 0;
    std::vector<std::string> formas = comBemois ? std::move(bemois) : std::move(sustenidos);
    for (std::string& forma : formas) forma = grafiaDoBaixo(std::move(forma));
    return formas;
}

std::string GerenciadorAcordes::getNomeFormaAtual() const {
    // With no capo or no chord, there is no shape name.
    if (capo == 0 || indiceAcorde < 0) return {};
    try {
        return nomeForma(base.getNomes().get(indiceAcorde), capo);
    } catch (const DException&) {
        return {};
    }
}

ColecaoPtr<PosicaoHarmonica> GerenciadorAcordes::posicoesComCapo(CodigoAcorde codigo,
                                                                 const InstrumentoCordas& instrumento,
                                                                 const std::string& nome) {
    const Especialista* especialista = Especialista::getInstancia();
    const CodigoAcorde forma =
        especialista->interpretarCifra(nomeForma(especialista->getNomeAcorde(codigo), capo));
    // The shapes a guitarist knows first (the database's, for an instrument
    // tuned like the standard guitar), then the generated ones, easier first.
    std::vector<const PosicaoHarmonica*> formas;
    if (instrumento.isUsaBaseAcordes()) {
        const auto listada = std::find(codigos.begin(), codigos.end(), forma);
        if (listada != codigos.end()) {
            // The shape's database list as it is at this moment, including any generated
            // fingerings already merged into it.
            const auto& armazenadas = acordeBase(static_cast<int>(listada - codigos.begin()))->getPosicoes();
            for (int i = 0; i < armazenadas.size(); ++i) formas.push_back(armazenadas.getElement(i));
        }
    }
    const ColecaoPtr<PosicaoHarmonica> geradas = gerador().gerar(forma);
    std::vector<const PosicaoHarmonica*> ordem;
    for (int i = 0; i < geradas.size(); ++i) ordem.push_back(geradas.getElement(i));
    std::stable_sort(ordem.begin(), ordem.end(), PosicaoHarmonicaInstrumentoCordas::maisFacil);
    formas.insert(formas.end(), ordem.begin(), ordem.end());

    ColecaoPtr<PosicaoHarmonica> resultado;
    for (const PosicaoHarmonica* p : formas) {
        const auto* pc = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(p);
        if (pc == nullptr) continue;
        // Each shape is raised by the capo. Shapes that do not fit on the instrument's neck are
        // skipped, and the rest are kept only once each, first come first kept.
        const auto real = capotraste::elevar(*pc, capo, instrumento.getNumeroCasas(), nome);
        if (!real) continue;
        bool repetida = false;
        for (int e = 0; e < resultado.size() && !repetida; ++e) repetida = mesmoDedilhado(resultado.getElement(e), &*real);
        if (!repetida) resultado.addElement(&*real);
    }
    return resultado;
}

capotraste::Forma GerenciadorAcordes::formaGuardada(const std::string& cifra) const {
    capotraste::Forma melhor = capotraste::Forma::Nenhuma;
    try {
        const CodigoAcorde codigo = Especialista::getInstancia()->interpretarCifra(cifra);
        const auto listada = std::find(codigos.begin(), codigos.end(), codigo);
        if (listada == codigos.end()) return melhor;
        const auto indice = static_cast<size_t>(listada - codigos.begin());
        // Chords appended during the run have no guardadas entry, so they count as having no
        // stored shape.
        if (indice >= guardadas.size()) return melhor;
        const auto& lista = acordeBase(static_cast<int>(indice))->getPosicoes();
        // Only the first guardadas[indice] fingerings, the ones read from the file, are
        // classified. Merged generated ones are not. The highest class found is returned.
        for (int i = 0; i < guardadas[indice] && i < lista.size(); ++i) {
            const auto* p = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(lista.getElement(i));
            if (p != nullptr) melhor = std::max(melhor, capotraste::classificar(*p));
        }
    } catch (const DException&) {
    }
    return melhor;
}
