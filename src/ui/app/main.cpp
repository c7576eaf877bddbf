// The window program. Without arguments it starts the dictionary: splash,
// main window and the dialogs, under the top-level error handler.
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/Texto1252.h"
#include "ui/AplicacaoBrelvio.h"
#include "ui/AssistenteDriver.h"
#include "ui/ImpressaoPdf.h"
#include "ui/Inicializacao.h"
#include "ui/PlataformaQt.h"
#include "ui/TformAssistenteConfiguracaoDriver.h"
#include "ui/TformAviso.h"
#include "ui/TformConfiguracoes.h"
#include "ui/TformImportarCifra.h"
#include "ui/TformImpressao.h"
#include "ui/TformPrincipal.h"
#include "ui/TformVisualizarImpressao.h"

namespace {

// The text printed by --help. The PDF options' own help is printed after it.
const char* const kAjuda =
    "Usage: brelvio [--help] [--version] [--language NAME]\n"
    "       brelvio --pdf FILE [options] SYMBOL...\n"
    "       brelvio --svg FILE | --png FILE [--scale N] [options] SYMBOL...\n"
    "\n"
    "Without arguments, starts Brelvio, the chord and scale dictionary for fretted\n"
    "string instruments. The program reads its language files, chord database,\n"
    "instruments and scales from the folder it lives in.\n"
    "\n"
    "  --language NAME  use this language for this run, by its display name\n"
    "                   (\"English\", \"Portugu\xC3\xAAs (Brasil)\"); the settings keep their own.\n"
    "                   A first run takes the language from the desktop's locale.\n"
    "\n";

}  // namespace

// The arguments are read in three passes. First --help or --version, found anywhere, prints and
// exits with status 0. Then the PDF request. Only after that comes --language.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kAjuda, stdout);
            std::fputs(ajudaImpressaoPdf().c_str(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            const auto versao = Inicializacao::versaoDoPrograma();
            // An empty version is printed when the program's version cannot be found.
            std::printf("brelvio %s\n", versao ? versao->c_str() : "");
            return 0;
        }
    }

    // Pages of chord diagrams straight to a PDF file, without a window.
    if (pedeImpressaoPdf(argc, argv)) return executarImpressaoPdf(argc, argv);

    // Remains empty when --language is not given. If the flag is repeated, the last name wins.
    std::optional<std::string> idiomaPedido;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--language") != 0) continue;
        // A flag with nothing after it, or a name that deUtf8 cannot convert, ends the program
        // with status 2 before any window exists.
        const std::optional<std::string> nome = i + 1 < argc ? texto1252::deUtf8(argv[i + 1]) : std::nullopt;
        if (!nome) {
            std::fputs("brelvio: --language needs a language name (see --help)\n", stderr);
            return 2;
        }
        idiomaPedido = *nome;
    }

    // The application object is created before any of the windows and dialog openers are used.
    AplicacaoBrelvio aplicacao(argc, argv);
    PlataformaQt plataforma;

    // How the main window opens the dialogs created below.
    TformPrincipal::definirAberturaConfiguracoes([] {
        TformConfiguracoes* dialogo = TformConfiguracoes::atual();
        // Counts as OK only when a settings dialog exists and its exec returns Accepted. Without
        // one, the answer is false.
        return dialogo != nullptr && dialogo->exec() == QDialog::Accepted;
    });
    TformPrincipal::definirAberturaImpressao([] {
        if (TformImpressao* dialogo = TformImpressao::atual()) dialogo->exec();
    });
    // Not modal: the chord-sheet window stays open beside the main window.
    TformPrincipal::definirAberturaImportacao([] {
        if (TformImportarCifra* cifra = TformImportarCifra::atual()) {
            cifra->show();
            cifra->raise();
            cifra->activateWindow();
        }
    });
    TformPrincipal::definirAssistenteDriver(executarAssistenteDriver);

    // The main window first; the dialogs stay hidden until used. The preview
    // exists from the start, since the print layout shows its pages there.
    const auto dialogo = [](auto tipo) -> Inicializacao::FabricaJanela {
        // Each factory builds its dialog with the main window as parent, looked up when the
        // factory runs. This is why the main window comes first in the list.
        return [] { return std::make_unique<typename decltype(tipo)::type>(TformPrincipal::atual()); };
    };
    std::vector<Inicializacao::FabricaJanela> janelas = {
        [] { return std::make_unique<TformPrincipal>(); },
        dialogo(std::type_identity<TformAviso>()),
        dialogo(std::type_identity<TformConfiguracoes>()),
        dialogo(std::type_identity<TformImpressao>()),
        dialogo(std::type_identity<TformVisualizarImpressao>()),
        dialogo(std::type_identity<TformImportarCifra>()),
        dialogo(std::type_identity<TformAssistenteConfiguracaoDriver>()),
    };
    // The factories are handed over to Inicializacao, and the status that executar returns becomes
    // the program's exit status.
    Inicializacao inicio(plataforma, std::move(janelas));
    inicio.setIdiomaPedido(idiomaPedido);
    return inicio.executar();
}
