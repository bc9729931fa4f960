// velorix-script: runs a scenario file against a headless desk.
#include <clocale>
#include <fstream>
#include <iostream>
#include <locale>
#include <string>

#include "runner.h"

int main(int argc, char** argv) {
  // Set before anything is read or printed, so the environment's locale cannot change how numbers
  // look, such as a decimal comma.
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  using velorix::script::Runner;
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << velorix::script::helpText();
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: velorix-script FILE.vsc | -   (velorix-script --help for the language)\n";
    return Runner::kError;
  }
  const std::string name = argv[1];
  Runner runner(std::cout, std::cerr);
  if (name == "-") return runner.run(std::cin, "<stdin>");
  // Binary mode hands the bytes over unchanged; the carriage return of a CRLF line is a blank to
  // splitLine.
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    std::cerr << name << ": cannot open the file\n";
    return Runner::kError;
  }
  return runner.run(file, name);
}
