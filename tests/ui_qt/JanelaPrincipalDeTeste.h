/*
 * Gives each test a fresh configuration: SetUp installs a GerenciadorConfiguracao over brelvio.ini
 * in the test's own temporary folder and clears ConfiguracoesMantidas, while the main window and
 * its TformAviso are built only when janela() or controle() first asks for them. TearDown works in
 * reverse: it clears the TformPrincipal hooks a test may have set, destroys the notice and then
 * the window, and only after that removes both instances.
 */
#pragma once
// The main window over a fresh headless core (AmbienteBraco) and a
// configuration file of its own, created on first use, with its notice dialog.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/GerenciadorConfiguracao.h"
#include "ui/AmbienteBraco.h"
#include "ui/ConfiguracoesMantidas.h"
#include "ui/TformAviso.h"
#include "ui/TformPrincipal.h"

class JanelaPrincipalDeTeste : public ::testing::Test {
protected:
    void SetUp() override {
        GerenciadorConfiguracao::substituirInstancia(std::make_unique<GerenciadorConfiguracao>(
            caminhoConfiguracao(), ambiente.idioma.plataforma()));
        ConfiguracoesMantidas::substituirInstancia(nullptr);
        GerenciadorConfiguracao& c = *GerenciadorConfiguracao::getInstancia();
        // These three settings are set to 0 in every test before any window exists to read them.
        c.setExibicaoEscalas(0);
        c.setPosicaoBraco(0);
        c.setDriver(0);
    }
    void TearDown() override {
        TformPrincipal::definirAberturaConfiguracoes(nullptr);
        TformPrincipal::definirAssistenteDriver(nullptr);
        TformPrincipal::definirAberturaImpressao(nullptr);
        TformPrincipal::definirAberturaImportacao(nullptr);
        aviso.reset();
        principal.reset();
        ConfiguracoesMantidas::substituirInstancia(nullptr);
        GerenciadorConfiguracao::substituirInstancia(nullptr);
    }

    std::string caminhoConfiguracao() const { return pasta.path().toStdString() + "/brelvio.ini"; }

    TformPrincipal& janela() {
        if (!principal) {
            principal = std::make_unique<TformPrincipal>();
            aviso = std::make_unique<TformAviso>(principal.get());
        }
        return *principal;
    }
    template <typename T>
    T* controle(const char* nome) {
        T* w = janela().findChild<T*>(QString::fromLatin1(nome));
        // EXPECT rather than ASSERT, so a missing control is reported by its name and nullptr goes
        // back to the caller.
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    AmbienteBraco ambiente;
    QTemporaryDir pasta;
    std::unique_ptr<TformPrincipal> principal;
    std::unique_ptr<TformAviso> aviso;
};
