/*
 * Scans an XML document held in memory, one part per Scan(). The dispatcher looks at the bytes at
 * posicao and hands off to one reader per kind of part, which fills partType, partName,
 * partContent and partAttributes and moves posicao past the part. Text, CDATA and attribute values
 * pass through decodificar, which resolves references, and through converter, which turns UTF-8
 * into Windows-1252 only when encoding is exactly "UTF-8". Only an XML declaration sets the
 * encoding, and StartScan clears it, so a document without one keeps its bytes unchanged.
 */
#include "core/base/TXMLParser.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "core/base/Texto1252.h"

namespace {

constexpr char kInrepresentavel = '\xBF';  // what a character Windows-1252 lacks becomes
// A reference longer than this is not one: the "&" is kept as text. The bound
// also keeps a document full of lone "&" linear to scan.
constexpr size_t kMaiorReferencia = 32;

bool branco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

char maiuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Unicode code point -> Windows-1252 byte, built once from the one table the
// core keeps.
const std::unordered_map<uint32_t, char>& tabelaCp1252() {
    // Inverts texto1252::paraUtf8 over all 256 bytes by decoding each one-to-three-byte UTF-8
    // result into a code point; results of other lengths are left out, and where two bytes give
    // the same code point emplace keeps the lower byte.
    static const std::unordered_map<uint32_t, char> tabela = [] {
        std::unordered_map<uint32_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const std::string u = texto1252::paraUtf8(std::string(1, static_cast<char>(b)));
            uint32_t cp = 0;
            const auto* s = reinterpret_cast<const unsigned char*>(u.data());
            if (u.size() == 1) cp = s[0];
            else if (u.size() == 2) cp = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
            else if (u.size() == 3) cp = ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
            else continue;
            t.emplace(cp, static_cast<char>(b));
        }
        return t;
    }();
    return tabela;
}

char paraCp1252(uint32_t cp) {
    const auto& t = tabelaCp1252();
    const auto it = t.find(cp);
    return it == t.end() ? kInrepresentavel : it->second;
}

