/*
 * Runs the window program's batch printing mode without a window. It parses the command line into
 * a Pedido, installs a platform that sends messages to standard error, and loads the language. It
 * then sets the instrument and capo and turns each chord symbol into its current fingering in a
 * print list. Last, it writes that list either as a PDF through the print layout or as an SVG/PNG
 * picture. executarImpressaoPdf parses before any Qt object exists, so usage errors exit with 2 at
 * once; it then makes a QApplication if none exists and maps ErroUso to 2 and DException to 1.
 */
#include "ui/ImpressaoPdf.h"

#include <QApplication>
#include <QPrinter>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/Fachada.h"
#include "core/GerenciadorConfiguracao.h"
#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/Texto1252.h"
#include "harmony/biblioteca/GerenciadorAcordes.h"
#include "instruments/Capotraste.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"
#include "printing/GerenciadorImpressao.h"
#include "ui/ImagemDiagramas.h"
#include "ui/ImpressoraQt.h"
#include "ui/PlataformaQt.h"

namespace {

// Raised for anything wrong with the arguments; executarImpressaoPdf reports it with exit status
// 2, both while parsing and during the run.
class ErroUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Saida { Pdf, Svg, Png };

// The parsed command line; the optionals stay empty when their option is absent, so later steps
// can pick defaults that depend on other options.
struct Pedido {
    Saida saida = Saida::Pdf;
    std::string arquivo;
    std::optional<double> escala;
    int rotulo = GerenciadorImpressao::kDedos;
    std::optional<int> conteudo;
    std::optional<std::string> folha;
    std::optional<std::string> idioma;
    std::optional<std::string> dados;
    // -1 stands for no --instrument: the configured instrument is used.
    int instrumento = -1;
    int capo = 0;
    std::vector<std::string> cifras;
};

// Answers the position of valor among nomes, compared exactly and with case: "notes" in
// {"fingers", "notes", "intervals"} gives 1; an unlisted word is a usage error naming the option.
int escolha(const std::string& valor, const char* opcao, std::initializer_list<const char*> nomes) {
    int i = 0;
    for (const char* nome : nomes) {
        if (valor == nome) return i;
        ++i;
    }
    throw ErroUso(std::string(opcao) + " takes one of its listed words, not \"" + valor + "\"");
}

// Turns a UTF-8 argument into the Windows-1252 text the core works with; nome only labels the
// usage error.
std::string cp1252(const std::string& utf8, const char* nome) {
    auto convertido = texto1252::deUtf8(utf8);
    if (!convertido) throw ErroUso(std::string(nome) + " holds a character that Windows-1252 cannot write");
    return *convertido;
}

Pedido lerPedido(int argc, char** argv) {
    Pedido p;
    for (int i = 1; i < argc; ++i) {
        const std::string palavra = argv[i];
        // Any word not starting with "--" is a chord symbol, kept in command-line order, so no
        // symbol can begin with "--".
        if (palavra.rfind("--", 0) != 0) {
            p.cifras.push_back(cp1252(palavra, "SYMBOL"));
            continue;
        }
        // Every option takes a value, and the next argument is taken as it is, even if it starts
        // with "--".
        if (i + 1 >= argc) throw ErroUso("option " + palavra + " needs a value");
        const std::string valor = argv[++i];
        if (palavra == "--pdf" || palavra == "--svg" || palavra == "--png") {
            // Only one output option is accepted; a second --pdf, --svg or --png is a usage error.
            if (!p.arquivo.empty()) throw ErroUso("--pdf, --svg and --png exclude each other");
            p.arquivo = valor;
            p.saida = palavra == "--pdf" ? Saida::Pdf : palavra == "--svg" ? Saida::Svg : Saida::Png;
        } else if (palavra == "--scale") {
            try {
                size_t fim = 0;
                // std::invalid_argument and std::out_of_range both derive from std::logic_error,
                // so one catch covers them. Trailing text such as "2x" leaves fim at 1 instead of
                // 2 and is turned into the same error, and "inf" or "nan" fail isfinite.
                p.escala = std::stod(valor, &fim);
                if (fim != valor.size() || !std::isfinite(*p.escala)) throw std::invalid_argument(valor);
            } catch (const std::logic_error&) {
                throw ErroUso("--scale must be a number, not \"" + valor + "\"");
            }
            // Bounds are inclusive: 0.1 and 20 are accepted.
            if (*p.escala < 0.1 || *p.escala > 20) throw ErroUso("--scale must lie between 0.1 and 20");
        } else if (palavra == "--labels") {
            p.rotulo = escolha(valor, "--labels", {"fingers", "notes", "intervals"});
        } else if (palavra == "--content") {
            p.conteudo = escolha(valor, "--content", {"both", "diagrams", "text"});
        } else if (palavra == "--sheet") {
            p.folha = valor;
        } else if (palavra == "--language") {
            p.idioma = cp1252(valor, "--language");
        } else if (palavra == "--data") {
            p.dados = valor;
        } else if (palavra == "--instrument") {
            try {
                size_t fim = 0;
                // "-1" parses but is refused by the sign check; an index past the instrument list
                // can only be found once the list is loaded.
                p.instrumento = std::stoi(valor, &fim);
                if (fim != valor.size() || p.instrumento < 0) throw std::invalid_argument(valor);
            } catch (const std::logic_error&) {
                throw ErroUso("--instrument must be a list index, not \"" + valor + "\"");
            }
        } else if (palavra == "--capo") {
            try {
                size_t fim = 0;
                p.capo = std::stoi(valor, &fim);
                if (fim != valor.size()) throw std::invalid_argument(valor);
            } catch (const std::logic_error&) {
                // A value that is not a whole number becomes -1, so the range check below reports
                // it with the same message as an out-of-range fret.
                p.capo = -1;
            }
            if (p.capo < 0 || p.capo > capotraste::kCapoMaximo) {
                throw ErroUso("--capo must be a fret from 0 to " + std::to_string(capotraste::kCapoMaximo) + ", not \"" +
                              valor + "\"");
            }
        } else {
            throw ErroUso("unknown option " + palavra);
        }
    }
    // Reached only when no output option was given at all.
    if (p.arquivo.empty()) throw ErroUso("--pdf needs a file name");
    if (p.saida == Saida::Pdf && p.escala) throw ErroUso("--scale is for --svg and --png");
    if (p.saida != Saida::Pdf && (p.conteudo || p.folha)) {
        throw ErroUso("a picture holds chord diagrams only: --content and --sheet are for --pdf");
    }
    // A PDF may have no symbols (a sheet alone), but a picture needs at least one diagram.
    if (p.saida != Saida::Pdf && p.cifras.empty()) throw ErroUso("a picture needs at least one chord symbol");
    return p;
}

// The desktop platform without its message boxes: this mode opens no window,
// so what the core would tell the user goes to the standard error.
class PlataformaPdf : public PlataformaQt {
public:
    using PlataformaQt::PlataformaQt;
    // Returns Ok whatever buttons were asked for, so any question the core asks takes the Ok
    // answer without waiting.
    RespostaMensagem mostrarMensagem(const std::string& texto, const std::string&, BotoesMensagem) override {
        std::cerr << texto1252::paraUtf8(texto) << '\n';
        return RespostaMensagem::Ok;
    }
};

// The single instances this run made over its platform go with it.
struct Desfazer {
    // The managers are cleared before the platform they were made over.
    ~Desfazer() {
        GerenciadorAcordes::substituirInstancia(nullptr);
        GerenciadorInstrumentos::substituirInstancia(nullptr);
        GerenciadorIdiomas::substituirInstancia(nullptr);
        GerenciadorConfiguracao::substituirInstancia(nullptr);
        Plataforma::definir(nullptr);
    }
};

int imprimirPdf(const Pedido& pedido) {
    // The optional --data directory goes to the platform.
    PlataformaPdf plataforma(pedido.dados);
    Plataforma::definir(&plataforma);
    // Declared after plataforma, so its destructor runs first, on normal return and on exceptions,
    // while the platform still exists.
    Desfazer desfazer;

    // --language wins for this run; otherwise the configured language is used.
    const std::string idioma = pedido.idioma.value_or(GerenciadorConfiguracao::getInstancia()->getIdioma());
    if (!GerenciadorIdiomas::getInstancia()->iniciar(idioma)) {
        std::cerr << "brelvio: language \"" << texto1252::paraUtf8(idioma) << "\" could not be loaded\n";
        return 1;
    }
    Fachada& fachada = *Fachada::getInstancia();
    const std::vector<std::string> nomes = fachada.getNomesInstrumentos();
    // The configured instrument unless one is asked for, as at start-up.
    const int instrumento = pedido.instrumento >= 0 ? pedido.instrumento : fachada.getIndiceInstrumentoConfigurado(nomes);
    // An index past the list is still a usage error (exit 2), even though the platform and
    // language are already set up.
    if (instrumento >= static_cast<int>(nomes.size())) throw ErroUso("--instrument: no instrument " + std::to_string(instrumento));
    fachada.setInstrumento(instrumento);
    // The symbols are the sounding chords; under a capo each is drawn as its
    // shape at the real frets, the capo marked.
    GerenciadorAcordes::getInstancia()->setCapo(pedido.capo);
    // If anything so far asked the program to end, its message has already gone to standard error,
    // so only the status is left.
    if (plataforma.encerramentoPedido()) return 1;

    ListaImpressao lista;
    for (const std::string& cifra : pedido.cifras) {
        // Either setAcorde failing or a fingering that is not on a string instrument counts as no
        // fingering; the first such symbol ends the run with 1 before any file is written.
        const auto* posicao = fachada.setAcorde(cifra.c_str())
                                  ? dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(fachada.getPosicaoAcordeAtual())
                                  : nullptr;
        if (posicao == nullptr) {
            std::cerr << "brelvio: no fingering for \"" << texto1252::paraUtf8(cifra) << "\"\n";
            return 1;
        }
        lista.addElement(posicao);
    }
    // A picture defaults to scale 1.0 and skips the sheet and content handling below.
    if (pedido.saida != Saida::Pdf) {
        salvarImagemDiagramas(QString::fromLocal8Bit(pedido.arquivo.c_str()),
                              pedido.saida == Saida::Svg ? FormatoImagem::Svg : FormatoImagem::Png,
                              pedido.escala.value_or(1.0), pedido.rotulo, *fachada.getInstrumentoAtual(), lista);
        return 0;
    }
    std::string folha;
    if (pedido.folha) {
        // Read in binary so the sheet's bytes reach the layout unchanged.
        std::ifstream arquivo(*pedido.folha, std::ios::binary);
        if (!arquivo) {
            std::cerr << "brelvio: the sheet \"" << *pedido.folha << "\" could not be read\n";
            return 1;
        }
        std::ostringstream conteudo;
        conteudo << arquivo.rdbuf();
        folha = conteudo.str();
    }
    // A sheet prints with its chords, as from the sheet import; chords alone
    // as from the main window's print list.
    const int conteudo = pedido.conteudo.value_or(pedido.folha ? GerenciadorImpressao::kTextoEDiagramas
                                                              : GerenciadorImpressao::kDiagramas);

    // ImpressoraQt resets the resolution to its own 300 dpi; the output file is replaced by the
    // PDF writer.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromLocal8Bit(pedido.arquivo.c_str()));
    impressora.setDocName(QStringLiteral("Brelvio"));
    // If imprimirEm throws, this object's destructor aborts the half-written document.
    ImpressoraQt saida(impressora);
    GerenciadorImpressao impressao;
    impressao.imprimirEm(saida, conteudo, pedido.rotulo, folha, *fachada.getInstrumentoAtual(), lista);
    return 0;
}

}  // namespace

