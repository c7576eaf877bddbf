#pragma once
// Stands in for the main window's print list: registers itself while alive and
// records every call, in order, as "limpar" or "<chord>" with "!" for forced
// and "@k" for a capo the caller chose.
#include <string>
#include <vector>

#include "ui/OperacoesListaImpressao.h"

class ListaImpressaoFalsa : public OperacoesListaImpressao {
public:
    ListaImpressaoFalsa() { registrar(this); }
    ~ListaImpressaoFalsa() override {
        if (atual() == this) registrar(nullptr);
    }

    void adicionarCifraImpressao(const std::string& cifra, bool forcar, int capo = kCapoDaJanela) override {
        chamadas.push_back(cifra + (forcar ? "!" : "") + (capo != kCapoDaJanela ? "@" + std::to_string(capo) : ""));
        nomes.push_back(cifra);
    }
    void limparListaImpressao() override {
        chamadas.push_back("limpar");
        nomes.clear();
    }
    std::vector<std::string> nomesListaImpressao() const override { return nomes; }

    std::vector<std::string> nomes;  // what the list shows

    std::vector<std::string> chamadas;
};
