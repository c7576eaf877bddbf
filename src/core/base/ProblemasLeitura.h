#pragma once
// What the readers could not use in the program's files. A reader that skips
// a damaged entry records where it is and why; the window program and the
// command-line tool collect the new ones and tell the user once, in one text.
#include <string>
#include <vector>

struct ProblemaLeitura {
    std::string caminho;
    // "line 12" or "record 40" in the loaded language; empty for the whole file.
    std::string local;
    // Why, in the loaded language.
    std::string motivo;

    bool operator==(const ProblemaLeitura&) const = default;
};

// The line of byte offsets of one document, counted on from the offset asked
// before, so that naming every entry of a long file stays linear.
class ContadorLinhas {
public:
    explicit ContadorLinhas(const std::string& documento) : documento(documento) {}
    int linha(size_t posicao);

private:
    const std::string& documento;
    size_t ate = 0;
    int linhas = 1;
};

namespace problemasLeitura {

// Language texts of section "exception" for the place and the reason.
std::string linha(int numero);
std::string registro(int numero);
std::string motivo(const char* chave, const std::string& detalhe = std::string());

// Records a problem, unless the same one was already recorded in this run.
void registrar(ProblemaLeitura problema);
// The problems recorded since the last call, oldest first.
std::vector<ProblemaLeitura> retirarNovos();
// Forgets everything recorded (tests).
void esquecer();

// The one message for a list of problems: a heading, one line per problem
// (file, place, reason), and what the program did about them.
std::string mensagem(const std::vector<ProblemaLeitura>& problemas);

// A failed write for the user: the file and the reason (a full disk, a
// read-only place, or what the system said).
std::string falhaGravacao(const std::string& caminho, int codigoErro);

}  // namespace problemasLeitura
