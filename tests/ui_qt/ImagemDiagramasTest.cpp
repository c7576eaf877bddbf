// Chord diagrams as pictures: the window program's --svg and --png modes and
// the print dialog's "Save as picture" button.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <string>
#include <vector>

#include "Vistas.h"
#include "fakes/JanelaPrincipalFalsa.h"
#include "printing/GerenciadorImpressao.h"
#include "support/IdiomaDeTeste.h"
#include "support/InstrumentosDeTeste.h"
#include "ui/ImagemDiagramas.h"
#include "ui/ImpressaoPdf.h"
#include "ui/TVantorButton3D.h"
#include "ui/TformImpressao.h"

namespace {

const char* const kPortugues = "Portugu\xC3\xAAs (Brasil)";

// Runs the window program's command-line entry in this process. The program name and "--data" with
// the build's program directory go first, so each test lists only its own options and symbols. The
// result is the exit status: the tests below expect 0 for a written picture, 2 for a bad option
// and 1 for a file that cannot be written or an unknown chord.
int executar(std::vector<std::string> palavras) {
    palavras.insert(palavras.begin(), {"brelvio", "--data", BRELVIO_APP_DIR});
    std::vector<char*> argv;
    // Each argv entry points into a string's own buffer, so the vector of words must outlive the
    // call; it does, since it lives until the function returns.
    for (auto& p : palavras) argv.push_back(p.data());
    return executarImpressaoPdf(static_cast<int>(argv.size()), argv.data());
}

// Every picture goes into the views directory, so a test can write a picture by name and read it
// back by the same name.
QString caminho(const char* nome) { return QDir(pastaVistas()).filePath(QString::fromLatin1(nome)); }

// The pixels darker than mid-grey: the drawing's ink.
int tinta(const QImage& figura) {
    int escuros = 0;
    for (int y = 0; y < figura.height(); ++y) {
        // qGray gives 0 to 255, and each pixel below 128 adds one; an all-black 100 by 200 picture
        // gives 20000.
        for (int x = 0; x < figura.width(); ++x) escuros += qGray(figura.pixel(x, y)) < 128;
    }
    return escuros;
}

// Ink in a band of rows, as a share of the picture: the drawing is cut to its
// own size, so no band along an edge is blank.
bool bordaTemTinta(const QImage& f, bool horizontal, bool inicio) {
    // The band is an eighth of the side it runs across: for a picture 160 rows tall, the top band
    // is rows 0 to 19 and the bottom band rows 140 to 159. Below 8 rows the band is empty and the
    // result is false.
    const int faixa = (horizontal ? f.height() : f.width()) / 8;
    for (int i = 0; i < faixa; ++i) {
        // k counts inward from the chosen edge, so i = 0 is the outermost row or column.
        const int k = inicio ? i : (horizontal ? f.height() : f.width()) - 1 - i;
        const int n = horizontal ? f.width() : f.height();
        for (int j = 0; j < n; ++j) {
            // Returns at the first dark pixel; false only when the whole band has no ink.
            if (qGray(horizontal ? f.pixel(j, k) : f.pixel(k, j)) < 128) return true;
        }
    }
    return false;
}

// The last extension alone decides, whatever its case: "svg" with no dot, a pdf name and a name
// ending in ".txt" give no format.
TEST(ImagemDiagramas, FormatoPeloNomeDoArquivo) {
    struct Case {
        const char* nome;
        std::optional<FormatoImagem> formato;
    };
    const Case casos[] = {
        {"c.svg", FormatoImagem::Svg}, {"C.SVG", FormatoImagem::Svg}, {"/x/acordes.png", FormatoImagem::Png},
        {"c.Png", FormatoImagem::Png}, {"c.pdf", std::nullopt},       {"svg", std::nullopt},
        {"c.svg.txt", std::nullopt},
    };
    // The name is streamed so a failure shows which case broke.
    for (const auto& c : casos) EXPECT_EQ(formatoPeloNome(QString::fromLatin1(c.nome)), c.formato) << c.nome;
}

// One symbol gives one diagram cut to its size; several give rows of them;
// --scale multiplies the pixels; the SVG has the PNG's size at scale 1.
TEST(ImagemDiagramas, UmDiagramaOuFileirasNoTamanhoPedido) {
    // The four runs write their pictures first; every check below reads them back.
    ASSERT_EQ(executar({"--png", caminho("c.png").toStdString(), "C"}), 0);
    ASSERT_EQ(executar({"--png", caminho("c2.png").toStdString(), "--scale", "2", "C"}), 0);
    ASSERT_EQ(executar({"--svg", caminho("c.svg").toStdString(), "C"}), 0);
    ASSERT_EQ(executar({"--png", caminho("seis.png").toStdString(), "C", "Am", "F", "G7", "Dm7", "E7(9)"}), 0);
    const QImage um(caminho("c.png"));
    const QImage dobro(caminho("c2.png"));
    const QImage seis(caminho("seis.png"));
    ASSERT_FALSE(um.isNull());
    ASSERT_FALSE(seis.isNull());
    EXPECT_GT(um.height(), um.width()) << "one diagram is taller than wide";
    EXPECT_LT(um.width(), 400);
    // Two pixels of slack allow for rounding when the size is scaled.
    EXPECT_NEAR(dobro.width(), 2 * um.width(), 2);
    EXPECT_NEAR(dobro.height(), 2 * um.height(), 2);
    // Six chords: two rows of three.
    EXPECT_GT(seis.width(), 2 * um.width());
    // The 9/10 leaves room for rows packed tighter than two single pictures: with a diagram 300
    // tall, six must be over 540.
    EXPECT_GT(seis.height(), 2 * um.height() * 9 / 10);
    for (const QImage* f : {&um, &seis}) {
        // More than 200 dark pixels, so a blank or nearly blank picture fails.
        EXPECT_GT(tinta(*f), 200);
        for (bool horizontal : {true, false}) {
            // All four edges are checked, and the two streamed flags name the one that came out
            // blank.
            for (bool inicio : {true, false}) EXPECT_TRUE(bordaTemTinta(*f, horizontal, inicio)) << horizontal << inicio;
        }
    }

    QSvgRenderer svg(caminho("c.svg"));
    ASSERT_TRUE(svg.isValid());
    // At scale 1 the view box has the PNG's size, which is why it is rendered onto a canvas of
    // exactly that size.
    EXPECT_EQ(svg.viewBox().size(), um.size());
    QImage desenhada(um.size(), QImage::Format_RGB32);
    // Filled white first, since a new QImage starts with undefined pixels and the ink count reads
    // dark ones.
    desenhada.fill(Qt::white);
    QPainter pintor(&desenhada);
    svg.render(&pintor);
    pintor.end();
    desenhada.save(caminho("c-svg.png"));
    // Half the PNG's ink is enough: the rendered SVG must draw the diagram, not match its pixels.
    EXPECT_GT(tinta(desenhada), tinta(um) / 2);
}

// Each label view gives its own picture, and so does each language: C9 is
// named in each notation's own way above its diagram.
TEST(ImagemDiagramas, RotulosEIdiomasMudamODesenho) {
    std::vector<QImage> figuras;
    for (const char* idioma : {"English", kPortugues}) {
        for (const char* rotulo : {"fingers", "notes", "intervals"}) {
            // The suffix comes from the name's first letter, so only the English name gives "-en".
            const QString arquivo = caminho((std::string("rotulo-") + rotulo + (idioma[0] == 'E' ? "-en" : "-pt") + ".png").c_str());
            ASSERT_EQ(executar({"--png", arquivo.toStdString(), "--labels", rotulo, "--language", idioma, "C9", "Am"}), 0);
            // Pictures 0 to 2 are the English fingers, notes and intervals; 3 to 5 are the same
            // views in the other language.
            figuras.emplace_back(arquivo);
            ASSERT_FALSE(figuras.back().isNull());
        }
    }
    // Each pair of English label views must differ.
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = i + 1; j < 3; ++j) EXPECT_NE(figuras[i], figuras[j]) << i << " " << j;
    }
    // Same label view, other language: the language alone changes the picture.
    EXPECT_NE(figuras[0], figuras[3]);
}

