#pragma once
// Stands in for the widget that paints the fretboard model: keeps the timer
// requests and the repaints, lets a test look at the items at each repaint,
// and plays a playback's pending steps on the platform's (fake) clock.
#include <functional>
#include <optional>
#include <vector>

#include "core/base/Plataforma.h"
#include "ui/modelo/ModeloBraco.h"

class ObservadorBracoFalso : public ObservadorBraco {
public:
    void iniciarTemporizador(int milissegundos) override { temporizadores.push_back(milissegundos); }
    void repintar() override {
        ++repinturas;
        if (aoRepintar) aoRepintar();
    }
    void agendarReproducao(int milissegundos) override { pendente = milissegundos; }
    void reproducaoEncerrada() override {
        pendente.reset();
        ++encerramentos;
    }

    // What the widget's timer does: wait, then the next step, to the end.
    void tocarAteOFim(ModeloBraco& braco) {
        while (const std::optional<int> espera = pendente) {
            pendente.reset();
            Plataforma::atual().esperar(*espera);
            braco.avancarReproducao();
        }
    }

    std::vector<int> temporizadores;
    int repinturas = 0;
    std::function<void()> aoRepintar;
    std::optional<int> pendente;
    int encerramentos = 0;
};
