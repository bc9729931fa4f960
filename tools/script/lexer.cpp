#include "lexer.h"

#include "script_error.h"

namespace velorix::script {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string trimmed(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && isBlank(s[a])) ++a;
  while (b > a && isBlank(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

}  // namespace

Line splitLine(std::string_view line) {
  Line out;
  std::size_t i = 0;
  std::size_t end = line.size();
  while (i < line.size()) {
    const char c = line[i];
    if (isBlank(c)) {
      ++i;
      continue;
    }
    if (c == '#') {
      end = i;
      break;
    }
    Word w;
    if (c == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d != '\\') {
          w.text += d;
          continue;
        }
        if (i >= line.size()) break;
        const char e = line[i++];
        switch (e) {
          case '"': w.text += '"'; break;
          case '\\': w.text += '\\'; break;
          case 'r': w.text += '\r'; break;
          case 'n': w.text += '\n'; break;
          case 't': w.text += '\t'; break;
          default: throw ScriptError(std::string("bad escape '\\") + e + "' in a text");
        }
      }
      if (!closed) throw ScriptError("text without its closing quote");
      if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
        throw ScriptError("a blank must follow the closing quote of \"" + w.text + "\"");
    } else {
      int depth = 0;
      while (i < line.size()) {
        const char d = line[i];
        if (d == '(') ++depth;
        if (d == ')' && depth > 0) --depth;
        if (depth == 0 && (isBlank(d) || d == '#')) break;
        if (d == '"') throw ScriptError("a quote inside the word '" + w.text + "'");
        if (!(depth > 0 && isBlank(d))) w.text += d;
        ++i;
      }
    }
    out.words.push_back(std::move(w));
  }
  out.source = trimmed(line.substr(0, end));
  return out;
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

std::string written(const Word& w) { return w.quoted ? quoted(w.text) : w.text; }

std::string written(const std::vector<Word>& words, std::size_t from, std::size_t to) {
  std::string out;
  if (to > words.size()) to = words.size();
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) out += ' ';
    out += written(words[i]);
  }
  return out;
}

}  // namespace velorix::script
