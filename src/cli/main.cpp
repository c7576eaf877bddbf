#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"

int main(int argc, char** argv) {
    // Batch mode reads and writes a line per symbol: C stdio's locking per character is not wanted.
    std::ios::sync_with_stdio(false);
    return cli::executar(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
