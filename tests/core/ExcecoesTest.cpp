/*
 * Checks the exception hierarchy. Each exception keeps a message, a trace of class and method
 * pairs, and any field of its own. toString joins the message and each "Classe::metodo" entry with
 * a line feed followed by a carriage return. XMLParseException overrides toString to show only the
 * message, even when called through a DException reference. Every type can be caught by its base
 * classes and by std::exception.
 */
#include <gtest/gtest.h>

#include "core/base/Excecoes.h"

namespace {

TEST(Excecoes, ToStringJuntaMensagemETrechosComLfCr) {
    // The class and method given to the constructor become the first trace entry. After addTrace
    // there are two entries, and what() still returns only the bare message.
    DException e("falhou", "Classe", "metodo(int)");
    e.addTrace("Chamador", "chamar()");
    EXPECT_EQ(e.toString(), "falhou\n\rClasse::metodo(int)\n\rChamador::chamar()");
    EXPECT_STREQ(e.what(), "falhou");
    ASSERT_EQ(e.getTrace().size(), 2u);
}

TEST(Excecoes, SemArgumentosTudoVazio) {
    // Default construction leaves the message, the trace and the derived item empty, so toString
    // has nothing to join.
    const DException e;
    EXPECT_STREQ(e.what(), "");
    EXPECT_EQ(e.toString(), "");
    EXPECT_TRUE(e.getTrace().empty());
    const NotFoundException n;
    EXPECT_EQ(n.toString(), "");
    EXPECT_EQ(n.item, "");
}

TEST(Excecoes, SoMensagemNaoTemTrecho) {
    // With no class or method given, no trace entry is made, so no separator appears.
    EXPECT_EQ(DException("x").toString(), "x");
    EXPECT_EQ(DataFormatException("C7(9").toString(), "C7(9");
}

TEST(Excecoes, XmlParseMostraSoAMensagem) {
    XMLParseException e("Erro (casas)", "casas", "XMLInstrumentoParser", "getInstrumento");
    e.addTrace("Outra", "outro()");
    EXPECT_EQ(e.toString(), "Erro (casas)");
    EXPECT_EQ(e.detail, "casas");
    // Through the base the override still drops the trace.
    const DException& base = e;
    // toString is virtual, so the call through the base reference still reaches the override,
    // while the trace keeps both entries.
    EXPECT_EQ(base.toString(), "Erro (casas)");
    EXPECT_EQ(base.getTrace().size(), 2u);
}

// The message is the language's own sentence as the reader built it: nothing
// in another language is put before it.
TEST(Excecoes, RaizNaoEncontradaGuardaAMensagemComoVeio) {
    const RaizNaoEncontradaException e("Could not find the root of the chord: H");
    EXPECT_EQ(e.getMessage(), "Could not find the root of the chord: H");
    EXPECT_TRUE(e.getTrace().empty());
    EXPECT_EQ(e.toString(), e.getMessage());
}

TEST(Excecoes, CamposProprios) {
    // The index is signed, and -3 is stored exactly as given.
    const OutOfBoundsException fora("Indice", -3, "C", "m()");
    EXPECT_EQ(fora.index, -3);
    EXPECT_EQ(fora.toString(), "Indice\n\rC::m()");
    const IllegalArgumentException arg("nulo", "NULL", "C", "m()");
    EXPECT_EQ(arg.argument, "NULL");
    const FileNotFoundException arquivo("sem arquivo '/x'", "/x", "C", "m()");
    EXPECT_EQ(arquivo.item, "/x");
    const FatalException fatal("fim", "SaidaMIDI", "SaidaMIDI()");
    EXPECT_EQ(fatal.toString(), "fim\n\rSaidaMIDI::SaidaMIDI()");
}

TEST(Excecoes, CapturadasPelaClasseMaisEspecifica) {
    try {
        // The handler for the nearer base class catches it; the catch-all only reports a failure
        // if that relation breaks.
        throw FileNotFoundException("m", "/p", "C", "m()");
    } catch (const NotFoundException& e) {
        EXPECT_EQ(e.item, "/p");
    } catch (...) {
        ADD_FAILURE() << "not caught as NotFoundException";
    }
    try {
        throw XMLParseException("m", "d", "C", "m()");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "m");
    }
}

}  // namespace
