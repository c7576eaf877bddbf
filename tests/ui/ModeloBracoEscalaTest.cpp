// Scale mode on the neck, saving and restoring across a change of mode, and
// playback through the recording MIDI output on the fake clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "AmbienteBraco.h"
#include "core/base/Excecoes.h"
#include "harmony/Rotulos.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

using Posicao = PosicaoHarmonicaInstrumentoCordas;
// Fret value of a muted string in the position vectors below.
constexpr int X = -1;

// Any event that is not a reset is printed as its three message bytes in two-digit hex, after its
// time on the fake clock.
std::string texto(const GravadorMIDI::Evento& e) {
    if (e.tipo == GravadorMIDI::Evento::Tipo::Reinicio) return std::to_string(e.tempo) + ":reset";
    char b[16];
    std::snprintf(b, sizeof b, "%02X %02X %02X", e.mensagem.status, e.mensagem.dado1, e.mensagem.dado2);
    return std::to_string(e.tempo) + ":" + b;
}

// Member order matters: ambiente installs the singletons and observador exists before braco is
// built with a pointer to it, and in reverse braco is destroyed before the singletons are torn
// down.
class ModeloBracoEscalaTest : public ::testing::Test {
protected:
    // The key is stored in the fake window before the facade selects the scale.
    void escolher(const std::string& escala, const std::string& tom) {
        ambiente.janela.tom = tom;
        ambiente.fachada.selecionarEscala(escala);
    }
    std::vector<std::string> eventos() const {
        std::vector<std::string> l;
        for (const auto& e : ambiente.gravador->eventos()) l.push_back(texto(e));
        return l;
    }
    // Counts only visible items of one type; hidden items left in place do not count.
    int visiveis(TipoItemBraco tipo) const {
        int n = 0;
        for (const ItemBraco& i : braco.itens()) n += i.tipo == tipo && i.visivel ? 1 : 0;
        return n;
    }

    AmbienteBraco ambiente;
    ObservadorBracoFalso observador;
    ModeloBraco braco{&observador, false, 0};
};

TEST_F(ModeloBracoEscalaTest, SemEscalaNadaAcontece) {
    braco.mostrarEscala();
    EXPECT_FALSE(braco.exibindoEscala());
    EXPECT_EQ(visiveis(TipoItemBraco::BolinhaEscala), 0);
}

TEST_F(ModeloBracoEscalaTest, BolinhasNasCasasDaPosicao) {
    escolher("Minor pentatonic", "A");
    // Two orientations, so the check covers more than one mapping of frets and strings to screen
    // positions.
    for (const int orientacao : {0, 2}) {
        SCOPED_TRACE(orientacao);
        braco.setOrientacao(orientacao);
        braco.mostrarEscala();
        ASSERT_TRUE(braco.exibindoEscala());
        const EscalaExibicao e = ambiente.fachada.getEscalaExibicaoAtual();
        EXPECT_EQ(*braco.getEscalaExibida(), e);
        ASSERT_GT(e.numeroNotas(), 0);
        ASSERT_LE(e.numeroNotas(), ModeloBraco::kNotasEscala);
        const auto afinacao = ambiente.fachada.getInstrumentoAtual()->getAfinacao();
        for (int i = 0; i < e.numeroNotas(); ++i) {
            const int casa = e.getCasas()[i];
            const int corda = e.getCordas()[i];
            const int x = braco.getXCasas()[casa];
            const int y = braco.getYCordas()[corda];
            const ItemBraco& bolinha = braco.item(TipoItemBraco::BolinhaEscala, i);
            EXPECT_TRUE(bolinha.visivel) << "note " << i;
            EXPECT_EQ(bolinha.imagem, "imgBolinhaAzul");  // the scale's root is not marked
            // A 24 by 23 box around the fret and string crossing: for x 100 and y 50 it is {88,
            // 39, 24, 23}.
            EXPECT_EQ(bolinha.retangulo, (Retangulo{x - 12, y - 11, 24, 23})) << "note " << i;
            const ItemBraco& dedo = braco.item(TipoItemBraco::RotuloDedoEscala, i);
            EXPECT_TRUE(dedo.visivel);
            EXPECT_EQ(dedo.texto, std::to_string(e.getDedos()[i]));
            EXPECT_EQ(dedo.retangulo, bolinha.retangulo);
            // The note label carries its sharp name even though the default view keeps it hidden,
            // as the zero count after the loop shows.
            EXPECT_EQ(braco.item(TipoItemBraco::RotuloNotaEscala, i).texto, nomeNotaSustenido(afinacao[corda] + casa));
        }
        EXPECT_EQ(visiveis(TipoItemBraco::BolinhaEscala), e.numeroNotas());
        EXPECT_EQ(visiveis(TipoItemBraco::RotuloNotaEscala), 0);
        EXPECT_EQ(visiveis(TipoItemBraco::Bolinha), 0);
    }
}

