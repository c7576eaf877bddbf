#pragma once
// Reads and writes the file of user-defined instruments (the two built-ins are
// never stored there). Every operation takes the file's path first; changes
// rewrite the whole file.
//
// Root "colecaoInstrumento", one "instrumento" per instrument holding "nome",
// "descricao", "numeroCordas", "numeroCasas", "distancia", "som" and
// "afinacao" with one "frequencia" per string, lowest first. Windows-1252
// bytes, no XML declaration, CR LF line ends, tab indentation.
//
// Nothing the user wrote is dropped: an element the reader cannot use (a
// mistyped tag, a missing name, a word or an out-of-range number where a
// number belongs, an element cut off by the end of the file) is kept as the
// bytes it was and written back unchanged after the good instruments at the
// next change, and is recorded in problemasLeitura. Before the first change
// to a file that did not read cleanly, the old file is copied beside it
// ("<file>.damaged-<date>") and the user is told where.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ProblemasLeitura.h"
#include "instruments/InstrumentoCordas.h"
#include "core/base/TXMLParser.h"

class Plataforma;

class XMLInstrumentoParser {
public:
    // Without a platform, the current one (Plataforma::atual()) is used at
    // each call.
    explicit XMLInstrumentoParser(Plataforma* plataforma = nullptr);

    static XMLInstrumentoParser* getInstancia();

    // Names in file order. FileNotFoundException when no file is at the path.
    std::vector<std::string> getNomesInstrumentos(const std::string& caminho);
    // Names and positions count the usable instruments only.
    // A new instrument (usaBaseAcordes false) for the position in the file.
    // FileNotFoundException, OutOfBoundsException when there is no usable
    // instrument at that position.
    std::unique_ptr<InstrumentoCordas> getInstrumento(const std::string& caminho, int32_t indice);

    // Changes to the file. The new content replaces the old one atomically: if
    // writing fails, the ErroGravacao of the write is passed on and the old
    // file is left whole. The file is never created from nothing: a missing file
    // raises FileNotFoundException.
    void addInstrumento(const std::string& caminho, const InstrumentoCordas* instrumento);
    void delInstrumento(const std::string& caminho, int32_t indice);
    void editInstrumento(const std::string& caminho, int32_t indice, const InstrumentoCordas* instrumento);

    // Ranges a usable instrument keeps to.
    static constexpr int32_t kMinimoCordas = 4, kMaximoCordas = 6;
    static constexpr int32_t kMinimoCasas = 1, kMaximoCasas = 24;
    static constexpr int32_t kMinimoDistancia = 1, kMaximoDistancia = 6;
    static constexpr int32_t kMaiorMidi = 127;  // sound and string pitches: 0..127

    // What one reading of the file gave.
    struct Leitura {
        std::vector<std::unique_ptr<InstrumentoCordas>> instrumentos;
        // The unusable elements (and comments) inside the root, as they stand.
        std::vector<std::string> preservados;
        // An element cut off by the end of the file, as it stands: written
        // after the root, where it cannot swallow the root's end.
        std::string resto;
        // One per unusable element; the place is "line N" of the element.
        std::vector<ProblemaLeitura> problemas;
        bool limpa() const { return problemas.empty(); }
        // The document is exactly what gerarDocumento makes of what was read.
        bool escritaPeloPrograma = false;
    };
    // The document's contents, nothing recorded, nothing thrown.
    static Leitura interpretar(const std::string& documento, const std::string& caminho);
    // Reads the file (FileNotFoundException as above) and records its problems.
    Leitura ler(const std::string& caminho);

    // The whole file's text for a list of instruments, followed by the kept
    // elements as they were, and the cut-off end after the root.
    static std::string gerarDocumento(const std::vector<std::unique_ptr<InstrumentoCordas>>& instrumentos,
                                      const std::vector<std::string>& preservados = {},
                                      const std::string& resto = std::string());

private:
    Plataforma& plataforma() const;
    std::string carregar(const std::string& caminho, const char* metodo);
    void gravar(const std::string& caminho, const Leitura& leitura, const char* metodo);
    // The copy of a file that did not read cleanly, made once per content.
    void guardarCopia(const std::string& caminho);

    Plataforma* plataformaFixa;
};
