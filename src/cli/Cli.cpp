/*
 * Parses the command line of the dictionary program and runs one subcommand. Global options come
 * first, then a subcommand name looked up in subcomandos(), whose own words Argumentos splits into
 * --options and positional arguments. executar installs a headless platform and a language manager
 * as process-wide instances for the run, and a scope guard clears both on every way out. It then
 * hands a Contexto holding the streams and the output mode to the subcommand. A lone "-" argument
 * runs the subcommand once per input line instead. Usage errors end with status 2 and dictionary
 * errors with 1.
 */
#include "cli/Cli.h"

#include <charconv>
#include <climits>
#include <iostream>
#include <sstream>

#include "core/base/Excecoes.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/PlataformaHeadless.h"
#include "core/base/ProblemasLeitura.h"
#include "core/base/Texto1252.h"

namespace cli {

namespace {

// The subcommand list is built from subcomandos(), so every registered subcommand appears here in
// registry order with its name, usage and description.
void escreverAjuda(std::ostream& saida) {
    saida << "brelvio-cli: the chord and scale dictionary on the command line\n\n"
             "Usage: brelvio-cli [global options] SUBCOMMAND [arguments]\n\n"
             "Global options (before the subcommand):\n"
             "  --json             print one JSON object instead of text\n"
             "  --language NAME    interface language by display name (default \"English\");\n"
             "                     it also chooses the chord notation\n"
             "  --data DIR         program directory holding the data files\n"
             "                     (default: the directory of this program)\n"
             "  --midi-log         write every MIDI message sent on stderr: its time in\n"
             "                     milliseconds and its bytes in hexadecimal\n"
             "  --help             this text\n\n"
             "Batch mode: an argument written as - (a symbol, a --pitches list, ...) is\n"
             "read from standard input instead, one input per line, and the subcommand\n"
             "runs once for each line in this one process. With --json every line gives\n"
             "one JSON object (JSON Lines); a line that fails gives its error in its place\n"
             "and the run goes on, ending with exit status 1.\n\n"
             "Subcommands:\n";
    for (const auto& s : subcomandos()) {
        saida << "  " << s.nome << ' ' << s.uso << "\n      " << s.descricao << '\n';
    }
    saida << "\nNumbers may be negative (-2 is a value, not an option). Exit status: 0 success,\n"
             "1 an error of the dictionary (reported in the output), 2 a usage error.\n";
}

// Where the word "-" stands among a subcommand's arguments, if anywhere: that
// argument is read from standard input, one line per run. Only one may.
std::optional<size_t> posicaoDoLote(const std::vector<std::string>& argumentos) {
    std::optional<size_t> posicao;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        if (argumentos[i] != "-") continue;
        // A second "-" is refused rather than one being picked: for {"-", "x", "-"} this throws
        // when it reaches index 2.
        if (posicao) throw ErroUso("only one argument may be read from standard input (-)");
        posicao = i;
    }
    return posicao;
}

// getline keeps a trailing "\r" from Windows line endings, so "\tC#m7\r" must become "C#m7" before
// it reaches the subcommand; a line made only of these characters becomes "".
std::string semEspacosNasPontas(const std::string& linha) {
    const char* const espacos = " \t\r\n";
    const size_t inicio = linha.find_first_not_of(espacos);
    if (inicio == std::string::npos) return "";
    return linha.substr(inicio, linha.find_last_not_of(espacos) - inicio + 1);
}

// Runs the subcommand once per line of standard input, the line standing in
// for the argument at `posicao`. A failing line is reported in its place (its
// usage error too, so a script reading JSON Lines keeps one answer per line)
// and the run goes on; the status is that of the worst line.
int executarLote(Contexto& ctx, const Subcomando& subcomando, std::vector<std::string> argumentos, size_t posicao,
                 std::istream& entrada) {
    // A subcommand that reads standard input itself finds it used up.
    std::istringstream nada;
    // ctx.entrada and this loop would otherwise read the same stream, and the subcommand could
    // swallow the lines still waiting to be run.
    ctx.entrada = &nada;
    int status = 0;
    std::string linha;
    // numero counts lines from 1 and is used only in the text-mode usage message.
    for (long numero = 1; std::getline(entrada, linha); ++numero) {
        // The same vector is reused for each line: only the slot at posicao changes, and the other
        // arguments stay as given.
        argumentos[posicao] = semEspacosNasPontas(linha);
        int resultado = 0;
        try {
            // Only usage errors are caught per line; any other exception leaves the loop and ends
            // the whole batch in executar's handlers.
            resultado = subcomando.executar(ctx, argumentos);
        } catch (const ErroUso& e) {
            if (ctx.json) {
                escreverJson(ctx, {{"error", "UsageError"}, {"message", e.what()}});
            } else {
                ctx.erros << "line " << numero << ": usage: brelvio-cli " << subcomando.nome << ' ' << subcomando.uso
                          << " (" << e.what() << ")\n";
            }
            resultado = 2;
        }
        // A usage error (2) also becomes status 1 here, so a batch ends with either 0 or 1.
        if (resultado != 0) status = 1;
    }
    return status;
}

}  // namespace