// The main window answers this with its own message; the neck keeps what it showed.
TEST_F(ModeloBracoEscalaTest, EscalaImpossivelDeixaOBracoComoEstava) {
    escolher("Major", "C");
    braco.mostrarEscala();
    const EscalaExibicao antes = *braco.getEscalaExibida();
    escolher("Too wide", "C");
    // The rejected scale must leave both the stored scale and the visible dots of the previous one
    // untouched.
    EXPECT_THROW(braco.mostrarEscala(), NotFoundException);
    EXPECT_EQ(*braco.getEscalaExibida(), antes);
    EXPECT_EQ(visiveis(TipoItemBraco::BolinhaEscala), antes.numeroNotas());
}

TEST_F(ModeloBracoEscalaTest, NovaOrientacaoMoveAsBolinhasDaEscala) {
    escolher("Minor pentatonic", "A");
    braco.mostrarEscala();
    const ItemBraco antes = braco.item(TipoItemBraco::BolinhaEscala, 0);
    braco.setOrientacao(3);
    const ItemBraco& depois = braco.item(TipoItemBraco::BolinhaEscala, 0);
    EXPECT_TRUE(depois.visivel);
    // The dot's centre is mirrored about 792: a centre at 100 moves to 692.
    EXPECT_EQ(depois.retangulo.esquerda + 12, 792 - (antes.retangulo.esquerda + 12));
    EXPECT_EQ(depois.retangulo.topo, antes.retangulo.topo);  // strings 0 at the top in both
    EXPECT_EQ(braco.item(TipoItemBraco::RotuloDedoEscala, 0).retangulo, depois.retangulo);
}

// Eb minor pentatonic: Eb Gb Ab Bb Db, written with sharps in scale mode.
TEST_F(ModeloBracoEscalaTest, NomesDasNotasDaEscalaSempreComSustenido) {
    // The key is given by the window's own name for it.
    escolher("Minor pentatonic", "D# or Eb");
    braco.setModoVisualizacao(1);
    braco.mostrarEscala();
    const EscalaExibicao e = *braco.getEscalaExibida();
    for (int i = 0; i < e.numeroNotas(); ++i) {
        const ItemBraco& nota = braco.item(TipoItemBraco::RotuloNotaEscala, i);
        EXPECT_TRUE(nota.visivel);
        EXPECT_EQ(nota.texto.find('b'), std::string::npos) << nota.texto;
        EXPECT_FALSE(braco.item(TipoItemBraco::RotuloDedoEscala, i).visivel);
    }
    // View mode 2 shows the dots alone.
    braco.setModoVisualizacao(2);
    // Called directly so the labels are redrawn for the new view mode.
    braco.desenharRotulosEscala();
    EXPECT_EQ(visiveis(TipoItemBraco::BolinhaEscala), e.numeroNotas());
    EXPECT_EQ(visiveis(TipoItemBraco::RotuloNotaEscala) + visiveis(TipoItemBraco::RotuloDedoEscala), 0);
}

