#pragma once
// The user's lasting choices between runs, kept in a small INI file beside the
// program (in the user's configuration folder for an installed program):
// section "geral", twelve keys.
//
// Reading never fails: no file or an unreadable one leaves every value at its
// default; a value that cannot be read leaves that one setting at its default
// and the others as the file gives them. Writing replaces
// the file atomically, so an interrupted or failed save keeps the old file
// whole instead of leaving a truncated one behind.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Plataforma;

// The values, with the defaults of a program that never read a file.
class Configuracao {
public:
    static constexpr const char* kIdiomaPadrao = "English";
    static constexpr const char* kInstrumentoPadrao = "Viol\xE3o Padr\xE3o";
    // The standard neck view; a file that exists but lacks the key gives 0.
    static constexpr int8_t kPosicaoBracoPadrao = 2;

    bool operator==(const Configuracao&) const = default;

    std::string idioma = kIdiomaPadrao;
    int32_t driver = 0;
    int8_t posicaoBraco = kPosicaoBracoPadrao;
    int8_t politicaNovoPadrao = 0;
    int8_t politicaNovoInstrumento = 0;
    int32_t volume = 50;
    std::string instrumento = kInstrumentoPadrao;
    int32_t visualExecucao = 0;
    int32_t visualAcordes = 0;
    int32_t exibicaoEscalas = 0;
    // How the chord-sheet window spells transposed chords: 0 by the direction, 1 in the song's key.
    int32_t grafiaTransposicao = 0;
    // The main window's capo, 0 (none) to capotraste::kCapoMaximo.
    int32_t capo = 0;
};

class GerenciadorConfiguracao : protected Configuracao {
public:
    // Reads the file at caminhoArquivo through the platform at once.
    GerenciadorConfiguracao(std::string caminhoArquivo, Plataforma& plataforma);

    // The single instance over the current platform, reading the file beside
    // the program on first use.
    static GerenciadorConfiguracao* getInstancia();
    // Tests install a manager of their own; nullptr drops it again.
    static void substituirInstancia(std::unique_ptr<GerenciadorConfiguracao> novo);
    // The program's file name with the extension "ini" (replacing the
    // program's own extension, or added when it has none), beside the program
    // or in the user's configuration folder (Plataforma::arquivoGravavel).
    static std::string caminhoArquivo(const Plataforma& plataforma);

    // The values of a file's bytes, as if read from an existing file: any
    // bytes are accepted; a bad number gives all defaults.
    static Configuracao interpretar(std::string_view conteudo);
    // The thirteen lines that salvar writes, each ended by CR LF.
    static std::string formatar(const Configuracao& valores);

    std::string getIdioma() const { return idioma; }
    void setIdioma(const std::string& nome) { idioma = nome; }
    // Whether a configuration file was there to read: a first run has none.
    bool arquivoEncontrado() const { return encontrado; }

    int32_t getDriver() const { return driver; }
    // Moves the MIDI output to that device, then stores the index (also when
    // the device did not open). An error of the MIDI output stores nothing.
    void setDriver(int32_t indice);

    int8_t getPosicaoBraco() const { return posicaoBraco; }
    void setPosicaoBraco(int8_t valor) { posicaoBraco = valor; }

    std::string getNomeInstrumento() const { return instrumento; }
    void setNomeInstrumento(const std::string& nome) { instrumento = nome; }

    // The neck's labels (0 fingers, 1 notes, 2 intervals), kept in "visualAcordes".
    int32_t getVisualAcordes() const { return visualAcordes; }
    void setVisualAcordes(int32_t valor) { visualAcordes = valor; }

    int32_t getCapo() const { return capo; }
    void setCapo(int32_t valor) { capo = valor; }

    int32_t getExibicaoEscalas() const { return exibicaoEscalas; }
    void setExibicaoEscalas(int32_t valor) { exibicaoEscalas = valor; }

    int32_t getGrafiaTransposicao() const { return grafiaTransposicao; }
    void setGrafiaTransposicao(int32_t valor) { grafiaTransposicao = valor; }

    // Writes the file. On failure it answers false, the file keeps its old
    // content, and falhaGravacao tells the user which file and why.
    bool salvar();
    const std::string& falhaGravacao() const { return falha; }

    const Configuracao& getValores() const { return *this; }
    const std::string& getCaminhoArquivo() const { return caminho; }

private:
    void ler();

    std::string caminho;
    Plataforma& plataforma;
    std::string falha;
    bool encontrado = false;
};
