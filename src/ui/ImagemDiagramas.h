#pragma once
// Chord diagrams as a picture for a worksheet or a web page: the print
// layout's diagram rows (one diagram, or rows of them) drawn as on paper,
// without the page's header and margins, cut to the drawing and written as
// SVG (Qt's SVG generator) or PNG.
#include <QString>

#include "scales/FachadaGUI.h"

class InstrumentoCordas;

enum class FormatoImagem { Svg, Png };

// The format a file name asks for by its extension (".svg", ".png", any
// letter case); nothing for any other name.
std::optional<FormatoImagem> formatoPeloNome(const QString& arquivo);

// Scale 1 draws a diagram about 210 by 320 pixels (PNG) or units (SVG), half
// its size on a 300 dpi page. The file is replaced whole or not at all; a
// file that cannot be written is a DException.
void salvarImagemDiagramas(const QString& arquivo, FormatoImagem formato, double escala, int rotulo,
                           const InstrumentoCordas& instrumento, const ListaImpressao& lista);
