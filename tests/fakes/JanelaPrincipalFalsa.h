/*
 * A main window for tests whose FachadaGUI answers come from its three public fields. Construction
 * registers it with the FachadaGUI singleton, and it stays registered until destroyed. Destruction
 * clears the registration only if it still points here, so a window registered later is left in
 * place.
 */
#pragma once
// A main window for tests: answers FachadaGUI from plain fields, registered
// for its own lifetime.
#include <string>

#include "scales/FachadaGUI.h"

class JanelaPrincipalFalsa : public RespostasJanelaPrincipal {
public:
    JanelaPrincipalFalsa() { FachadaGUI::getInstancia()->registrarJanelaPrincipal(this); }
    ~JanelaPrincipalFalsa() override {
        if (FachadaGUI::getInstancia()->getJanelaPrincipal() == this) {
            FachadaGUI::getInstancia()->registrarJanelaPrincipal(nullptr);
        }
    }
    // Copies are deleted so the registered pointer always names the object the test set up.
    JanelaPrincipalFalsa(const JanelaPrincipalFalsa&) = delete;
    JanelaPrincipalFalsa& operator=(const JanelaPrincipalFalsa&) = delete;

    const ListaImpressao& getListaImpressao() const override { return listaImpressao; }
    std::string getTomSelecionado() const override { return tom; }
    bool configuracoesAbertasPeloInstrumento() const override { return pelaInstrumento; }

    ListaImpressao listaImpressao;
    std::string tom;
    bool pelaInstrumento = false;
};