TEST_F(ModeloBracoEscalaTest, TrocaDeModoGuardaERestaura) {
    // Chord mode: the chord survives the trip without its sounding strings.
    ASSERT_TRUE(ambiente.fachada.setAcorde("G"));
    braco.mostrarPosicaoAtual();
    ASSERT_TRUE(braco.temNotaSoando());
    braco.limpar();
    // limpar runs first, so the position saved here has every string muted while still keeping its
    // name.
    braco.prepararTroca();
    EXPECT_FALSE(braco.temNotaSoando());
    ASSERT_NE(braco.getPosicaoGuardada(), nullptr);
    EXPECT_EQ(braco.getPosicaoGuardada()->getNome(), "G");
    EXPECT_EQ(braco.getPosicaoGuardada()->getCasas(), std::vector<int32_t>(6, X));

    // Scale mode, then back.
    braco.limparBraco();
    escolher("Major", "C");
    braco.mostrarEscala();
    // The scale name is saved as soon as the scale is shown, not only at prepararTroca.
    EXPECT_EQ(braco.getNomeEscalaGuardada(), "Major");
    braco.limpar();
    braco.prepararTroca();
    // Deselected here, so restaurarEscala has to select it again.
    ambiente.fachada.desselecionarEscala();
    braco.restaurarPosicao();
    EXPECT_EQ(braco.getPosicao()->getNome(), "G");
    EXPECT_FALSE(braco.temNotaSoando());
    EXPECT_EQ(visiveis(TipoItemBraco::Bolinha), 0);

    // The scale comes back selected, with the position that was shown.
    const EscalaExibicao mostrada = *braco.getEscalaExibida();
    braco.restaurarEscala();
    ASSERT_NE(ambiente.fachada.getEscala(), nullptr);
    EXPECT_EQ(ambiente.fachada.getEscala()->getNome(), "Major");
    EXPECT_EQ(*braco.getEscalaExibida(), mostrada);
}

TEST_F(ModeloBracoEscalaTest, SemTomSelecionadoAEscalaNaoEGuardada) {
    escolher("Major", "C");
    braco.mostrarEscala();
    // With the key cleared, the selection below has no key, and prepararTroca keeps the scale
    // saved earlier instead of it.
    ambiente.janela.tom.clear();
    escolher("Minor pentatonic", "");
    braco.prepararTroca();
    EXPECT_EQ(braco.getNomeEscalaGuardada(), "Major");
}

