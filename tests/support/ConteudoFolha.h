#pragma once
// What a conversion of a chord sheet between chords over lyrics and ChordPro
// must keep, shared by the import tests and the sheet fuzz harness:
// - the chords: every chord symbol the sheet offers, in order (texts in chord
//   places that are no chord symbol, labels and bar signs, are not chords;
//   nor are symbols longer than a bracket text may be, since ChordPro cannot
//   tell "[C7(b9,#11,13)/Bbb]" from a remark in brackets);
// - the words: every other character but blanks and square brackets, in
//   order, line breaks ignored; the words that name a key ("Tom:", "Key:")
//   aside, since each language writes its own, and so the colons of a line
//   that names a key wherever they stand ("Key :G" is written back "Key: G").
// Spacing is not kept: a chord over lyrics moves to its syllable's column.
#include <string>
#include <vector>

#include "core/base/Texto1252.h"
#include "import/FolhaCifra.h"
#include "import/LinhaCifra.h"

namespace conteudoFolha {

inline std::vector<std::string> acordes(const std::string& folha, FormatoFolha formato) {
    std::vector<std::string> r;
    for (const auto& a : folhaCifra::acordes(folha, formato)) {
        if (a.size() <= tokensCifra::kMaxCaracteresColchete && linhaCifra::ehCifra(a)) r.push_back(a);
    }
    return r;
}

inline bool palavraDoTom(const std::string& minuscula) {
    return minuscula == "tom:" || minuscula == "key:" || minuscula == "tone:" || minuscula == "tom" ||
           minuscula == "key" || minuscula == "tone";
}

inline std::string palavras(const std::string& folha) {
    std::string r;
    for (const auto& linha : folhaCifra::dividir(folha)) {
        std::string texto = linha.texto;
        // A line naming a key may read as a key line in one form and not in
        // the other once a bracket chord has moved off it ("Key [C] (: G"),
        // so its colons never count.
        bool linhaDoTom = linhaCifra::tomIndicado(texto).has_value();
        for (const auto& t : tokensCifra::tokens(texto)) {
            if (palavraDoTom(texto1252::minusculas(tokensCifra::texto(texto, t)))) linhaDoTom = true;
        }
        for (const auto& t : folhaCifra::trechosAcordes(texto, FormatoFolha::Texto)) {
            if (linhaCifra::ehCifra(std::string(tokensCifra::texto(texto, t)))) {
                texto.replace(t.inicio, t.tamanho, t.tamanho, ' ');
            }
        }
        for (const auto& t : tokensCifra::tokens(texto)) {
            const std::string p = texto1252::minusculas(tokensCifra::texto(texto, t));
            if (palavraDoTom(p)) continue;
            for (const char c : p) {
                if (c != '[' && c != ']' && c != ' ' && c != '\t' && c != '\r' && !(linhaDoTom && c == ':')) r += c;
            }
        }
    }
    return r;
}

}  // namespace conteudoFolha
