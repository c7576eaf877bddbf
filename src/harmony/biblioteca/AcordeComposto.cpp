/*
 * Copying keeps the fingerings in step with the chord part: every assignment from an Acorde goes
 * through one operator, which takes the other's fingerings when it is an AcordeComposto and drops
 * them otherwise.
 */
#include "harmony/biblioteca/AcordeComposto.h"

AcordeComposto::AcordeComposto() = default;

AcordeComposto::AcordeComposto(const std::string& nome, const ColecaoPtr<PosicaoHarmonica>& posicoes)
    : Acorde(nome), posicoes(posicoes) {}

AcordeComposto::AcordeComposto(const AcordeComposto& outro) = default;

AcordeComposto::~AcordeComposto() = default;

AcordeComposto* AcordeComposto::clone() const { return new AcordeComposto(*this); }

AcordeComposto& AcordeComposto::operator=(const Acorde& outro) {
    // Without this early return, assigning a chord to itself would run the fingering step against
    // its own list.
    if (this == &outro) return *this;
    Acorde::operator=(outro);
    if (const auto* composto = dynamic_cast<const AcordeComposto*>(&outro)) {
        posicoes = composto->posicoes;
    } else {
        posicoes.clear();
    }
    return *this;
}

AcordeComposto& AcordeComposto::operator=(const AcordeComposto& outro) {
    // Sends the compound case through the Acorde overload, so both assignments share a single
    // path.
    return *this = static_cast<const Acorde&>(outro);
}