// A word is an option only if it starts with "--" and has more than two characters, so "--" and
// "-2" stay positional, which lets negative numbers through. Names in chaves are flags stored with
// an empty value. Any other accepted option takes the next word unchecked, so "--root --x" sets
// root to "--x". A repeated option keeps its last value. Example: {"--capo", "3", "C"} gives
// opcoes["capo"] = "3" and posicionais {"C"}.
Argumentos::Argumentos(const std::vector<std::string>& palavras, const std::set<std::string>& opcoesAceitas,
                       const std::set<std::string>& chaves) {
    for (size_t i = 0; i < palavras.size(); ++i) {
        const std::string& p = palavras[i];
        if (p.size() > 2 && p.compare(0, 2, "--") == 0) {
            const std::string nome = p.substr(2);
            if (chaves.count(nome) != 0) {
                opcoes[nome] = "";
                continue;
            }
            if (opcoesAceitas.count(nome) == 0) throw ErroUso("unknown option " + p);
            if (i + 1 >= palavras.size()) throw ErroUso("option " + p + " needs a value");
            opcoes[nome] = palavras[++i];
        } else {
            posicionais.push_back(p);
        }
    }
}

// The count must match exactly, so both too few and too many positionals are usage errors.
void Argumentos::exigir(size_t quantidade) const {
    if (posicionais.size() < quantidade) throw ErroUso("missing arguments");
    if (posicionais.size() > quantidade) throw ErroUso("too many arguments");
}

std::string Argumentos::texto(size_t i, const char* nome) const {
    if (i >= posicionais.size()) throw ErroUso(std::string("missing ") + nome);
    // Positional text arrives as UTF-8 and is converted to the Windows-1252 the core works in.
    return cp1252(posicionais[i], nome);
}

long long Argumentos::inteiro(size_t i, const char* nome) const {
    if (i >= posicionais.size()) throw ErroUso(std::string("missing ") + nome);
    return lerInteiro(posicionais[i], nome);
}

// A flag from chaves returns an empty string, which is distinct from nullopt (option absent).
std::optional<std::string> Argumentos::opcao(const std::string& nome) const {
    const auto it = opcoes.find(nome);
    if (it == opcoes.end()) return std::nullopt;
    return it->second;
}

std::optional<long long> Argumentos::opcaoInteira(const std::string& nome) const {
    const auto valor = opcao(nome);
    if (!valor) return std::nullopt;
    // The error names the option as typed, e.g. "--steps must be an integer".
    return lerInteiro(*valor, ("--" + nome).c_str());
}

std::string utf8(const std::string& texto) { return texto1252::paraUtf8(texto); }

std::string cp1252(const std::string& texto, const char* nome) {
    auto convertido = texto1252::deUtf8(texto);
    // nullopt from deUtf8 means a character outside Windows-1252, which is reported as a usage
    // error naming the argument.
    if (!convertido) throw ErroUso(std::string(nome) + " holds a character that Windows-1252 cannot write");
    return *convertido;
}