TEST_F(ModeloBracoEscalaTest, AcordeTocadoCordaACorda) {
    const Posicao miMaior({0, 2, 2, 1, 0, 0}, {0, 2, 3, 1, 0, 0});
    braco.mostrarPosicao(&miMaior, 4, false);
    braco.tocarAcorde();
    // Drives the steps, advancing the fake clock by each wait: one note-on every 160 ms, and the
    // reset 160 ms after the sixth string, at 960.
    observador.tocarAteOFim(braco);
    EXPECT_EQ(eventos(), (std::vector<std::string>{"0:91 28 7F", "160:91 2F 7F", "320:91 34 7F", "480:91 38 7F",
                                                   "640:91 3B 7F", "800:91 40 7F", "960:reset"}));

    // Muted strings are skipped; the empty neck only silences.
    ambiente.gravador->limpar();
    const Posicao doMaior({X, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    braco.mostrarPosicao(&doMaior, 0, false);
    braco.tocarAcorde();
    observador.tocarAteOFim(braco);
    // The fake clock kept running past 960; the muted low string is skipped, so five notes from
    // 960 to 1600 and the reset 160 later at 1760.
    EXPECT_EQ(eventos(), (std::vector<std::string>{"960:91 30 7F", "1120:91 34 7F", "1280:91 37 7F",
                                                   "1440:91 3C 7F", "1600:91 40 7F", "1760:reset"}));
    ambiente.gravador->limpar();
    braco.limparBraco();
    braco.tocarAcorde();
    observador.tocarAteOFim(braco);
    // With nothing on the neck, only a reset is sent, at the current time with no wait before it.
    EXPECT_EQ(eventos(), (std::vector<std::string>{"1760:reset"}));
}

TEST_F(ModeloBracoEscalaTest, EscalaTocadaComAsMarcasVisiveisEnquantoSoa) {
    escolher("Minor pentatonic", "A");
    braco.mostrarEscala();
    const EscalaExibicao e = *braco.getEscalaExibida();
    const auto afinacao = ambiente.fachada.getInstrumentoAtual()->getAfinacao();
    const std::string pima = "PIMA";

    // At every repaint: what the hand marks and the labels of each note show.
    struct Quadro {
        int64_t tempo;
        size_t eventos;
        std::vector<std::string> maoDireita;  // text of each visible right-hand label
        int marcadores;
        int rotulosBrancos;
    };
    std::vector<Quadro> quadros;
    // Called on each repaint, so each frame records the clock, the number of events sent so far
    // and the marking state.
    observador.aoRepintar = [&] {
        Quadro q{ambiente.idioma.plataforma().agoraMilissegundos(), ambiente.gravador->eventos().size(), {}, 0, 0};
        for (const ItemBraco& i : braco.itens()) {
            if (i.tipo == TipoItemBraco::RotuloMaoDireita && i.visivel) {
                q.maoDireita.push_back(i.texto + (i.cor == CorTexto::Branco ? " white" : " black"));
            }
            if (i.tipo == TipoItemBraco::MarcadorMaoDireita && i.visivel) ++q.marcadores;
            if ((i.tipo == TipoItemBraco::RotuloDedoEscala || i.tipo == TipoItemBraco::RotuloNotaEscala) &&
                i.cor == CorTexto::Branco) {
                ++q.rotulosBrancos;
            }
        }
        quadros.push_back(q);
    };
    braco.tocarEscala();
    observador.tocarAteOFim(braco);

    const int n = e.numeroNotas();
    // Two repaints per note: one when it is marked and one when it is unmarked.
    ASSERT_EQ(quadros.size(), static_cast<size_t>(2 * n));
    std::vector<std::string> esperados;
    for (int i = 0; i < n; ++i) {
        const int nota = afinacao[e.getCordas()[i]] + e.getCasas()[i];
        char on[16], off[16];
        std::snprintf(on, sizeof on, "91 %02X 7F", nota);
        std::snprintf(off, sizeof off, "91 %02X 00", nota);
        // Each scale note lasts 1000 ms: note 2 goes on at 2000 and off, as a note-on with
        // velocity 0, at 3000.
        esperados.push_back(std::to_string(1000 * i) + ":" + on);
        esperados.push_back(std::to_string(1000 * (i + 1)) + ":" + off);

        const Quadro& marca = quadros[2 * i];
        EXPECT_EQ(marca.tempo, 1000 * i);
        EXPECT_EQ(marca.eventos, static_cast<size_t>(2 * i)) << "marked before its note on";
        // The label's letter is taken from "PIMA" by the note's right-hand finger: a value of 1
        // gives "I".
        EXPECT_EQ(marca.maoDireita, (std::vector<std::string>{pima.substr(e.getDedosMaoDireita()[i], 1) + " white"}));
        EXPECT_EQ(marca.marcadores, 1);
        // Counts white finger and note labels whether visible or not; the two are the finger and
        // note labels of the marked note.
        EXPECT_EQ(marca.rotulosBrancos, 2);

        const Quadro& fim = quadros[2 * i + 1];
        EXPECT_EQ(fim.eventos, static_cast<size_t>(2 * i + 2)) << "unmarked after its note off";
        EXPECT_TRUE(fim.maoDireita.empty());
        EXPECT_EQ(fim.marcadores, 0);
        EXPECT_EQ(fim.rotulosBrancos, 0);
    }
    EXPECT_EQ(eventos(), esperados);
    // After the scale ends, each of the six right-hand labels reads "1" again.
    for (int s = 0; s < 6; ++s) EXPECT_EQ(braco.item(TipoItemBraco::RotuloMaoDireita, s).texto, "1");
}

TEST_F(ModeloBracoEscalaTest, SemEscalaSelecionadaNadaToca) {
    braco.tocarEscala();
    EXPECT_TRUE(eventos().empty());
    // Nothing is played and no repaint is asked for.
    EXPECT_EQ(observador.repinturas, 0);
}

// Anything that changes what the neck shows stops a strum in the middle: the
// notes already on are silenced at once and nothing more is sent later.
TEST_F(ModeloBracoEscalaTest, MudarONecoParaOAcordeQueSoa) {
    const Posicao miMaior({0, 2, 2, 1, 0, 0}, {0, 2, 3, 1, 0, 0});
    const Posicao doMaior({X, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
    struct Caso {
        const char* acao;
        std::function<void(ModeloBraco&)> fazer;
    };
    // Each action must cut the strum after its second string.
    const Caso casos[] = {
        {"stop", [](ModeloBraco& b) { b.pararReproducao(); }},
        {"another fingering", [&](ModeloBraco& b) { b.mostrarPosicao(&doMaior, 0, false); }},
        {"change of mode", [](ModeloBraco& b) { b.prepararTroca(); }},
        {"new orientation", [](ModeloBraco& b) { b.setOrientacao(2); }},
        {"cleared neck", [](ModeloBraco& b) { b.limparBraco(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        braco.mostrarPosicao(&miMaior, 4, false);
        ambiente.gravador->limpar();
        // The fake clock is not reset between cases, so expected times are built from the time
        // each strum starts.
        const int64_t inicio = ambiente.idioma.plataforma().agoraMilissegundos();
        const std::string t0 = std::to_string(inicio), t1 = std::to_string(inicio + 160);
        braco.tocarAcorde();
        ASSERT_TRUE(braco.tocando());
        // The first step has sounded the low string and asks the timer to wait 160 ms.
        ASSERT_EQ(observador.pendente, 160);
        ambiente.idioma.plataforma().esperar(160);
        // The second string sounds at the start time plus 160.
        braco.avancarReproducao();
        c.fazer(braco);
        EXPECT_FALSE(braco.tocando());
        EXPECT_FALSE(observador.pendente.has_value()) << "no step left for the timer";
        braco.avancarReproducao();  // a timer that fired all the same does nothing
        // The reset shares the second note's time, showing the notes were silenced at once rather
        // than at a later step.
        EXPECT_EQ(eventos(), (std::vector<std::string>{t0 + ":91 28 7F", t1 + ":91 2F 7F", t1 + ":reset"}));
    }
}

TEST_F(ModeloBracoEscalaTest, PararAEscalaApagaAsMarcasDaNotaQueSoa) {
    escolher("Minor pentatonic", "A");
    braco.mostrarEscala();
    braco.tocarEscala();
    // After 1000 ms and one step, the first note is off and the second is on.
    ambiente.idioma.plataforma().esperar(1000);
    braco.avancarReproducao();  // the second note is on and marked
    ASSERT_EQ(visiveis(TipoItemBraco::MarcadorMaoDireita), 1);
    const size_t antes = eventos().size();

    braco.pararReproducao();
    // Stopping sends a single reset and no separate note-off for the sounding note.
    EXPECT_EQ(eventos().size(), antes + 1);
    EXPECT_EQ(eventos().back(), "1000:reset");
    EXPECT_EQ(visiveis(TipoItemBraco::MarcadorMaoDireita), 0);
    EXPECT_EQ(visiveis(TipoItemBraco::RotuloMaoDireita), 0);
    for (const ItemBraco& i : braco.itens()) {
        if (i.tipo == TipoItemBraco::RotuloDedoEscala || i.tipo == TipoItemBraco::RotuloNotaEscala)
            EXPECT_EQ(i.cor, CorTexto::Preto);
    }
    // The scale stays on the neck, ready to be played again from its first note.
    EXPECT_TRUE(braco.exibindoEscala());
    // One end notification for the whole stopped run.
    EXPECT_EQ(observador.encerramentos, 1);
}

TEST_F(ModeloBracoEscalaTest, TocarDeNovoRecomecaDoInicio) {
    const Posicao miMaior({0, 2, 2, 1, 0, 0}, {0, 2, 3, 1, 0, 0});
    braco.mostrarPosicao(&miMaior, 4, false);
    braco.tocarAcorde();
    // The second call sends a reset and restarts from the first string at once, so all three
    // events share time 0.
    braco.tocarAcorde();
    EXPECT_EQ(eventos(), (std::vector<std::string>{"0:91 28 7F", "0:reset", "0:91 28 7F"}));
    EXPECT_TRUE(braco.tocando());
}

}  // namespace