// Under a capo the picture shows the shape with the capo's bar: Bb at capo 3
// is the G shape, which differs from Bb without a capo and from the plain G
// drawn from the nut; a capo off the neck is a usage error.
TEST(ImagemDiagramas, CapoDesenhaAFormaComABarra) {
    const std::string comCapo = caminho("capo3-bb.png").toStdString();
    ASSERT_EQ(executar({"--png", comCapo, "--capo", "3", "Bb"}), 0);
    ASSERT_EQ(executar({"--png", caminho("capo0-bb.png").toStdString(), "--capo", "0", "Bb"}), 0);
    ASSERT_EQ(executar({"--png", caminho("sem-capo-bb.png").toStdString(), "Bb"}), 0);
    ASSERT_EQ(executar({"--png", caminho("sem-capo-g.png").toStdString(), "G"}), 0);
    const QImage capo(QString::fromStdString(comCapo));
    ASSERT_FALSE(capo.isNull());
    // Whole-image equality: capo 0 must give the very pixels of a run without --capo.
    EXPECT_EQ(QImage(caminho("capo0-bb.png")), QImage(caminho("sem-capo-bb.png"))) << "capo 0 changes nothing";
    EXPECT_NE(capo, QImage(caminho("sem-capo-bb.png")));
    // Bb at capo 3 is the G shape, so the extra ink over plain G comes only from the bar and the
    // header.
    EXPECT_GT(tinta(capo), tinta(QImage(caminho("sem-capo-g.png")))) << "the bar and the header add ink";
    const std::string png = caminho("capo-uso.png").toStdString();
    // A capo too high, a negative one and a word are each a usage error.
    for (const char* errado : {"10", "-1", "tres"}) EXPECT_EQ(executar({"--png", png, "--capo", errado, "C"}), 2) << errado;
}

