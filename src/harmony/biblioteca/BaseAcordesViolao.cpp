/*
 * Loads the guitar chord database through a Plataforma. carregarBase empties both lists, checks
 * that the file exists, reads it whole, and hands the bytes to lerRegistros. lerRegistros
 * validates each record in turn and groups records with the same name, case folded, into one
 * chord. A damaged record throws the local RegistroDanificado, which carregarBase catches and
 * logs. Earlier chords therefore stay, and the list is still sorted by name at the end.
 */
#include "harmony/biblioteca/BaseAcordesViolao.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/Excecoes.h"
#include "core/base/Texto1252.h"
#include "core/base/GerenciadorIdiomas.h"
#include "core/base/ProblemasLeitura.h"
#include "instruments/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

constexpr int kCabecalho = 3;  // record number and name length
constexpr int kCauda = 7;      // mask, frets, fingers

// Ends the reading at a damaged record: the chords before it stay, and the
// user is told which record it was and why.
struct RegistroDanificado {
    // Record number counted from 1 in file order, not the number stored in the record.
    int registro;
    // A reason key that carregarBase passes on to problemasLeitura::motivo.
    const char* motivo;
};

// With no reason given, the generic key "motivoRegistro" is used.
[[noreturn]] void rejeitar(int registro, const char* motivo = "motivoRegistro") {
    throw RegistroDanificado{registro, motivo};
}

}  // namespace

BaseAcordesViolao::BaseAcordesViolao() = default;

// Only the address is kept, so the given platform must outlive this object.
BaseAcordesViolao::BaseAcordesViolao(Plataforma& plataforma) : plataformaDada(&plataforma) {}

Plataforma& BaseAcordesViolao::plataforma() const {
    // The fallback is looked up at each call, so loading uses whatever platform is current at that
    // moment.
    return plataformaDada != nullptr ? *plataformaDada : Plataforma::atual();
}

void BaseAcordesViolao::carregarBase(const std::string& caminho) {
    // Emptied first, so every exit below leaves no chords from an earlier load. A missing file
    // therefore throws with both lists empty.
    limpar();
    Plataforma& p = plataforma();
    if (!p.existeArquivo(caminho)) {
        throw FileNotFoundException(texto("exception", "baseAcordesNaoEncontrada") + " '" + caminho + "'", caminho,
                                    "BaseAcordes", "carregarBase(string)");
    }
    std::string conteudo;
    try {
        conteudo = p.lerArquivo(caminho);
    } catch (const DException&) {
        p.mostrarMensagem(texto("baseAcordes", "erroAbrirBaseAcordes"), texto("geral", "nomeAplicacao"),
                          BotoesMensagem::Ok);
        // This path returns before ordenar, leaving the lists empty.
        p.pedirEncerramento();
        return;
    }
    try {
        lerRegistros(conteudo);
    } catch (const RegistroDanificado& r) {
        problemasLeitura::registrar(
            {caminho, problemasLeitura::registro(r.registro), problemasLeitura::motivo(r.motivo)});
    }
    // A file with no chord at all, including an empty file, is reported as a base with nothing in
    // it.
    if (acordes.size() == 0) problemasLeitura::registrar({caminho, "", problemasLeitura::motivo("motivoBaseVazia")});
    // Chords were appended in file order; sorting by name also moves the names, keeping both lists
    // aligned.
    ordenar();
}

void BaseAcordesViolao::lerRegistros(const std::string& conteudo) {
    const auto byte = [&conteudo](size_t i) { return static_cast<unsigned char>(conteudo[i]); };
    // Names folded as the name list compares them, to find a chord's position fast.
    std::unordered_map<std::string, int> posicaoDoNome;
    size_t inicio = 0;
    for (int registro = 1; inicio < conteudo.size(); ++registro) {
        const size_t resta = conteudo.size() - inicio;
        // Fewer than the 3 header bytes left means the last record was cut off.
        if (resta < static_cast<size_t>(kCabecalho)) {
            rejeitar(registro, "motivoCortado");
        }
        const int n = byte(inicio + 2);
        if (n == 0) rejeitar(registro);
        // The length byte allows up to 255, but names longer than 30 are refused.
        if (n > kTamanhoMaximoNome) {
            rejeitar(registro);
        }
        // The whole record needs 10 + n bytes. For example, n = 2 needs 12 bytes from inicio.
        if (resta < static_cast<size_t>(kCabecalho + n + kCauda)) {
            rejeitar(registro, "motivoCortado");
        }
        const std::string nome = conteudo.substr(inicio + kCabecalho, n);
        for (char c : nome) {
            const auto b = static_cast<unsigned char>(c);
            // Control characters (below 0x20, or DEL) in a name reject the record.
            if (b < 0x20 || b == 0x7F) rejeitar(registro);
        }
        // The + 1 skips the unread mask byte. The frets take the 3 bytes after it, and the fingers
        // the 3 bytes after those.
        const size_t casasEm = inicio + kCabecalho + n + 1;
        const size_t dedosEm = casasEm + 3;
        std::vector<int32_t> casas(kCordas), dedos(kCordas);
        for (int s = 0; s < kCordas; ++s) {
            // Strings are read in pairs from each byte. For example, string 3 reads byte 1 of each
            // field: its fret comes from the high nibble, and its finger from bits 3..5.
            const unsigned c = byte(casasEm + s / 2);
            const unsigned d = byte(dedosEm + s / 2);
            casas[s] = static_cast<int32_t>(s % 2 == 0 ? (c & 0x0F) : (c >> 4));
            dedos[s] = static_cast<int32_t>(s % 2 == 0 ? (d & 0x07) : ((d >> 3) & 0x07));
        }
        for (int s = 0; s < kCordas; ++s) {
            const int32_t d = dedos[s];
            if (d == PosicaoHarmonicaInstrumentoCordas::kDedoAbafada) continue;  // its fret field means nothing
            if (d == 5 || d == 7) rejeitar(registro);  // no such finger
            // A fret without a finger, a finger on an open string, a fret off the neck.
            if ((d == 0) != (casas[s] == 0) || casas[s] > kMaiorCasa) rejeitar(registro);
        }
        auto posicao = std::make_unique<PosicaoHarmonicaInstrumentoCordas>(nome, casas, dedos);

        const std::string chave = texto1252::minusculas(nome);
        auto achado = posicaoDoNome.find(chave);
        // The first record with a name creates the chord. Later records with the same folded name
        // add their fingering to it, in file order.
        if (achado == posicaoDoNome.end()) {
            auto acorde = std::make_unique<AcordeComposto>();
            acorde->setNome(nome);
            acorde->getPosicoes().addElement(std::unique_ptr<PosicaoHarmonica>(posicao.release()));
            // The position is acordes.size() taken before the append, which is the index the new
            // chord is about to get.
            posicaoDoNome.emplace(chave, acordes.size());
            acordes.addElement(std::unique_ptr<Acorde>(acorde.release()));
            nomes.adicionar(nome);
        } else {
            getAcordeComposto(achado->second)->getPosicoes().addElement(std::unique_ptr<PosicaoHarmonica>(posicao.release()));
        }
        // Moves to the next record. The loop ends exactly at the end of the file, or by a throw.
        inicio += kCabecalho + n + kCauda;
    }
}