// Zero is refused too, so it can serve as the "no reference" answer of resolverReferencia;
// surrogates and values past 0x10FFFF are not characters.
bool pontoValido(uint32_t cp) { return cp != 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// The character a reference body (between "&" and ";") stands for, as a code
// point; 0 when it is not a reference this scanner knows.
uint32_t resolverReferencia(std::string_view nome) {
    if (nome == "amp") return '&';
    if (nome == "lt") return '<';
    if (nome == "gt") return '>';
    if (nome == "quot") return '"';
    if (nome == "apos") return '\'';
    // Only a lowercase "x" marks hexadecimal: "#x41" and "#65" both give 65, while "#X41" is read
    // as decimal digits and fails at "X".
    if (nome.size() < 2 || nome[0] != '#') return 0;
    const bool hexa = nome[1] == 'x';
    const std::string_view digitos = nome.substr(hexa ? 2 : 1);
    if (digitos.empty()) return 0;
    uint32_t valor = 0;
    for (const char c : digitos) {
        uint32_t d = 0;
        if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
        else if (hexa && c >= 'a' && c <= 'f') d = static_cast<uint32_t>(c - 'a' + 10);
        else if (hexa && c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
        else return 0;
        valor = valor * (hexa ? 16 : 10) + d;
        if (valor > 0x10FFFF) return 0;  // also keeps the arithmetic from overflowing
    }
    return pontoValido(valor) ? valor : 0;
}

// Collapses each run of whitespace to one space and drops it at both ends: a run only marks a
// space as pending, written before the next non-blank byte, so "  a \n b  " becomes "a b".
std::string normalizar(const std::string& texto) {
    std::string saida;
    saida.reserve(texto.size());
    bool pendente = false;
    for (const char c : texto) {
        if (branco(c)) {
            pendente = !saida.empty();
            continue;
        }
        if (pendente) saida += ' ';
        pendente = false;
        saida += c;
    }
    return saida;
}

}  // namespace

TXMLParser::TXMLParser() = default;

bool TXMLParser::LoadFromFile(const std::string& nome, int /*modoCompartilhamento*/) {
    // Emptied first, so a file that cannot be opened or read leaves an empty buffer and a reset
    // scan.
    buffer.clear();
    StartScan();
    std::FILE* arquivo = std::fopen(nome.c_str(), "rb");
    if (arquivo == nullptr) return false;
    std::string conteudo;
    char bloco[65536];
    size_t lidos = 0;
    while ((lidos = std::fread(bloco, 1, sizeof bloco, arquivo)) > 0) conteudo.append(bloco, lidos);
    // ferror tells a read error from the normal end of file, since fread returns 0 for both.
    const bool falhou = std::ferror(arquivo) != 0;
    std::fclose(arquivo);
    if (falhou) return false;  // a directory, or a read error half-way
    LoadFromBuffer(conteudo);
    return true;
}

void TXMLParser::LoadFromBuffer(std::string_view documento) {
    // find gives npos when there is no zero byte, and substr(0, npos) keeps the whole document.
    const size_t zero = documento.find('\0');
    buffer.assign(documento.substr(0, zero));
    // StartScan also clears encoding, so a new document's bytes are not converted because of the
    // previous document's declaration.
    StartScan();
}

void TXMLParser::Clear() {
    buffer.clear();
    // Only Clear restores normalizeWhitespace; loading or restarting a scan keeps the caller's
    // choice.
    normalizeWhitespace = true;
    StartScan();
}

void TXMLParser::StartScan() {
    posicao = 0;
    inicioParte = 0;
    partType = ptNone;
    partName.clear();
    partContent.clear();
    partAttributes.clear();
    encoding.clear();
}

bool TXMLParser::restaTexto(std::string_view prefixo) const {
    return buffer.size() - posicao >= prefixo.size() && buffer.compare(posicao, prefixo.size(), prefixo) == 0;
}

size_t TXMLParser::procurar(std::string_view marca, size_t desde) const {
    return desde >= buffer.size() ? std::string::npos : buffer.find(marca, desde);
}

bool TXMLParser::Scan() {
    while (posicao < buffer.size()) {
        // Set on every pass, so a whitespace-only text that is skipped does not widen the start of
        // the part delivered next.
        inicioParte = posicao;
        if (buffer[posicao] != '<') {
            if (lerTexto()) return true;
            continue;  // whitespace only: on to the next part
        }
        partAttributes.clear();
        // A declaration needs whitespace after "<?xml", so "<?xml-stylesheet ...?>" is handled as
        // a processing instruction. Each reader moves posicao forward by at least one byte, which
        // keeps every Scan() advancing.
        if (restaTexto("<?xml") && buffer.size() > posicao + 5 && branco(buffer[posicao + 5])) {
            lerDeclaracao();
        } else if (restaTexto("<?")) {
            lerInstrucao();
        } else if (restaTexto("<!--")) {
            lerComentario();
        } else if (restaTexto("<!DOCTYPE")) {
            lerDoctype();
        } else if (restaTexto("<![CDATA[")) {
            lerCData();
        } else {
            lerTag();
        }
        return true;
    }
    return false;
}

void TXMLParser::lerDeclaracao() {
    const size_t inicio = posicao + 5;
    const size_t fim = procurar("?>", inicio);
    const size_t limite = fim == std::string::npos ? buffer.size() : fim;
    size_t p = inicio;
    encoding.clear();  // attribute values are taken as they stand while reading the declaration
    lerAtributos(p, limite);
    std::string nomeado;
    for (const auto& [nome, valor] : partAttributes) {
        if (nome == "encoding") nomeado = valor;
    }
    encoding.clear();
    // Upper-cased so that a declared "utf-8" still selects conversion; a declaration without
    // encoding means UTF-8.
    for (const char c : nomeado) encoding += maiuscula(c);
    if (encoding.empty()) encoding = "UTF-8";
    partType = ptXmlProlog;
    partName = "xml";
    // The raw text between "<?xml" and "?>", leading whitespace included; references are resolved
    // only in partAttributes.
    partContent = buffer.substr(inicio, limite - inicio);
    // Without "?>" the declaration and the scan both end at the end of the document.
    posicao = fim == std::string::npos ? buffer.size() : fim + 2;
}

void TXMLParser::lerInstrucao() {
    const size_t inicio = posicao + 2;
    const size_t fim = procurar("?>", inicio);
    const size_t limite = fim == std::string::npos ? buffer.size() : fim;
    size_t p = inicio;
    while (p < limite && !branco(buffer[p])) ++p;
    partType = ptPI;
    // The target name runs up to the first whitespace; the rest, with the separating whitespace
    // skipped, is the raw content, neither decoded nor converted.
    partName = buffer.substr(inicio, p - inicio);
    while (p < limite && branco(buffer[p])) ++p;
    partContent = buffer.substr(p, limite - p);
    posicao = fim == std::string::npos ? buffer.size() : fim + 2;
}

void TXMLParser::lerComentario() {
    const size_t inicio = posicao + 4;
    const size_t fim = procurar("-->", inicio);
    const size_t limite = fim == std::string::npos ? buffer.size() : fim;
    partType = ptComment;
    // Comment content is kept raw: no references resolved and no encoding conversion.
    partContent = buffer.substr(inicio, limite - inicio);
    posicao = fim == std::string::npos ? buffer.size() : fim + 3;
}

void TXMLParser::lerDoctype() {
    // Skipped as one part: the internal subset's brackets, quoted literals and
    // comments may all hold a ">" that does not end the declaration.
    const size_t inicio = posicao + 9;
    size_t p = inicio;
    while (p < buffer.size() && branco(buffer[p])) ++p;
    const size_t inicioNome = p;
    while (p < buffer.size() && !branco(buffer[p]) && buffer[p] != '[' && buffer[p] != '>') ++p;
    partName = buffer.substr(inicioNome, p - inicioNome);
    // Brackets of the internal subset are counted so that a ">" inside it does not end the
    // declaration; a stray "]" never takes the depth below zero.
    int profundidade = 0;
    while (p < buffer.size()) {
        const char c = buffer[p];
        if (c == '"' || c == '\'') {
            const size_t fecha = buffer.find(c, p + 1);
            p = fecha == std::string::npos ? buffer.size() : fecha + 1;
        } else if (c == '<' && buffer.compare(p, 4, "<!--") == 0) {
            const size_t fecha = procurar("-->", p + 4);
            p = fecha == std::string::npos ? buffer.size() : fecha + 3;
        } else if (c == '[') {
            ++profundidade;
            ++p;
        } else if (c == ']') {
            if (profundidade > 0) --profundidade;
            ++p;
        } else if (c == '>' && profundidade == 0) {
            break;
        } else {
            ++p;
        }
    }
    partType = ptDtdc;
    partContent = buffer.substr(inicio, std::min(p, buffer.size()) - inicio);
    posicao = p < buffer.size() ? p + 1 : buffer.size();
}

void TXMLParser::lerCData() {
    const size_t inicio = posicao + 9;
    const size_t fim = procurar("]]>", inicio);
    const size_t limite = fim == std::string::npos ? buffer.size() : fim;
    partType = ptCData;
    // CDATA text is converted but not decoded, so "&amp;" inside it stays as written, and it is
    // not whitespace-normalized.
    partContent = converter(std::string_view(buffer).substr(inicio, limite - inicio));
    posicao = fim == std::string::npos ? buffer.size() : fim + 3;
}

void TXMLParser::lerTag() {
    size_t p = posicao + 1;
    bool fechamento = false;
    if (p < buffer.size() && buffer[p] == '/') {
        fechamento = true;
        ++p;
    }
    const size_t inicioNome = p;
    while (p < buffer.size() && !branco(buffer[p]) && buffer[p] != '/' && buffer[p] != '>') ++p;
    partName = buffer.substr(inicioNome, p - inicioNome);
    partContent.clear();
    // Attributes are read for end tags too; lerAtributos stops with p on the closing ">" or at the
    // end of the buffer.
    lerAtributos(p, buffer.size());
    bool vazia = false;
    if (p < buffer.size()) {  // at the closing ">"
        // Example "<br x=1/>": the unquoted value runs to the ">" and reads "1/", and the byte
        // before ">" is "/", so the tag is empty and the trim below leaves "1".
        vazia = p > inicioNome && buffer[p - 1] == '/';
        posicao = p + 1;
    } else {
        posicao = buffer.size();
    }
    if (fechamento) {
        partType = ptEndTag;
    } else if (vazia) {
        partType = ptEmptyTag;
        // An unquoted last value runs up to the ">": the "/" is not part of it.
        if (!partAttributes.empty() && !partAttributes.back().second.empty() &&
            partAttributes.back().second.back() == '/') {
            partAttributes.back().second.pop_back();
        }
    } else {
        partType = ptStartTag;
    }
}

void TXMLParser::lerAtributos(size_t& p, size_t fim) {
    // Cleared first, so a part without attributes never shows the previous part's list.
    partAttributes.clear();
    while (p < fim) {
        const char c = buffer[p];
        if (c == '>') return;
        if (branco(c) || c == '/') {
            ++p;
            continue;
        }
        const size_t inicioNome = p;
        while (p < fim && !branco(buffer[p]) && buffer[p] != '=' && buffer[p] != '>' && buffer[p] != '/') ++p;
        if (p == inicioNome) {  // a stray "=" or the like: step over it
            ++p;
            continue;
        }
        std::string nome = buffer.substr(inicioNome, p - inicioNome);
        size_t q = p;
        while (q < fim && branco(buffer[q])) ++q;
        std::string valor;
        // A name without "=" gets an empty value, as in "<option selected>".
        if (q < fim && buffer[q] == '=') {
            ++q;
            while (q < fim && branco(buffer[q])) ++q;
            if (q < fim && (buffer[q] == '"' || buffer[q] == '\'')) {
                const char aspas = buffer[q];
                // The closing quote is searched for in the whole buffer, so a ">" inside a quoted
                // value does not end the tag.
                size_t fecha = buffer.find(aspas, q + 1);
                if (fecha == std::string::npos || fecha >= fim) {
                    // Unterminated literal: let it end with the tag, not swallow the document.
                    fecha = buffer.find('>', q + 1);
                    if (fecha == std::string::npos || fecha > fim) fecha = fim;
                    valor = decodificar(std::string_view(buffer).substr(q + 1, fecha - q - 1));
                    q = fecha;
                } else {
                    valor = decodificar(std::string_view(buffer).substr(q + 1, fecha - q - 1));
                    q = fecha + 1;
                }
            } else {
                const size_t inicioValor = q;
                while (q < fim && !branco(buffer[q]) && buffer[q] != '>') ++q;
                valor = decodificar(std::string_view(buffer).substr(inicioValor, q - inicioValor));
            }
            p = q;
        }
        partAttributes.emplace_back(std::move(nome), std::move(valor));
    }
}

bool TXMLParser::lerTexto() {
    size_t fim = buffer.find('<', posicao);
    if (fim == std::string::npos) fim = buffer.size();
    std::string texto = decodificar(std::string_view(buffer).substr(posicao, fim - posicao));
    posicao = fim;
    // Normalizing after decoding means a reference to a whitespace character is collapsed too:
    // "a&#10;b" decodes to a, newline, b and comes out as "a b".
    if (normalizeWhitespace) texto = normalizar(texto);
    if (texto.empty()) return false;
    partType = ptContent;
    partContent = std::move(texto);
    return true;
}

std::string TXMLParser::decodificar(std::string_view bruto) const {
    std::string saida;
    saida.reserve(bruto.size());
    size_t trecho = 0;  // start of the plain run not yet copied
    size_t i = 0;
    while (i < bruto.size()) {
        if (bruto[i] != '&') {
            ++i;
            continue;
        }
        // The ";" must fall within the next kMaiorReferencia bytes. Example "a&amp;b": the search
        // from index 2 finds ";" at offset 3, the body "amp" gives "&", then i moves 5 bytes to 6
        // and "b" follows as the final run.
        const size_t pontoVirgula = bruto.substr(i + 1, kMaiorReferencia).find(';');
        const uint32_t cp =
            pontoVirgula == std::string_view::npos ? 0 : resolverReferencia(bruto.substr(i + 1, pontoVirgula));
        if (cp == 0) {  // not a reference: the "&" stays as text
            ++i;
            continue;
        }
        // Plain runs are converted in pieces around each reference, so the byte a reference
        // yields, already Windows-1252, is never run through the UTF-8 conversion again.
        saida += converter(bruto.substr(trecho, i - trecho));
        saida += paraCp1252(cp);
        i += pontoVirgula + 2;
        trecho = i;
    }
    saida += converter(bruto.substr(trecho));
    return saida;
}

std::string TXMLParser::converter(std::string_view bruto) const {
    // Any encoding other than exactly "UTF-8", including the empty one of a document without a
    // declaration, passes its bytes through unchanged.
    if (encoding != "UTF-8") return std::string(bruto);
    std::string saida;
    saida.reserve(bruto.size());
    const auto* s = reinterpret_cast<const unsigned char*>(bruto.data());
    const size_t n = bruto.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            saida += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t tamanho = 0;
        uint32_t cp = 0;
        uint32_t minimo = 0;
        // Leads 0xC0, 0xC1 and 0xF5 upward leave tamanho at 0, so they, and any continuation byte
        // met on its own, are invalid.
        if (c >= 0xC2 && c <= 0xDF) {
            tamanho = 2;
            cp = c & 0x1Fu;
            minimo = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            tamanho = 3;
            cp = c & 0x0Fu;
            minimo = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            tamanho = 4;
            cp = c & 0x07u;
            minimo = 0x10000;
        }
        // n - i >= tamanho rejects a sequence cut off by the end of the run before any
        // continuation byte is read.
        bool valido = tamanho != 0 && n - i >= tamanho;
        for (size_t k = 1; valido && k < tamanho; ++k) {
            if ((s[i + k] & 0xC0u) != 0x80u) valido = false;
            else cp = (cp << 6) | (s[i + k] & 0x3Fu);
        }
        // minimo rejects overlong forms, and pontoValido rejects surrogates and values past
        // 0x10FFFF. Example: bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9, which is then looked up
        // in the table.
        if (valido && (cp < minimo || !pontoValido(cp))) valido = false;
        if (!valido) {  // a broken sequence: one unknown character per bad byte
            saida += kInrepresentavel;
            ++i;
            continue;
        }
        saida += paraCp1252(cp);
        i += tamanho;
    }
    return saida;
}
