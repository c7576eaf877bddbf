#pragma once
// The language a first run takes from the desktop, as an installer would
// have written it into the configuration.
#include <string>
#include <string_view>

namespace idiomaLocal {

inline constexpr const char* kPortuguesBrasil = "Portugu\xEAs (Brasil)";
inline constexpr const char* kIngles = "English";

// A Portuguese locale ("pt_BR.UTF-8", "pt_PT", "pt") gives "Português
// (Brasil)", the program's only Portuguese; any other, or none, "English".
std::string idiomaDoLocal(std::string_view local);

// The locale the desktop gives the program's messages: the first of the
// environment's LC_ALL, LC_MESSAGES and LANG that is set.
std::string localDoAmbiente();

}  // namespace idiomaLocal