long long lerInteiro(const std::string& texto, const char* nome) {
    long long valor = 0;
    const char* inicio = texto.data();
    const char* fim = texto.data() + texto.size();
    // from_chars accepts a leading '-' but not '+', so the '+' is skipped here: "+7" gives 7 and
    // "-7" gives -7.
    if (inicio != fim && *inicio == '+') ++inicio;
    const auto [ptr, erro] = std::from_chars(inicio, fim, valor);
    // ptr != fim rejects trailing text such as "12a", and erro catches overflow past long long and
    // a bare "+".
    if (texto.empty() || erro != std::errc() || ptr != fim) {
        throw ErroUso(std::string(nome) + " must be an integer, not \"" + texto + "\"");
    }
    return valor;
}

// Words are split on whitespace, so "60 64 67" gives {60, 64, 67}; an empty or blank text gives an
// empty list without error.
std::vector<int> lerListaInteiros(const std::string& texto, const char* nome) {
    std::vector<int> valores;
    std::istringstream palavras(texto);
    std::string palavra;
    while (palavras >> palavra) {
        const long long v = lerInteiro(palavra, nome);
        // Each value is checked against int range before narrowing, e.g. 3000000000 is refused.
        if (v < INT_MIN || v > INT_MAX) throw ErroUso(std::string(nome) + " holds a number out of range");
        valores.push_back(static_cast<int>(v));
    }
    return valores;
}

// dump() without indentation writes the object on one line, which keeps batch output one JSON
// object per line.
void escreverJson(Contexto& ctx, const nlohmann::ordered_json& objeto) { ctx.saida << objeto.dump() << '\n'; }

// The first cast that succeeds wins, so an exception matching several listed types gets the
// earliest name, and any unlisted type falls back to "DException".
std::string nomeClasse(const DException& erro) {
    // Most specific first.
    if (dynamic_cast<const FileNotFoundException*>(&erro)) return "FileNotFoundException";
    if (dynamic_cast<const NotFoundException*>(&erro)) return "NotFoundException";
    if (dynamic_cast<const FatalException*>(&erro)) return "FatalException";
    if (dynamic_cast<const OutOfBoundsException*>(&erro)) return "OutOfBoundsException";
    if (dynamic_cast<const IllegalArgumentException*>(&erro)) return "IllegalArgumentException";
    if (dynamic_cast<const DataFormatException*>(&erro)) return "DataFormatException";
    if (dynamic_cast<const XMLParseException*>(&erro)) return "XMLParseException";
    if (dynamic_cast<const RaizNaoEncontradaException*>(&erro)) return "RaizNaoEncontradaException";
    return "DException";
}

// The error goes to saida, not erros, and the function always returns 1, so callers can return its
// result as the exit status.
int relatarErro(Contexto& ctx, const DException& erro) {
    const std::string classe = nomeClasse(erro);
    if (ctx.json) {
        escreverJson(ctx, {{"error", classe}, {"message", utf8(erro.getMessage())}});
    } else {
        ctx.saida << classe << ": " << utf8(erro.getMessage()) << '\n';
    }
    return 1;
}

int executar(const std::vector<std::string>& palavras, std::ostream& saida, std::ostream& erros) {
    return executar(palavras, std::cin, saida, erros);
}

