#pragma once
// Words of a script line: blanks separate words, "..." is a text with the
// escapes \" \\ \r \n \t, # starts a comment outside quotes. Blanks inside
// an index list stay in the word (Chase_Levels(0, 1, 0)).
#include <string>
#include <string_view>
#include <vector>

namespace velorix::script {

struct Word {
  std::string text;  // without quotes, escapes resolved
  bool quoted = false;
};

struct Line {
  std::vector<Word> words;
  std::string source;  // the line without its comment and outer blanks
};

// Splits one line; throws ScriptError on an unterminated text or a bad escape.
Line splitLine(std::string_view line);

// A text in double quotes with the escapes above.
std::string quoted(std::string_view text);
// A word as it would be written in a script (quoted when it was).
std::string written(const Word& w);
// Words joined by single blanks, as written.
std::string written(const std::vector<Word>& words, std::size_t from = 0, std::size_t to = std::string::npos);

}  // namespace velorix::script
