// The language a first run takes from the desktop's locale: any Portuguese
// locale gives the Brazilian files (the only Portuguese ones), anything else English.
#include <gtest/gtest.h>

#include "core/base/IdiomaDoLocal.h"

namespace {

TEST(IdiomaDoLocal, PortuguesSoParaLocalPortugues) {
    struct Caso {
        const char* local;
        const char* idioma;
    };
    const char* const pt = idiomaLocal::kPortuguesBrasil;
    const Caso casos[] = {
        {"pt_BR.UTF-8", pt},        {"pt_BR", pt},           {"pt_PT.UTF-8@euro", pt}, {"pt", pt},
        {"PT_br", pt},              {"pt-BR", pt},           {"en_US.UTF-8", "English"}, {"es_ES.UTF-8", "English"},
        {"C", "English"},           {"C.UTF-8", "English"},  {"POSIX", "English"},     {"", "English"},
        {"pa_IN", "English"},       {"ptx", "English"},      {"fr_CA", "English"},
    };
    for (const Caso& c : casos) EXPECT_EQ(idiomaLocal::idiomaDoLocal(c.local), c.idioma) << c.local;
}

}  // namespace