// Only an exact match counts: "--pdf=out.pdf" does not select the mode, while a value that happens
// to be "--png" does.
bool pedeImpressaoPdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* saida : {"--pdf", "--svg", "--png"}) {
            if (std::strcmp(argv[i], saida) == 0) return true;
        }
    }
    return false;
}

int executarImpressaoPdf(int argc, char** argv) {
    Pedido pedido;
    try {
        pedido = lerPedido(argc, argv);
    } catch (const ErroUso& erro) {
        std::cerr << "brelvio: " << erro.what() << '\n';
        return 2;
    }
    // Fonts and the PDF writer need an application object; no window opens.
    std::unique_ptr<QApplication> aplicacao;
    // An existing application is reused. The offscreen platform, unless the user chose one, lets
    // the mode run without a display.
    if (QCoreApplication::instance() == nullptr) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc; the parameter lives until this function returns,
        // after aplicacao is destroyed.
        aplicacao = std::make_unique<QApplication>(argc, argv);
    }
    try {
        return imprimirPdf(pedido);
    } catch (const ErroUso& erro) {
        std::cerr << "brelvio: " << erro.what() << '\n';
        return 2;
    } catch (const DException& erro) {
        std::cerr << "brelvio: " << texto1252::paraUtf8(erro.getMessage()) << '\n';
        return 1;
    }
}

