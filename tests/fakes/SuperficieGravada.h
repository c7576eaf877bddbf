/*
 * Drawing doubles for printing and preview tests. SuperficieGravada appends one Desenho per draw
 * call, stamped with the font and pen current at that moment; deTipo and texto then query that
 * log. ImpressoraGravada makes a new recorded page on iniciarDocumento and on each novaPagina, and
 * superficie hands out the newest one. VisualizacaoFalsa registers with FachadaGUI while alive and
 * counts the pages shown and the display calls.
 */
#pragma once
// Drawing surfaces for tests: a page that records what is drawn on it, with
// plain text metrics (a character is half as wide as the font is high), a
// printer of such pages and a preview window registered for its lifetime.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scales/FachadaGUI.h"
#include "core/base/Excecoes.h"
#include "printing/Impressora.h"
#include "scales/SuperficieDesenho.h"

enum class TipoDesenho { Texto, Linha, Retangulo, Elipse };

struct Desenho {
    TipoDesenho tipo;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a text's top-left corner in x1, y1
    std::string texto;
    std::string fonte;
    int alturaFonte = 0;
    int caneta = 0;
};

class SuperficieGravada : public SuperficieDesenho {
public:
    void setFonte(const std::string& nome, int altura) override {
        fonte = nome;
        alturaFonte = altura;
    }
    void setLarguraCaneta(int largura) override { caneta = largura; }
    void escreverTexto(int x, int y, const std::string& texto) override {
        // The stored box spans the measured text. For "Am" at font height 12, x2 is x + 12 and y2
        // is y + 12.
        desenhos.push_back({TipoDesenho::Texto, x, y, x + larguraTexto(texto), y + alturaFonte, texto, fonte,
                            alturaFonte, caneta});
    }
    // The width counts bytes, with integer division: 3 characters at height 13 give 39 / 2 = 19.
    int larguraTexto(const std::string& texto) override { return static_cast<int>(texto.size()) * alturaFonte / 2; }
    int alturaTexto(const std::string&) override { return alturaFonte; }
    void linha(int x1, int y1, int x2, int y2) override { gravar(TipoDesenho::Linha, x1, y1, x2, y2); }
    void retangulo(int e, int t, int d, int b) override { gravar(TipoDesenho::Retangulo, e, t, d, b); }
    void elipse(int e, int t, int d, int b) override { gravar(TipoDesenho::Elipse, e, t, d, b); }

    // Matches are returned as copies, in drawing order.
    std::vector<Desenho> deTipo(TipoDesenho tipo) const {
        std::vector<Desenho> achados;
        for (const auto& d : desenhos) {
            if (d.tipo == tipo) achados.push_back(d);
        }
        return achados;
    }
    // Returns the first match. The pointer points into desenhos, so a later draw that grows the
    // vector can invalidate it.
    const Desenho* texto(const std::string& conteudo) const {
        for (const auto& d : desenhos) {
            if (d.tipo == TipoDesenho::Texto && d.texto == conteudo) return &d;
        }
        return nullptr;
    }

    std::vector<Desenho> desenhos;
    std::string fonte;
    // The font height used for text and metrics before any setFonte call.
    int alturaFonte = 12;
    int caneta = 1;

private:
    // Shapes carry no text but keep the current font and pen, so tests can check the pen width of
    // each line.
    void gravar(TipoDesenho tipo, int x1, int y1, int x2, int y2) {
        desenhos.push_back({tipo, x1, y1, x2, y2, {}, fonte, alturaFonte, caneta});
    }
};

class ImpressoraGravada : public Impressora {
public:
    ImpressoraGravada(int largura = 2892, int altura = 3742) : largura(largura), altura(altura) {}

    int larguraPagina() const override { return largura; }
    int alturaPagina() const override { return altura; }
    void iniciarDocumento() override {
        // The throw comes before the clear, so pages from an earlier document and the iniciado
        // flag stay as they were.
        if (falhaAoIniciar) throw DException("sem impressora");
        // Each document starts over with exactly one page. With 2 more novaPagina calls, paginas
        // holds 3 pages.
        paginas.clear();
        paginas.push_back(std::make_unique<SuperficieGravada>());
        iniciado = true;
    }
    void novaPagina() override { paginas.push_back(std::make_unique<SuperficieGravada>()); }
    void terminarDocumento() override { terminado = true; }
    // Drawing always goes to the page added last.
    SuperficieDesenho& superficie() override { return *paginas.back(); }

    int largura;
    int altura;
    bool falhaAoIniciar = false;
    bool iniciado = false;
    bool terminado = false;
    std::vector<std::unique_ptr<SuperficieGravada>> paginas;
};

// The print dialog: confirmed on its printer, or cancelled.
class DialogoImpressaoFalso : public DialogoImpressao {
public:
    explicit DialogoImpressaoFalso(Impressora* impressora) : impressora(impressora) {}
    // Every call returns the same pointer and is counted, so a test can check how often the dialog
    // was opened.
    Impressora* executar() override {
        ++vezes;
        return impressora;
    }
    Impressora* impressora;
    int vezes = 0;
};

class VisualizacaoFalsa : public RespostasVisualizacao {
public:
    VisualizacaoFalsa() { FachadaGUI::getInstancia()->registrarVisualizacao(this); }
    ~VisualizacaoFalsa() override {
        if (FachadaGUI::getInstancia()->getVisualizacao() == this) FachadaGUI::getInstancia()->registrarVisualizacao(nullptr);
    }
    VisualizacaoFalsa(const VisualizacaoFalsa&) = delete;
    VisualizacaoFalsa& operator=(const VisualizacaoFalsa&) = delete;

    // An empty optional means no printer page size is reported.
    std::optional<TamanhoPagina> tamanhoPaginaImpressora() const override { return impressora; }
    // The size arguments are ignored. The page belongs to the caller and is not kept here.
    std::unique_ptr<SuperficieDesenho> novaPagina(int, int) override { return std::make_unique<SuperficieGravada>(); }
    void mostrarPagina(const SuperficieDesenho& pagina, int paginas, int largura, int altura) override {
        // Only the address is kept, so it is valid only while the caller keeps that page alive.
        mostrada = &pagina;
        contagem = paginas;
        tamanho = {largura, altura};
        ++mostradas;
    }
    void exibir() override { ++exibicoes; }

    std::optional<TamanhoPagina> impressora;
    const SuperficieDesenho* mostrada = nullptr;
    int contagem = 0;
    TamanhoPagina tamanho;
    int mostradas = 0;
    int exibicoes = 0;
};
