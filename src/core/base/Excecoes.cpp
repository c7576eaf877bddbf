/*
 * Builds the core's exceptions: each keeps a message and a list of trace entries, and the forms
 * that take a class and a method name record that place as the first entry. Subclasses only add
 * their own data (an index, an argument, an item or path, an error number, a detail) on top of the
 * base. toString joins message and trace for display, and the XML error shows its message alone.
 */
#include "core/base/Excecoes.h"

#include <utility>

DException::DException(std::string message) : message(std::move(message)) {}

// Starts the trace with the raising place; later addTrace calls append after it.
DException::DException(std::string message, const std::string& className, const std::string& methodName)
    : message(std::move(message)) {
    addTrace(className, methodName);
}

// Each entry is preceded by "\n\r": message "Erro" with trace {"A::f", "B::g"} gives
// "Erro\n\rA::f\n\rB::g", and an empty trace gives the message unchanged.
std::string DException::toString() const {
    std::string text = message;
    for (const auto& entry : trace) {
        text += "\n\r";
        text += entry;
    }
    return text;
}

void DException::addTrace(const std::string& className, const std::string& methodName) {
    // Entries are stored as "className::methodName" in the order of the calls; duplicates are
    // kept.
    trace.push_back(className + "::" + methodName);
}

FatalException::FatalException(std::string message, const std::string& className, const std::string& methodName)
    : DException(std::move(message), className, methodName) {}

OutOfBoundsException::OutOfBoundsException(std::string message, int32_t index, const std::string& className,
                                           const std::string& methodName)
    : DException(std::move(message), className, methodName), index(index) {}

IllegalArgumentException::IllegalArgumentException(std::string message, std::string argument,
                                                   const std::string& className, const std::string& methodName)
    : DException(std::move(message), className, methodName), argument(std::move(argument)) {}

NotFoundException::NotFoundException(std::string message, std::string item, const std::string& className,
                                     const std::string& methodName)
    : DException(std::move(message), className, methodName), item(std::move(item)) {}

// The path becomes NotFoundException's item, so a handler of the base class still sees which file
// was missing.
FileNotFoundException::FileNotFoundException(std::string message, std::string path, const std::string& className,
                                             const std::string& methodName)
    : NotFoundException(std::move(message), std::move(path), className, methodName) {}

DataFormatException::DataFormatException(std::string message) : DException(std::move(message)) {}

ErroGravacao::ErroGravacao(std::string message, std::string path, int codigo, const std::string& className,
                           const std::string& methodName)
    : DException(std::move(message), className, methodName), path(std::move(path)), codigo(codigo) {}

XMLParseException::XMLParseException(std::string message, std::string detail, const std::string& className,
                                     const std::string& methodName)
    : DException(std::move(message), className, methodName), detail(std::move(detail)) {}

// Drops the trace entries that the base toString would add.
std::string XMLParseException::toString() const { return message; }

RaizNaoEncontradaException::RaizNaoEncontradaException(std::string message) : DException(std::move(message)) {}