std::string ajudaImpressaoPdf() {
    return "  --pdf FILE [options] SYMBOL...\n"
           "      Print the first fingering of each chord to a PDF file, as the print\n"
           "      dialog would, and exit without opening a window. Options:\n"
           "        --labels fingers|notes|intervals   inside the dots (default fingers)\n"
           "        --content both|diagrams|text       what to print (default: both with\n"
           "                                           --sheet, else diagrams)\n"
           "        --sheet FILE       a chord sheet's text (Windows-1252) to print\n"
           "        --language NAME    interface language (default: the configured one)\n"
           "        --instrument INDEX an entry of the instrument list (default: the\n"
           "                           configured instrument)\n"
           "        --data DIR         the program directory holding the data files\n"
           "        --capo K           the symbols sound with a capo at fret K (0-9): each\n"
           "                           is drawn as its shape, the capo marked\n"
           "  --svg FILE [options] SYMBOL...\n"
           "  --png FILE [--scale N] [options] SYMBOL...\n"
           "      Draw the first fingering of each chord as a picture: one diagram for\n"
           "      one symbol, rows of diagrams for several, as they print. --scale N\n"
           "      multiplies the size (default 1: a diagram about 210 pixels wide).\n"
           "      Options: --labels, --language, --instrument, --data and --capo as for --pdf.\n";
}
