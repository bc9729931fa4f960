#pragma once
// The scenario runner: runs a script line by line against a fresh desk,
// writes the transcript, and tells how it went (0 every expect held, 1 an
// expect failed, 2 a line could not run).
#include <iosfwd>
#include <memory>
#include <string>

#include "lexer.h"

namespace velorix::script {

class Session;

class Runner {
 public:
  Runner(std::ostream& out, std::ostream& err);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Runs the script; `fileName` names it in messages.
  int run(std::istream& in, const std::string& fileName);

  static constexpr int kPassed = 0;
  static constexpr int kFailed = 1;
  static constexpr int kError = 2;

 private:
  void emit(const std::string& line);
  void execute(const Line& line);
  void report(const char* gate);

  // Commands (commands.cpp).
  void windowCommand(const std::string& cmd, const std::vector<Word>& w);
  void pointerCommand(const std::string& cmd, const std::vector<Word>& w);
  void valueCommand(const std::string& cmd, const std::vector<Word>& w);
  void inputCommand(const std::string& cmd, const std::vector<Word>& w);
  void dialogCommand(const std::string& cmd, const std::vector<Word>& w);
  void timeCommand(const std::string& cmd, const std::vector<Word>& w);
  void deviceCommand(const std::string& cmd, const std::vector<Word>& w);
  void diskCommand(const std::vector<Word>& w);  // file_commands.cpp
  void netCommand(const std::vector<Word>& w);   // net_commands.cpp
  void expect(const std::vector<Word>& w, bool near);

  std::ostream& out_;
  std::ostream& err_;
  std::string file_;
  int lineNumber_ = 0;
  int expects_ = 0;
  int failures_ = 0;
  std::unique_ptr<Session> session_;
};

// The summary of the language that --help prints.
const char* helpText();

}  // namespace velorix::script
