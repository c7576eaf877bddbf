#pragma once
// The chord-sheet window: the text of a song with its chords, transposed a
// semitone at a time in place, its chords added to the main window's print
// list, or printed with the song. Not modal: it stays open beside the main
// window until closed.
#include <functional>
#include <string>
#include <vector>

#include "harmony/NotasIntervalos.h"
#include "ui/DialogoSemBorda.h"

#include "import/FolhaCifra.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class TVantorButton3D;

class TformImportarCifra : public DialogoSemBorda {
    Q_OBJECT
public:
    // Centred on its parent (the main window) when shown.
    explicit TformImportarCifra(QWidget* pai = nullptr);
    ~TformImportarCifra() override;

    // The window created last and still alive.
    static TformImportarCifra* atual();

    // The paste button: the clipboard's text replaces the sheet, tabs as blanks.
    void colar();
    // The transposition buttons: one semitone up (kTransporAcima) or down.
    void transpor(DirecaoTransposicao direcao);
    // Every chord of the sheet, in order, forced into the print list under the
    // song's capo; then the window closes.
    void importar();
    // The print list refilled with the sheet's chords (each once, as they
    // sound, played under the song's capo), the song's
    // text and name handed to the print manager, then the print dialog, modal.
    // A list holding chords the user added asks first: Yes replaces it, No
    // keeps it and adds the song's chords after it.
    void imprimir();
    // The sheet shown in the other form (chords over lyrics or ChordPro).
    void mostrarComo(FormatoFolha formato);
    // The form the sheet is written in now.
    FormatoFolha formato() const;
    // The capo chosen for the song (0 none). While the shapes are shown the
    // sheet is rewritten for the new capo.
    void mudarCapo(int capo);
    int getCapo() const;
    // The chords as the shapes played with the chosen capo (and its capo
    // line), or as they sound; turning back gives the text as it was.
    void mostrarFormas(bool formas);
    // The best capo for the song's chords, its shapes and score, offered in a
    // message box: Yes chooses it.
    void sugerirCapo();
    void abrirAjuda();
    // The sheet written to a file the user names (Ctrl+S), as ChordPro (.cho,
    // .chordpro, .pro) or as chords over lyrics (.txt): the name's extension
    // says which, or else the filter chosen, which starts on the form shown.
    // The file is UTF-8 and replaced whole or not at all; a failure is told
    // and the sheet stays as it is.
    void salvar();
    // A chord-sheet file the user picks (Ctrl+O) replaces the sheet, UTF-8 or
    // Windows-1252, tabs as blanks; one undo brings the previous sheet back. A
    // file that cannot be read or holds no text is told and the sheet stays.
    void abrir();

    // Asks for a file name: the title, the filters (";;" between them) and the
    // filter chosen, to save or to open; an empty name when cancelled. The
    // system's file dialog unless a test sets its own.
    using EscolhaArquivo = std::function<QString(QWidget* pai, bool salvar, const QString& titulo,
                                                 const QString& filtros, QString* filtroEscolhido)>;
    static void definirEscolhaArquivo(EscolhaArquivo escolha);

    int getSemitons() const { return semitons; }
    DirecaoTransposicao getDirecao() const { return direcao; }

    QPlainTextEdit* memoTextoCifra() const { return memo; }
    QCheckBox* chkGrafiaTom() const { return grafiaTom; }
    QComboBox* comboFormato() const { return formatoCombo; }
    QComboBox* comboCapo() const { return capoCombo; }
    QCheckBox* chkFormas() const { return formasCaixa; }
    TVantorButton3D* btnSugerirCapo() const { return sugerirCapoBotao; }
    TVantorButton3D* btnColar() const { return colarBotao; }
    TVantorButton3D* btnImportarCifra() const { return importarBotao; }
    TVantorButton3D* btnImprimir() const { return imprimirBotao; }
    TVantorButton3D* btnTransporAcima() const { return acimaBotao; }
    TVantorButton3D* btnTransporAbaixo() const { return abaixoBotao; }
    QLabel* lblTransporAcima() const { return acimaRotulo; }
    QLabel* lblTransporAbaixo() const { return abaixoRotulo; }
    QLabel* lblMudarTom() const { return mudarTom; }
    TVantorButton3D* btnAjuda() const { return ajudaBotao; }
    TVantorButton3D* btnMinimizar() const { return minimizarBotao; }
    TVantorButton3D* btnFechar() const { return fecharBotao; }
    TVantorButton3D* btnAbrir() const { return abrirBotao; }
    TVantorButton3D* btnSalvar() const { return salvarBotao; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criarControles();
    void aplicarTextos();
    // The sheet's lines as the core reads them: one Windows-1252 byte per character.
    std::vector<std::string> linhas1252() const;
    std::string folha1252() const;
    // Every chord of the song as it sounds, whatever capo its shapes are written for.
    std::vector<std::string> acordesSoando() const;
    // The capo box and the shapes box follow the capo line the sheet states.
    void acompanharCapoDaFolha();
    // The sheet rewritten for the capo (0: the sounding chords) in place, one undo step.
    void reescreverParaCapo(int capo);
    // The sheet replaced by a text from outside (the clipboard, a file): line
    // ends as the widget keeps them, tabs as blanks, one step of undo.
    void trocarFolha(QString texto);
    void avisar(const char* chave);

    QLabel* titulo = nullptr;
    QPlainTextEdit* memo = nullptr;
    QLabel* formatoRotulo = nullptr;
    QComboBox* formatoCombo = nullptr;
    QCheckBox* grafiaTom = nullptr;
    QLabel* capoRotulo = nullptr;
    QComboBox* capoCombo = nullptr;
    QCheckBox* formasCaixa = nullptr;
    TVantorButton3D* sugerirCapoBotao = nullptr;
    // The text before the window first rewrote it for a capo, and the text it
    // wrote last: while the sheet still reads so, going back to the first
    // capo gives that text back exactly.
    QString textoAntesDoCapo;
    int capoAntes = 0;
    QString textoReescrito;
    // The print list as the last printed song left it: a list that still reads
    // so holds nothing the user added.
    std::vector<std::string> listaDaFolha;
    QLabel* mudarTom = nullptr;
    TVantorButton3D* acimaBotao = nullptr;
    TVantorButton3D* abaixoBotao = nullptr;
    QLabel* acimaRotulo = nullptr;
    QLabel* abaixoRotulo = nullptr;
    TVantorButton3D* colarBotao = nullptr;
    TVantorButton3D* importarBotao = nullptr;
    TVantorButton3D* imprimirBotao = nullptr;
    TVantorButton3D* ajudaBotao = nullptr;
    TVantorButton3D* minimizarBotao = nullptr;
    TVantorButton3D* fecharBotao = nullptr;
    TVantorButton3D* abrirBotao = nullptr;
    TVantorButton3D* salvarBotao = nullptr;
    int semitons = 1;
    DirecaoTransposicao direcao = kTransporAcima;
    // A run of presses on the arrows is spelt for the key it lands in, from the
    // sheet as it was before the first: E up twice is F#, not F and then Gb.
    // An edit between presses starts a new run.
    std::string folhaAntesDosPassos;
    std::string folhaDepoisDosPassos;
    int passosDados = 0;  // semitones up (down below zero) since the run began
};
