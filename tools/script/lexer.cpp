/*
 * Splits script lines into words and writes words and messages back in printable form. splitLine
 * resolves escapes while it reads, and quoted puts them back, so a quoted text read again gives
 * the same bytes. quoted and visible both go through appendVisible, which handles control
 * characters; messageText shortens first and then calls visible. Nothing is kept between calls.
 */
#include "lexer.h"

#include "script_error.h"

namespace velorix::script {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of a control character at `i`: 1 for C0 and DEL, 2 for a C1
// character in UTF-8 (U+0080..U+009F), 0 for none.
std::size_t controlAt(std::string_view s, std::size_t i) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative and pass the test
  // below 0x20.
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x20 || c == 0x7F) return 1;
  if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
      static_cast<unsigned char>(s[i + 1]) <= 0x9F)
    return 2;
  return 0;
}

// Control characters written as escapes a text accepts: \r \n \t, any
// other as \xHH (a C1 character as the two bytes of its UTF-8 form), so
// nothing the runner prints moves a terminal's cursor or sets its colours.
void appendVisible(std::string& out, std::string_view s, std::size_t& i, bool keepTabs = false) {
  // Moves i past what it wrote, at least one byte each call, so callers loop without an increment
  // of their own.
  const std::size_t n = controlAt(s, i);
  if (n == 0 || (keepTabs && s[i] == '\t')) {
    out += s[i++];
    return;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Both bytes of a C1 character are escaped in one call. Left for the next call, the second byte
  // alone would not count as a control and would go out raw.
  for (const std::size_t end = i + n; i < end; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
  }
}

// Where a cut may fall: not inside a UTF-8 character.
std::size_t charStart(std::string_view s, std::size_t i) {
  while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

std::size_t charCount(std::string_view s) {
  std::size_t n = 0;
  // Counts the bytes that are not UTF-8 continuation bytes, which makes one per character.
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The start and the end of `s`, with how much was left out between them.
std::string cut(std::string_view s, std::size_t head, std::size_t tail) {
  // head and tail are bytes and must together be less than the size, or the subtraction wraps. A
  // word of 100 ASCII letters cut with 48 and 16 keeps 0..47 and 84..99 and reports 36 characters
  // cut.
  const std::size_t a = charStart(s, head), b = charStart(s, s.size() - tail);
  return std::string(s.substr(0, a)) + "...(" + std::to_string(charCount(s.substr(a, b - a))) +
         " characters cut)..." + std::string(s.substr(b));
}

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
      // A # inside a text or an index list is consumed by the loops below and never gets here, so
      // end marks a real comment.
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
        // A backslash as the last character leaves closed false, so the line is reported as
        // lacking its closing quote.
        if (i >= line.size()) break;
        const char e = line[i++];
        switch (e) {
          case '"': w.text += '"'; break;
          case '\\': w.text += '\\'; break;
          case 'r': w.text += '\r'; break;
          case 'n': w.text += '\n'; break;
          case 't': w.text += '\t'; break;
          case 'x': {
            const int hi = i < line.size() ? hexDigit(line[i]) : -1;
            const int lo = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
            if (hi < 0 || lo < 0) throw ScriptError("bad escape '\\x' in a text: two hexadecimal digits must follow");
            w.text += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
          }
          default: throw ScriptError(std::string("bad escape '\\") + e + "' in a text");
        }
      }
      if (!closed) throw ScriptError("text without its closing quote");
      // Refuses "a"b, which would otherwise split silently into two words.
      if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
        throw ScriptError("a blank must follow the closing quote of \"" + w.text + "\"");
    } else {
      // Blanks inside parentheses are dropped, so F(0, 1) gives the word F(0,1). While a
      // parenthesis stays open neither a blank nor # ends the word, so an unclosed one takes the
      // rest of the line.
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
    // An empty text "" still counts as a word, with quoted set.
    out.words.push_back(std::move(w));
  }
  out.source = trimmed(line.substr(0, end));
  return out;
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    // Only the backslash is added here; appendVisible then writes the character itself.
    if (text[i] == '"' || text[i] == '\\') out += '\\';
    appendVisible(out, text, i);
  }
  out += '"';
  return out;
}

std::string visible(std::string_view text, bool keepTabs) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) appendVisible(out, text, i, keepTabs);
  return out;
}

// Limits are measured in bytes, before escaping. Cutting first means no escape is split, but the
// result can grow: a control byte written as \xHH takes four characters.
std::string messageText(std::string_view message) {
  constexpr std::size_t kLongWord = 80, kLongMessage = 2000;
  std::string shortened;
  for (std::size_t i = 0; i < message.size();) {
    std::size_t end = i;
    while (end < message.size() && message[end] != ' ') ++end;
    const std::string_view word = message.substr(i, end - i);
    shortened += word.size() > kLongWord ? cut(word, 48, 16) : std::string(word);
    if (end < message.size()) shortened += ' ';
    i = end + 1;
  }
  if (shortened.size() > kLongMessage) shortened = cut(shortened, 1200, 300);
  return visible(shortened);
}

std::string written(const Word& w) { return w.quoted ? quoted(w.text) : visible(w.text); }

std::string written(const std::vector<Word>& words, std::size_t from, std::size_t to) {
  std::string out;
  // Clamping lets the default npos mean up to the last word; a from at or past the end gives an
  // empty string.
  if (to > words.size()) to = words.size();
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) out += ' ';
    out += written(words[i]);
  }
  return out;
}

}  // namespace velorix::script