TEST(ImagemDiagramas, UsoErradoEArquivoQueNaoSeGrava) {
    const std::string png = caminho("uso.png").toStdString();
    // Scale 0 and a non-number, a sheet or PDF output beside a PNG, a scale with PDF and an SVG
    // with no symbol are all usage errors.
    EXPECT_EQ(executar({"--png", png, "--scale", "0", "C"}), 2);
    EXPECT_EQ(executar({"--png", png, "--scale", "grande", "C"}), 2);
    EXPECT_EQ(executar({"--png", png, "--sheet", "folha.txt", "C"}), 2);
    EXPECT_EQ(executar({"--png", png, "--pdf", "x.pdf", "C"}), 2);
    EXPECT_EQ(executar({"--pdf", "x.pdf", "--scale", "2", "C"}), 2);
    EXPECT_EQ(executar({"--svg", png}), 2);
    // None of those runs wrote the picture.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(png)));
    // A directory that does not exist fails the writing, not the usage.
    EXPECT_EQ(executar({"--svg", "/nao/existe/c.svg", "C"}), 1);
    EXPECT_EQ(executar({"--png", png, "Hzz"}), 1);
    // The help text lists the new option.
    EXPECT_NE(ajudaImpressaoPdf().find("--svg FILE"), std::string::npos);
}

// The dialog under test reads the fake main window's print list, with the language loaded and the
// first test instrument current.
class SalvarImagemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(idioma.carregado());
        instrumentos.gerenciador().setInstrumento(0);
    }
    // The file-chooser hook is static and its lambda holds this fixture's address, so it is
    // cleared after each test.
    void TearDown() override { TformImpressao::definirEscolhaArquivo(nullptr); }

    // The save dialog answers with this name and filter.
    void responder(const QString& nome, const char* chaveFiltro) {
        const QString filtro = QString::fromStdString(idioma.idiomas().getTexto("fmImpressao", chaveFiltro));
        // Records the title and filters the dialog offered, reports the language's filter text for
        // chaveFiltro as the one selected and returns the given name; an empty name is how the
        // last test cancels.
        TformImpressao::definirEscolhaArquivo([=, this](QWidget*, const QString& titulo, const QString& filtros, QString* escolhido) {
            tituloPedido = titulo;
            filtrosOferecidos = filtros;
            *escolhido = filtro;
            return nome;
        });
    }

    // The order matters: members are built in declaration order, and the instruments use the
    // language's platform.
    IdiomaDeTeste idioma;
    InstrumentosDeTeste instrumentos{idioma.plataforma()};
    JanelaPrincipalFalsa principal;
    TformImpressao dialogo;
    QString tituloPedido;
    QString filtrosOferecidos;
};

