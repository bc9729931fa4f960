/*
 * Edits UTF-8 text by character, for the program and for the operator. Operator calls pass the
 * gate and take the focus; typed keys then go through dispatchKeyPress to typeOne, one at a time.
 * Changes of the text end in setText, which resets the selection and calls onChange, so callers
 * place the caret afterwards and measure the text anew.
 */
#include "toolkit/text_box.h"

#include <algorithm>

#include "toolkit/window.h"

namespace velorix::toolkit {
namespace {

// Texts are UTF-8; lengths and selections count characters.
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

int charCount(const std::string& s) {
  int n = 0;
  for (unsigned char b : s)
    if (!isContinuation(b)) ++n;
  return n;
}

// Gives the byte where character number chars starts, or the size if the text is shorter. In "aéb"
// character 2 starts at byte 3, because é takes two bytes.
std::size_t byteOffset(const std::string& s, int chars) {
  std::size_t i = 0;
  for (int n = 0; i < s.size(); ++i) {
    if (!isContinuation(static_cast<unsigned char>(s[i]))) {
      if (n == chars) return i;
      ++n;
    }
  }
  return s.size();
}

std::string encode(int cp) {
  std::string out;
  auto c = static_cast<unsigned>(cp);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // For example 8364 (€) becomes E2 82 AC: the top four bits, then two groups of six.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Splits UTF-8 into code points (a stray byte stands for itself).
std::vector<int> codePoints(const std::string& s) {
  std::vector<int> out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 110 means two bytes, 1110 three, 11110
    // four.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text is taken byte by byte, which also keeps the loop
    // below inside the string.
    if (i + len > s.size()) len = 1;
    // The mask drops the length bits. For C3 A9, C3 & 1F is 3, and 3 * 64 + 41 gives 233 (é).
    int cp = len == 1 ? b : b & (0x3F >> (len - 1));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

}  // namespace

TextBox::TextBox(Window& w, std::string name, int index)
    : Control(w, ControlKind::TextBox, std::move(name), index) {
  setFocusable(true);
  setBackColour(colours::kWindowBackground);
  setForeColour(colours::kWindowText);
}

void TextBox::setText(std::string text) {
  // Equal text leaves the selection alone and raises nothing, so a Change handler that writes the
  // same text back does not recurse.
  if (text == this->text()) return;
  Control::setText(std::move(text));
  // A program change puts the caret at the start with nothing selected.
  selStart_ = 0;
  selLength_ = 0;
  if (onChange) onChange();
}

void TextBox::setLocked(bool l) {
  if (l == locked_) return;
  locked_ = l;
  notify(Property::Locked);
}

void TextBox::setSelStart(int s) {
  selStart_ = std::clamp(s, 0, charCount(text()));
  // Moving the start drops the selection, so set the start before the length.
  selLength_ = 0;
  notify(Property::Selection);
}

void TextBox::setSelLength(int n) {
  // Cut at the end of the text: in "hello" with start 3, a length of 10 becomes 2.
  selLength_ = std::clamp(n, 0, charCount(text()) - selStart_);
  notify(Property::Selection);
}

void TextBox::selectAll() {
  selStart_ = 0;
  selLength_ = charCount(text());
  notify(Property::Selection);
}

void TextBox::typeOne(int key) {
  // Checked for each key, so a handler that locks the box midway through userType stops the
  // remaining characters.
  if (key == 0 || locked_) return;
  std::string t = text();
  if (key == kKeyBackspace) {
    if (selLength_ > 0) {
      t.erase(byteOffset(t, selStart_), byteOffset(t, selStart_ + selLength_) - byteOffset(t, selStart_));
    } else if (!t.empty()) {
      // With nothing selected, the last character goes with all its bytes, wherever the caret is.
      std::size_t end = byteOffset(t, charCount(t) - 1);
      t.erase(end);
    }
    setText(t);
    selStart_ = charCount(text());
    return;
  }
  // Other control characters are ignored; Enter counts only in a multi-line box.
  if (key < 32 && !(multiLine && key == kKeyEnter)) return;
  // A selection is replaced by what is typed; otherwise it goes at the end.
  const int keep = charCount(t) - selLength_;
  // Selected characters do not count, as they are about to go: with a limit of 5, "hello" takes a
  // key if two characters are selected and refuses it if none are.
  if (maxLength_ > 0 && keep >= maxLength_) return;
  std::string ch = key == kKeyEnter ? std::string("\r\n") : encode(key);
  if (selLength_ > 0) {
    const std::size_t a = byteOffset(t, selStart_), b = byteOffset(t, selStart_ + selLength_);
    t.replace(a, b - a, ch);
    const int caret = selStart_ + 1;
    // Needed here because setText returns early when the typed character equals the selected one.
    selLength_ = 0;
    setText(t);
    // The Change handler may have rewritten the text.
    selStart_ = std::min(caret, charCount(text()));
  } else {
    t += ch;
    setText(t);
    selStart_ = charCount(text());
  }
}

Gate TextBox::userType(const std::string& chars) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (window().focus() != this) window().setFocus(this);
  for (int cp : codePoints(chars)) typeOne(dispatchKeyPress(cp));
  return Gate::Open;
}

Gate TextBox::userReplace(const std::string& text) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  // A locked box reports Open but takes neither the text nor the focus.
  if (locked_) return Gate::Open;
  if (window().focus() != this) window().setFocus(this);
  std::string t = text;
  // Cuts at a character boundary, so no UTF-8 sequence is split.
  if (maxLength_ > 0 && charCount(t) > maxLength_) t.erase(byteOffset(t, maxLength_));
  setText(t);
  selStart_ = charCount(this->text());
  selLength_ = 0;
  return Gate::Open;
}

Gate TextBox::userKey(int keyAscii) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (window().focus() != this) window().setFocus(this);
  // The dialog button comes first: a key it takes is neither dispatched as a key press here nor
  // typed.
  if (!multiLine && window().pressDialogButton(keyAscii, this)) return Gate::Open;
  typeOne(dispatchKeyPress(keyAscii));
  return Gate::Open;
}

Gate TextBox::userClick() { return Control::userClick(); }

}  // namespace velorix::toolkit
