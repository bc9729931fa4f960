#pragma once
// Words of a script line: blanks separate words, "..." is a text with the
// escapes \" \\ \r \n \t and \xHH (any byte), # starts a comment outside
// quotes. Blanks inside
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

// A text in double quotes with the escapes above; control characters are
// always escaped (\x1B; a C1 character as its two bytes, \xC2\x9B).
std::string quoted(std::string_view text);
// The text with its control characters escaped as in a quoted text (tabs
// kept as they are if asked: they only move the cursor to the next column).
std::string visible(std::string_view text, bool keepTabs = false);
// A message as the runner prints it: control characters escaped, each word
// longer than 80 characters cut to its start and end, with the number of
// characters left out between them, and a message still longer than 2000
// cut the same way, so a line of any size gives a short message.
std::string messageText(std::string_view message);
// A word as it would be written in a script (quoted when it was), its
// control characters escaped.
std::string written(const Word& w);
// Words joined by single blanks, as written.
std::string written(const std::vector<Word>& words, std::size_t from = 0, std::size_t to = std::string::npos);

}  // namespace velorix::script
