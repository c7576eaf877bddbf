#pragma once
// What other windows may do to the main window's print list: the chord-sheet
// import adds a song's chords to it and empties it before printing a song.
// The main window registers itself when created and withdraws when destroyed;
// with none registered the operations are not available (nullptr).
#include <string>
#include <vector>

class OperacoesListaImpressao {
public:
    virtual ~OperacoesListaImpressao() = default;

    // The capo the main window itself has chosen.
    static constexpr int kCapoDaJanela = -1;

    // Adds the chord that the symbol names (the sounding chord), played under
    // that capo: the fingering of its shape at the real frets, which prints
    // with the capo marked. A symbol the chord manager refuses adds nothing
    // and says nothing. Without `forcar`, a chord whose name is already a line
    // of the print list under the same capo is not added again.
    virtual void adicionarCifraImpressao(const std::string& cifra, bool forcar, int capo = kCapoDaJanela) = 0;
    virtual void limparListaImpressao() = 0;
    // The chord names in the print list, top to bottom.
    virtual std::vector<std::string> nomesListaImpressao() const { return {}; }

    static OperacoesListaImpressao* atual() { return registrada(); }
    static void registrar(OperacoesListaImpressao* janela) { registrada() = janela; }

private:
    static OperacoesListaImpressao*& registrada() {
        static OperacoesListaImpressao* janela = nullptr;
        return janela;
    }
};
