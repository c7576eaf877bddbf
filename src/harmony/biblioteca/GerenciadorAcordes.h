#pragma once
// The single owner of the chord the user is looking at: which chord of the
// ready-made list is selected, which of its fingerings is shown, and where the
// fingerings come from.
//
// Two regimes, chosen afresh on every operation by the current instrument:
// an instrument configured like the standard guitar shows the database's own
// fingerings, completed once with generated ones (database regime); any other
// instrument shows generated fingerings held in acordeAtual, sorted by the sum
// of their frets, the easier shape first among equal sums (instrument regime).
// With a capo on, every instrument takes the instrument regime: the selected
// chord is the sounding one, and its fingerings are those of its shape (the
// chord moved down by the capo, from the database where the instrument uses
// it, then generated) at their real frets above the capo.
#include <memory>
#include <string>
#include <vector>

#include "harmony/biblioteca/AcordeComposto.h"
#include "harmony/biblioteca/BaseAcordesViolao.h"
#include "harmony/NotasIntervalos.h"
#include "instruments/Capotraste.h"
#include "instruments/GerenciadorInstrumentos.h"

class GeradorInstrumentoCordas;
class InstrumentoCordas;
class PosicaoHarmonica;

// The selected chord's fingerings are made when the selection, the capo or the
// instrument changes; the questions below only read them.
class GerenciadorAcordes : private ObservadorInstrumento {
public:
    // Loads the chord database at caminhoBase and parses every name in the
    // notation of the language loaded now. A missing file is reported to the
    // user and ends the application (the manager is then left empty).
    explicit GerenciadorAcordes(const std::string& caminhoBase);
    ~GerenciadorAcordes() override;
    GerenciadorAcordes(const GerenciadorAcordes&) = delete;
    GerenciadorAcordes& operator=(const GerenciadorAcordes&) = delete;

    // The single instance over the file named by "nomeArquivoBaseAcordes".
    static GerenciadorAcordes* getInstancia();
    // Tests and the command-line tool install a manager of their own.
    static void substituirInstancia(std::unique_ptr<GerenciadorAcordes> novo);
    static std::string caminhoDaBase();

    // Works on this instrument from now on instead of the instrument manager's
    // current one (the command-line tool names its instrument per run).
    void usarInstrumento(const InstrumentoCordas& instrumento);

    const ListaNomes& getNomesAcordes() const { return base.getNomes(); }

    // The two ways a window selects a chord (a test counts them).
    virtual void setAcorde(int indice);
    void setAcorde(int indice, int posicao);
    // A database name or a chord symbol; false when it cannot be read or no
    // fingering can be made for it.
    virtual bool setAcorde(const char* texto);

    // The shown fingering (owned by its chord), or none in the instrument regime.
    PosicaoHarmonica* getPosicaoAcordeAtual();
    Acorde* getAcordeAtual();
    void proximaPosicao();
    void posicaoAnterior();

    int getIndiceAcorde() const { return indiceAcorde; }
    int getIndicePosicao() const { return indicePosicao; }
    // How many fingerings the selected chord has; 0 with none selected. In the
    // database regime this completes the chord's list first.
    int getNumeroPosicoes();
    void limparSelecao();
    std::string getNomeAcordeAtual() const;
    int getClasseRaizAcordeAtual() const;
    bool usaBemolAcordeAtual() const;
    // The code parsed for database chord i.
    CodigoAcorde getCodigo(int indice) const { return codigos.at(static_cast<size_t>(indice)); }

    bool encontrarPosicao(PosicaoHarmonica* p);
    bool existePosicao(PosicaoHarmonica* p);
    void adicionarPosicao(PosicaoHarmonica* p);

    // The chord that sounding pitches make with the chosen root, in the
    // database's own wording when the chord is listed; empty when unnamed.
    std::string nomearAcorde(const std::vector<int>& notas, int raiz) const;

    // Completes the selected chord's fingerings with generated ones.
    bool gerarPosicoes();

    // 0 (none) to capotraste::kCapoMaximo; OutOfBoundsException otherwise.
    void setCapo(int novo);
    int getCapo() const { return capo; }
    // The shape the fingers make for the selected chord under the capo
    // ("G" for a Bb with the capo at 3); empty without a capo or a chord.
    std::string getNomeFormaAtual() const;
    // The shape of a sounding chord symbol under a capo at casas frets, in the
    // symbol's own wording, its accidentals those of the key it lands in; the
    // symbol itself at 0.
    static std::string nomeForma(const std::string& cifra, int casas);
    // The shapes of a song's chords under that capo, spelled alike: all with
    // the accidentals of the key the song lands in. DException for a symbol
    // that does not read.
    static std::vector<std::string> nomesFormas(const std::vector<std::string>& cifras, int casas);
    // The key signature of a chord symbol's own key (sharps positive, flats
    // negative): a major key for a major chord, the minor key for a minor
    // one (G 1, F -1, Am 0, Bbm -5).
    static int armadura(const std::string& cifra);
    // How the easiest of the chord's hand-made guitar fingerings plays (not
    // the generated ones); Nenhuma for a symbol that does not read or a chord
    // the database lacks.
    capotraste::Forma formaGuardada(const std::string& cifra) const;

private:
    void instrumentoMudou() override { acompanharSelecao(); }
    void selecionar(int indice, const char* metodo);
    bool selecionarTexto(const char* texto);
    // Makes the selected chord's fingerings for the instrument and capo in use
    // when they were made for others, or were never made.
    void acompanharSelecao();
    bool regimeBase() const;
    const InstrumentoCordas* instrumentoAtual() const;
    GeradorInstrumentoCordas& gerador() const;
    AcordeComposto* acordeBase(int indice) const;
    // The list next and previous step through.
    ColecaoPtr<PosicaoHarmonica>& posicoesSelecionadas();
    void atualizarAcordeAtual();
    // Runs gerarPosicoes for a fresh acordeAtual; puts the old one back on failure.
    bool reconstruirAcordeAtual(const std::string& nome);
    bool procurarPosicao(PosicaoHarmonica* p, const char* metodo, bool mostrar);
    // The fingerings of the chord's shape under the capo, at their real frets,
    // in the shape's own order; named nome.
    ColecaoPtr<PosicaoHarmonica> posicoesComCapo(CodigoAcorde codigo, const InstrumentoCordas& instrumento,
                                                 const std::string& nome);

    BaseAcordesViolao base;
    int indiceAcorde = -1;
    int indicePosicao = -1;
    std::vector<CodigoAcorde> codigos;
    std::vector<bool> completo;
    // How many of each chord's fingerings came from the file; they stay first.
    std::vector<int> guardadas;
    std::unique_ptr<AcordeComposto> acordeAtual;
    std::string instrumentoAcordeAtual;
    int capo = 0;
    int capoAcordeAtual = 0;
    std::unique_ptr<InstrumentoCordas> instrumentoFixo;
    std::unique_ptr<GeradorInstrumentoCordas> geradorFixo;
};
