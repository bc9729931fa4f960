#pragma once
// A line the runner cannot run: unknown word, bad number, index out of
// bounds. The runner reports it with the file and line and exits 2.
#include <stdexcept>
#include <string>

namespace velorix::script {

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace velorix::script
