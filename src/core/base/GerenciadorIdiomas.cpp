/*
 * Keeps one language manager for the run. The constructor scans the program's directory for
 * language files, iniciar loads the configured one or asks the user, and texto and getImagem then
 * answer from the loaded Idioma. nomes and nomesBase are parallel lists, so a position in the
 * names also gives the file base to load. Pictures are stored as an offset and a length into the
 * language's package file and are read only when asked for.
 */
#include "core/base/GerenciadorIdiomas.h"

#include <charconv>

#include "core/base/Excecoes.h"
#include "core/base/IdiomaDoLocal.h"
#include "core/base/Texto1252.h"

namespace {

std::unique_ptr<GerenciadorIdiomas>& instancia() {
    static std::unique_ptr<GerenciadorIdiomas> unica;
    return unica;
}

const char* const kTituloMensagens = "Internationalization";

// Accepts only a non-empty run of digits that fills the whole text: "12" passes, while "", " 12",
// "12a", "-5" and a number past uint64 fail.
bool lerDecimal(std::string_view texto, uint64_t& valor) {
    if (texto.empty()) return false;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return erro == std::errc() && fim == texto.data() + texto.size();
}

}  // namespace

GerenciadorIdiomas::GerenciadorIdiomas(Plataforma& plataforma) : plataforma(plataforma) {
    const std::string diretorio = plataforma.diretorioPrograma();
    for (const auto& arquivo : plataforma.listarArquivos(diretorio, "*.idm")) {
        std::string conteudo;
        try {
            conteudo = plataforma.lerArquivo(diretorio + arquivo);
        } catch (const DException&) {
            // A file that cannot be read is skipped rather than fatal; only DException and its
            // subclasses are caught.
            continue;
        }
        const std::string nome = lerValorIni(conteudo, "EspecificacaoIdioma", "nomeIdioma");
        const std::string codigo = lerValorIni(conteudo, "EspecificacaoIdioma", "codAplicacao");
        // Files with no language name, or written for another application code, are left out of
        // both lists.
        if (nome.empty() || codigo != kCodigoAplicacao) continue;
        nomes.push_back(nome);
        // Drops the last four characters, the ".idm" the listing pattern guarantees: "Deutsch.idm"
        // gives "Deutsch".
        nomesBase.push_back(arquivo.substr(0, arquivo.size() - 4));
    }
    // The manager still exists with no names; semArquivos lets iniciar skip a second message.
    if (nomes.empty()) {
        semArquivos = true;
        plataforma.mostrarMensagem("No language files were found. Please, reinstall your software.", kTituloMensagens,
                                   BotoesMensagem::Ok);
        plataforma.pedirEncerramento();
    }
}

GerenciadorIdiomas* GerenciadorIdiomas::getInstancia() {
    auto& unica = instancia();
    if (!unica) unica = std::make_unique<GerenciadorIdiomas>(Plataforma::atual());
    return unica.get();
}

GerenciadorIdiomas* GerenciadorIdiomas::instanciaExistente() { return instancia().get(); }

std::unique_ptr<GerenciadorIdiomas> GerenciadorIdiomas::substituirInstancia(std::unique_ptr<GerenciadorIdiomas> novo) {
    // Swapping hands the previous instance back, so the caller may destroy it or install it again.
    std::swap(instancia(), novo);
    return novo;
}

bool GerenciadorIdiomas::iniciar(const std::string& nomeConfigurado) {
    for (size_t i = 0; i < nomes.size(); ++i) {
        if (texto1252::iguaisSemCaixa(nomes[i], nomeConfigurado)) {
            carregarIdioma(static_cast<int>(i));
            return idiomaCarregado();
        }
    }
    plataforma.mostrarMensagem("The language you have selected was not found. Please, select another one.",
                               kTituloMensagens, BotoesMensagem::Ok);
    const auto escolha = plataforma.escolherIdioma(nomes);
    if (escolha && *escolha >= 0 && *escolha < static_cast<int>(nomes.size())) {
        carregarIdioma(*escolha);
        if (idiomaCarregado()) return true;
    }
    // If the constructor already reported missing files, or an end was already requested, no extra
    // message is shown; the shutdown request is made either way.
    if (!semArquivos && !plataforma.encerramentoPedido()) {
        plataforma.mostrarMensagem("The application could not be initialized because no language was selected.",
                                   kTituloMensagens, BotoesMensagem::Ok);
    }
    plataforma.pedirEncerramento();
    return false;
}

void GerenciadorIdiomas::carregarIdioma(int posicao) {
    if (posicao < 0 || posicao >= static_cast<int>(nomes.size())) return;
    // Choosing the loaded language again keeps the current Idioma and does not reread its file.
    if (posicao == indiceAtual && idioma) return;
    const std::string base = plataforma.diretorioPrograma() + nomesBase[posicao];
    const std::string conteudo = plataforma.lerArquivo(base + ".idm");
    idioma = std::make_unique<Idioma>(conteudo, base + ".dat");
    // The index changes only after the new Idioma is built, so a throwing load leaves the old
    // language and index in place.
    indiceAtual = posicao;
}

std::string GerenciadorIdiomas::getTexto(const std::string& secao, const std::string& chave) const {
    return idioma ? idioma->getTexto(secao, chave) : std::string();
}

std::string GerenciadorIdiomas::getNomeIdioma() const { return getTexto("EspecificacaoIdioma", "nomeIdioma"); }

bool GerenciadorIdiomas::portuguesBrasil() const { return getNomeIdioma() == idiomaLocal::kPortuguesBrasil; }

std::unique_ptr<Imagem> GerenciadorIdiomas::getImagem(const std::string& secao, const std::string& chave) {
    const std::string valor = getTexto(secao, chave);
    if (valor.empty()) return nullptr;
    const size_t virgula = valor.find(',');
    // An entry such as "1200,3400" reads 3400 bytes from offset 1200 of the package. A missing
    // comma, a bad number, or a failed read or decode all end in a report and nullptr, while an
    // empty text returns nullptr without a report.
    uint64_t inicio = 0;
    uint64_t tamanho = 0;
    std::unique_ptr<Imagem> imagem;
    if (virgula != std::string::npos && lerDecimal(std::string_view(valor).substr(0, virgula), inicio) &&
        lerDecimal(std::string_view(valor).substr(virgula + 1), tamanho)) {
        if (const auto bytes = plataforma.lerTrecho(idioma->getCaminhoPacote(), inicio, tamanho)) {
            imagem = decodificarJpeg(*bytes);
        }
    }
    if (!imagem) informarCorrupcao();
    return imagem;
}

void GerenciadorIdiomas::informarCorrupcao() {
    // The flag lives on the loaded Idioma, so many failing pictures raise one notice.
    if (!idioma || idioma->corrupcaoInformada()) return;
    idioma->marcarCorrupcaoInformada();
    plataforma.mostrarMensagem(std::string("The file of the language you have selected is corrupted. Try to reinstall "
                                           "your software.\nIf the problem persist, please contact us: ") +
                                   kEmailSuporte + ".",
                               kTituloMensagens, BotoesMensagem::Ok);
}

std::string texto(const std::string& secao, const std::string& chave) {
    // Creates the manager on first call, which needs a platform set through Plataforma::definir;
    // with no language loaded the answer is empty.
    return GerenciadorIdiomas::getInstancia()->getTexto(secao, chave);
}
