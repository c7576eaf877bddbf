/*
 * Keeps one process-wide list of reading problems, dropping exact repeats, and hands out only
 * those recorded since the last hand-out. It also builds the user's texts for places, reasons, the
 * combined report and failed writes, all from language section "exception". ContadorLinhas turns
 * byte offsets into line numbers for those places.
 */
#include "core/base/ProblemasLeitura.h"

#include <algorithm>
#include <cerrno>

#include "core/base/GerenciadorIdiomas.h"

namespace {

// entregues counts the leading entries of vistos already returned by retirarNovos; it never
// exceeds vistos.size().
struct Registro {
    std::vector<ProblemaLeitura> vistos;
    size_t entregues = 0;
};

Registro& registroUnico() {
    static Registro r;
    return r;
}

constexpr const char* kSecao = "exception";

// A long list would fill the screen; the rest is only counted.
constexpr size_t kMaximoListados = 12;

}  // namespace

// Counts newlines only between the offset last asked and this one. Example on "a\nb\nc": linha(4)
// counts two newlines and answers 3; a later linha(2) is behind, so it restarts from 0 and answers
// 2.
int ContadorLinhas::linha(size_t posicao) {
    posicao = std::min(posicao, documento.size());
    if (posicao < ate) {
        ate = 0;
        linhas = 1;
    }
    linhas += static_cast<int>(std::count(documento.begin() + static_cast<std::ptrdiff_t>(ate),
                                          documento.begin() + static_cast<std::ptrdiff_t>(posicao), '\n'));
    ate = posicao;
    return linhas;
}

namespace problemasLeitura {

std::string linha(int numero) { return texto(kSecao, "linhaArquivo") + std::to_string(numero); }

std::string registro(int numero) { return texto(kSecao, "registroArquivo") + std::to_string(numero); }

std::string motivo(const char* chave, const std::string& detalhe) {
    std::string m = texto(kSecao, chave);
    if (!detalhe.empty()) m += " (" + detalhe + ")";
    return m;
}

void registrar(ProblemaLeitura problema) {
    Registro& r = registroUnico();
    // The search compares all three fields, so the same file, place and reason is kept once per
    // run, even after it was delivered.
    if (std::find(r.vistos.begin(), r.vistos.end(), problema) != r.vistos.end()) return;
    r.vistos.push_back(std::move(problema));
}

std::vector<ProblemaLeitura> retirarNovos() {
    Registro& r = registroUnico();
    // Copies from the first undelivered entry to the end; empty when nothing new was recorded.
    std::vector<ProblemaLeitura> novos(r.vistos.begin() + static_cast<std::ptrdiff_t>(r.entregues), r.vistos.end());
    r.entregues = r.vistos.size();
    return novos;
}

void esquecer() { registroUnico() = Registro{}; }

std::string mensagem(const std::vector<ProblemaLeitura>& problemas) {
    std::string saida = texto(kSecao, "dadosDanificados");
    // Example: with 15 problems the first 12 get a line each, and the count line below ends in 3.
    for (size_t i = 0; i < problemas.size() && i < kMaximoListados; ++i) {
        const ProblemaLeitura& p = problemas[i];
        saida += "\r\n" + p.caminho;
        if (!p.local.empty()) saida += ", " + p.local;
        saida += ": " + p.motivo;
    }
    if (problemas.size() > kMaximoListados) {
        saida += "\r\n" + texto(kSecao, "outrosProblemas") + std::to_string(problemas.size() - kMaximoListados);
    }
    saida += "\r\n" + texto(kSecao, "dadosMantidos");
    return saida;
}

std::string falhaGravacao(const std::string& caminho, int codigoErro) {
    std::string razao;
    switch (codigoErro) {
        case ENOSPC:
        case EDQUOT: razao = texto(kSecao, "motivoDiscoCheio"); break;
        case EROFS:
        case EACCES:
        case EPERM: razao = texto(kSecao, "motivoSemPermissao"); break;
        case ENOENT:
        case ENOTDIR: razao = texto(kSecao, "motivoPastaAusente"); break;
        // The system's own words would be in its language, not the user's.
        default: razao = texto(kSecao, "motivoGravacao") + std::to_string(codigoErro) + ")"; break;
    }
    return texto(kSecao, "erroGravacao") + "'" + caminho + "': " + razao + ".";
}

}  // namespace problemasLeitura
