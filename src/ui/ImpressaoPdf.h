#pragma once
// The window program's command-line mode that prints chord diagrams (and a
// chord sheet) to a PDF file without opening a window:
//   brelvio --pdf FILE [--labels fingers|notes|intervals]
//           [--content both|diagrams|text] [--sheet FILE] [--language NAME]
//           [--instrument INDEX] [--data DIR] SYMBOL...
// The pages are laid out exactly as the print dialog lays them out.
// The same mode draws the diagrams as a picture instead:
//   brelvio --svg FILE | --png FILE [--scale N] [--labels ...] [--language NAME]
//           [--instrument INDEX] [--data DIR] SYMBOL...
#include <string>

// Whether the arguments ask for this mode (a --pdf, --svg or --png among them).
bool pedeImpressaoPdf(int argc, char** argv);
// Runs it: 0 when the file was written, 1 for an error of the dictionary or
// the printer, 2 for a usage error; messages go to the standard error.
int executarImpressaoPdf(int argc, char** argv);
// The lines the program's --help gives this mode.
std::string ajudaImpressaoPdf();