TEST_F(SalvarImagemTest, BotaoGravaAListaComOsRotulosEscolhidos) {
    // The positions are added by address, so they stay on the stack until the test ends.
    const PosicaoHarmonicaInstrumentoCordas c("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    const PosicaoHarmonicaInstrumentoCordas d("D", {-1, 5, 7, 7, 7, 5}, {0, 1, 3, 3, 3, 1});
    principal.listaImpressao.addElement(&c);
    principal.listaImpressao.addElement(&d);
    EXPECT_EQ(dialogo.btnSalvarImagem()->Text(), QStringLiteral("Save as picture\u2026"));
    // The button rests released even after being widened.
    EXPECT_FALSE(dialogo.btnSalvarImagem()->Pressed()) << "a widened button rests released";
    dialogo.grab().save(caminho("dialogo-impressao.png"));

    // A name without an extension takes the chosen filter's.
    QFile::remove(caminho("lista.png"));
    responder(caminho("lista"), "filtroPng");
    // The label view comes from the combo box as it stands when the button is clicked.
    dialogo.comboRotulo()->setCurrentIndex(GerenciadorImpressao::kNotas);
    QTest::mouseClick(dialogo.btnSalvarImagem(), Qt::LeftButton);
    EXPECT_EQ(tituloPedido.toStdString(), idioma.idiomas().getTexto("fmImpressao", "tituloSalvarImagem"));
    // SVG is offered even though the PNG filter is the one answered.
    EXPECT_TRUE(filtrosOferecidos.contains(QStringLiteral("*.svg")));
    const QImage notas(caminho("lista.png"));
    ASSERT_FALSE(notas.isNull());
    // Two chords in one row make the picture wider than tall.
    EXPECT_GT(notas.width(), notas.height()) << "two diagrams side by side";

    responder(caminho("lista-dedos.png"), "filtroPng");
    dialogo.comboRotulo()->setCurrentIndex(GerenciadorImpressao::kDedos);
    QTest::mouseClick(dialogo.btnSalvarImagem(), Qt::LeftButton);
    EXPECT_NE(QImage(caminho("lista-dedos.png")), notas);

    // The PNG filter is chosen, yet the ".svg" name gives an SVG.
    responder(caminho("lista.svg"), "filtroPng");
    QTest::mouseClick(dialogo.btnSalvarImagem(), Qt::LeftButton);
    EXPECT_TRUE(QSvgRenderer(caminho("lista.svg")).isValid()) << "the typed extension wins over the filter";
    // Three saves went through without a single message.
    EXPECT_TRUE(idioma.plataforma().mensagens().empty());
}

TEST_F(SalvarImagemTest, ListaVaziaFalhaOuCanceladoAvisamOuNadaFazem) {
    responder(caminho("vazia.png"), "filtroPng");
    QFile::remove(caminho("vazia.png"));
    QTest::mouseClick(dialogo.btnSalvarImagem(), Qt::LeftButton);
    // An empty list writes nothing and shows the empty-list message alone.
    EXPECT_FALSE(QFile::exists(caminho("vazia.png")));
    ASSERT_EQ(idioma.plataforma().mensagens().size(), 1u);
    EXPECT_EQ(idioma.plataforma().mensagens()[0].texto, idioma.idiomas().getTexto("fmImpressao", "listaVaziaImagem"));

    const PosicaoHarmonicaInstrumentoCordas c("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    principal.listaImpressao.addElement(&c);
    // A path in a missing directory gives the save-error text as the second message.
    responder(QStringLiteral("/nao/existe/c.png"), "filtroPng");
    QTest::mouseClick(dialogo.btnSalvarImagem(), Qt::LeftButton);
    ASSERT_EQ(idioma.plataforma().mensagens().size(), 2u);
    EXPECT_EQ(idioma.plataforma().mensagens()[1].texto, idioma.idiomas().getTexto("fmImpressao", "erroSalvarImagem"));

    // An empty name is a cancel: no file, and still two messages.
    responder(QString(), "filtroSvg");
    QTest::mouseClick(dialogo.btnSalvarImagem(), Qt::LeftButton);
    EXPECT_EQ(idioma.plataforma().mensagens().size(), 2u);
}

}  // namespace