int executar(const std::vector<std::string>& palavras, std::istream& entrada, std::ostream& saida,
             std::ostream& erros) {
    bool json = false;
    bool midiLog = false;
    std::string idioma = "English";
    std::string dados;
    size_t i = 0;
    try {
        for (; i < palavras.size(); ++i) {
            const std::string& p = palavras[i];
            // Help is only recognized before the subcommand name; after it, "--help" belongs to
            // the subcommand's own arguments.
            if (p == "--help" || p == "-h") {
                escreverAjuda(saida);
                return 0;
            } else if (p == "--json") {
                json = true;
            } else if (p == "--midi-log") {
                midiLog = true;
            } else if (p == "--language" || p == "--data") {
                if (i + 1 >= palavras.size()) throw ErroUso("option " + p + " needs a value");
                (p == "--language" ? idioma : dados) = palavras[++i];
            } else if (p.compare(0, 2, "--") == 0) {
                throw ErroUso("unknown option " + p);
            } else {
                break;
            }
        }
        if (i >= palavras.size()) throw ErroUso("missing subcommand (see --help)");
        const std::string& nome = palavras[i];
        const Subcomando* escolhido = nullptr;
        for (const auto& s : subcomandos()) {
            // There is no break, so if two entries shared a name the later one would be chosen.
            if (nome == s.nome) escolhido = &s;
        }
        if (escolhido == nullptr) throw ErroUso("unknown subcommand \"" + nome + "\" (see --help)");

        // The language name is converted before any setup, so a name Windows-1252 cannot hold is a
        // usage error with status 2.
        const std::string idiomaCp = cp1252(idioma, "--language");
        // An empty --data value falls back to the executable's directory, the same as giving no
        // --data.
        PlataformaHeadless plataforma(dados.empty() ? PlataformaArquivos::pastaDoExecutavel() : dados, "brelvio-cli");
        Plataforma::definir(&plataforma);
        // restaurar is declared after plataforma, so its destructor runs first and clears both
        // globals on every return or throw before the platform object is destroyed. A later call
        // of executar in the same process starts without stale instances.
        struct Restaurar {
            ~Restaurar() {
                GerenciadorIdiomas::substituirInstancia(nullptr);
                Plataforma::definir(nullptr);
            }
        } restaurar;
        GerenciadorIdiomas::substituirInstancia(std::make_unique<GerenciadorIdiomas>(plataforma));
        GerenciadorIdiomas& idiomas = *GerenciadorIdiomas::getInstancia();
        // If the language cannot start, the platform's collected messages explain why, on the
        // error stream, with status 1.
        if (!idiomas.iniciar(idiomaCp)) {
            for (const auto& m : plataforma.mensagens()) erros << utf8(m.texto) << '\n';
            return 1;
        }
        Contexto ctx{json, plataforma, idiomas, saida, erros};
        ctx.midiLog = midiLog;
        ctx.entrada = &entrada;
        // The subcommand sees only the words after its own name.
        std::vector<std::string> argumentos(palavras.begin() + i + 1, palavras.end());
        // Damaged data the run read around is told once, after the run's own output.
        problemasLeitura::esquecer();
        // This destructor runs when the inner try block is left, normally or by unwinding. Read
        // problems are therefore printed after the subcommand's output and before any usage line
        // from the catch handlers below.
        struct ContarProblemas {
            std::ostream& erros;
            ~ContarProblemas() {
                const auto problemas = problemasLeitura::retirarNovos();
                if (!problemas.empty()) erros << utf8(problemasLeitura::mensagem(problemas)) << '\n';
            }
        };
        try {
            const ContarProblemas contar{erros};
            // In batch mode the vector is moved, since each line rewrites one of its slots.
            if (const auto lote = posicaoDoLote(argumentos)) {
                return executarLote(ctx, *escolhido, std::move(argumentos), *lote, entrada);
            }
            return escolhido->executar(ctx, argumentos);
        } catch (const ErroUso& e) {
            // A usage error from inside the subcommand shows that subcommand's own usage line.
            erros << "usage: brelvio-cli " << escolhido->nome << ' ' << escolhido->uso << " (" << e.what() << ")\n";
            return 2;
        } catch (const ErroGravacao& e) {
            // Write failures get a message built from the path and error code rather than the
            // exception's text.
            erros << "error: " << utf8(problemasLeitura::falhaGravacao(e.path, e.codigo)) << '\n';
            return 1;
        }
    } catch (const ErroUso& e) {
        // Reached only by errors before the subcommand runs: global options, a missing or unknown
        // subcommand, or the language name.
        erros << "usage: brelvio-cli [--json] [--language NAME] [--data DIR] [--midi-log] SUBCOMMAND ... (" << e.what() << ")\n";
        return 2;
    } catch (const DException& e) {
        erros << "error: " << utf8(e.toString()) << '\n';
        return 1;
    }
}

}  // namespace cli
