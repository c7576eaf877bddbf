#pragma once
// The reader of the scale file of the loaded language (XML, root
// "colecaoEscala"). It only reads, and re-reads the whole file on every
// request: nothing is cached between calls.
//
// Names and positions count the usable scales only: a scale without a name,
// with two names, with an offset that is not a whole number from -127 to 127,
// or cut off by the end of the file is left out whole (and recorded in
// problemasLeitura), so the names of the others still select their own scales.
#include <memory>
#include <string>
#include <vector>

#include "core/base/TXMLParser.h"
#include "scales/Escala.h"

class Plataforma;

class BaseEscalas {
public:
    // caminhoArquivo is the full path of the scale file.
    BaseEscalas(std::string caminhoArquivo, Plataforma& plataforma);

    // The single instance, over the language loaded when it is first used.
    static BaseEscalas* getInstancia();
    // A reader of the loaded language's scale file: the program's directory
    // followed by the file name of section "escalas", key "nome_arquivo".
    static std::unique_ptr<BaseEscalas> doIdiomaAtual(Plataforma& plataforma);
    // Tests install an instance of their own; nullptr drops it again.
    static void substituirInstancia(std::unique_ptr<BaseEscalas> nova);

    // FileNotFoundException ("baseEscalasNaoEncontrada") when there is no file.
    std::vector<std::string> getNomesEscalas();
    // A new scale owned by the caller; nothing for a position past the last
    // scale. FileNotFoundException as above.
    std::unique_ptr<Escala> getEscala(int posicao);
    int getNumeroEscalas();
    // The first name equal byte for byte; the number of names when none is.
    int getIndiceEscala(const std::string& nome);
    std::string getNomeArquivo() const { return caminho; }

private:
    void abrir(const char* metodo);
    std::vector<Escala> lerEscalas(const char* metodo);

    std::string caminho;
    Plataforma& plataforma;
    TXMLParser scanner;
};
