/*
 * Turns the names in a script line into Targets that can be read or poked. splitPath cuts a dotted
 * name into segments; Resolver::path looks the first one up as a window, then as a desk table,
 * then as the opendmx module, and follows the rest down to a control, part, property or cell.
 * Resolver::valued stands in front of it for menu items and readings, and Resolver::thing uses it
 * where a property is not wanted. A name that leads nowhere ends in a ScriptError. Targets point
 * to live windows and controls, so they must not outlive them.
 */
#include "resolve.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "app/desk.h"
#include "common/text_number.h"
#include "controls/custom_control.h"
#include "base/desk_state.h"
#include "output/dmx_output.h"
#include "output/opendmx.h"
#include "script_error.h"
#include "toolkit/menu.h"

namespace velorix::script {
namespace {

// The names windowValue answers to, in lower case. A property added there has to be added here
// too, or path reports it as an unknown control.
const char* const kWindowProperties[] = {"caption", "loaded", "shown", "height", "width", "left", "top", "focus"};

bool isWindowProperty(const std::string& name) {
  std::string low = name;
  for (char& ch : low) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return std::find(std::begin(kWindowProperties), std::end(kWindowProperties), low) != std::end(kWindowProperties);
}

struct ReadingWord {
  const char* word;
  Reading reading;
  enum { None, Range, OptionalRange } args;
};

// Words are matched exactly, in lower case. args tells Resolver::valued what may follow: Range
// demands a range, OptionalRange gives the count without one and the items with one.
const ReadingWord kReadings[] = {
    {"dmx", Reading::Dmx, ReadingWord::Range},
    {"messages", Reading::Messages, ReadingWord::None},
    {"lastmessage", Reading::LastMessage, ReadingWord::None},
    {"lasttitle", Reading::LastTitle, ReadingWord::None},
    {"lasticon", Reading::LastIcon, ReadingWord::None},
    {"lastbuttons", Reading::LastButtons, ReadingWord::None},
    {"lastdefault", Reading::LastDefault, ReadingWord::None},
    {"lastdialog", Reading::LastDialog, ReadingWord::None},
    {"lastcolourtitle", Reading::LastColourTitle, ReadingWord::None},
    {"ended", Reading::Ended, ReadingWord::None},
    {"frames", Reading::Frames, ReadingWord::None},
    {"portwrites", Reading::PortWrites, ReadingWord::None},
    {"portlog", Reading::PortLog, ReadingWord::Range},
    {"usbframe", Reading::UsbFrame, ReadingWord::Range},
    {"usbcalls", Reading::UsbCalls, ReadingWord::OptionalRange},
    {"okicalls", Reading::OkiCalls, ReadingWord::OptionalRange},
    {"netframes", Reading::NetFrames, ReadingWord::None},
    {"netframe", Reading::NetFrame, ReadingWord::Range},
    {"netuniverse", Reading::NetUniverse, ReadingWord::None},
    {"netconnects", Reading::NetConnects, ReadingWord::None},
    {"netdropped", Reading::NetDropped, ReadingWord::None},
    {"devicelog", Reading::DeviceLog, ReadingWord::OptionalRange},
    {"clipboard", Reading::ClipboardText, ReadingWord::None},
};

const ReadingWord* readingWord(const std::string& word) {
  for (const ReadingWord& r : kReadings)
    if (word == r.word) return &r;
  return nullptr;
}

long long wholeNumber(const std::string& text, const std::string& where) {
  if (text.empty()) throw ScriptError("bad number '' in '" + where + "'");
  std::size_t i = 0;
  if (text[0] == '-' || text[0] == '+') i = 1;
  if (i == text.size()) throw ScriptError("bad number '" + text + "' in '" + where + "'");
  for (std::size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') throw ScriptError("bad number '" + text + "' in '" + where + "'");
  // Nine digits at most, the sign not counted, keep the value below 10 to the 9th, so stoll cannot
  // overflow and the result fits a 32-bit int.
  if (text.size() - i > 9) throw ScriptError("number '" + text + "' out of range in '" + where + "'");
  return std::stoll(text);
}

std::string indexText(const std::vector<long long>& idx) {
  std::string s = "(";
  for (std::size_t i = 0; i < idx.size(); ++i) {
    if (i) s += ',';
    s += plainText(idx[i]);
  }
  return s + ")";
}

std::string boundsText(const toolkit::StateRef& ref) {
  std::string s = "(";
  for (int i = 0; i < ref.rank; ++i) {
    if (i) s += ',';
    s += "0.." + plainText(ref.sizes[static_cast<std::size_t>(i)] - 1);
  }
  return s + ")";
}

// The cell of a table or window state at the segment's indexes.
long cellOffset(const toolkit::StateRef& ref, const Segment& seg, const std::string& what) {
  // A rank of 0 is a single value, which has to be named without an index; a segment without
  // brackets has no indexes and so matches it.
  if (static_cast<int>(seg.indexes.size()) != ref.rank) {
    if (ref.rank == 0) throw ScriptError(what + " '" + seg.name + "' takes no index");
    throw ScriptError(what + " '" + seg.name + "' takes " + plainText(ref.rank) + (ref.rank == 1 ? " index " : " indexes ") +
                      boundsText(ref));
  }
  // Room for three indexes: the loop fills as many as the rank, which the test above has matched,
  // so a ref of higher rank would need a larger array.
  int idx[3] = {0, 0, 0};
  for (std::size_t i = 0; i < seg.indexes.size(); ++i) {
    const long long v = seg.indexes[i];
    // Clamped rather than cast, so that an index beyond int stays out of bounds and does not wrap
    // round to a valid cell, as 4294967296 would to 0.
    idx[i] = v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
  }
  const long off = ref.offset(idx, ref.rank);
  if (off < 0)
    throw ScriptError("index out of bounds: " + seg.name + indexText(seg.indexes) + ", " + what + " '" + seg.name +
                      "' has " + boundsText(ref));
  return off;
}

// The control of that segment in the window, or null when the window has
// no control of that name.
toolkit::Control* findControl(toolkit::Window& w, const Segment& seg) {
  // Starts as an empty range: lo stays above hi until an array element of that name is seen. A
  // control outside an array has a negative index and sets single instead.
  int lo = INT_MAX, hi = INT_MIN;
  bool single = false;
  for (toolkit::Control* c : w.controls()) {
    if (c->name() != seg.name) continue;
    if (c->index() < 0) single = true;
    else lo = std::min(lo, c->index()), hi = std::max(hi, c->index());
  }
  // Null and not an error, because path goes on to try the name as window state and as a window
  // property.
  if (!single && lo > hi) return nullptr;
  const std::string where = w.name() + "." + seg.name;
  if (!seg.indexed) {
    if (single) return w.find(seg.name, -1);
    throw ScriptError("control '" + seg.name + "' of window '" + w.name() + "' is an array: give its index, as " +
                      where + "(" + plainText(lo) + ")");
  }
  if (seg.indexes.size() != 1) throw ScriptError("control '" + where + "' takes one index");
  if (lo > hi) throw ScriptError("control '" + where + "' is not an array: it takes no index");
  const long long i = seg.indexes[0];
  // Array indexes may have gaps: with 0, 1 and 3 present, 2 lies between lo and hi but has no
  // control, and it gets the same error as an index outside.
  toolkit::Control* c = i >= lo && i <= hi ? w.find(seg.name, static_cast<int>(i)) : nullptr;
  if (!c)
    throw ScriptError("index out of bounds: " + where + indexText(seg.indexes) + ", the array has " + plainText(lo) +
                      ".." + plainText(hi));
  return c;
}

// A named part of a custom control, or null.
toolkit::Control* findPart(toolkit::Control& c, const Segment& seg) {
  // Parts have no arrays, so an indexed segment is never one; path then reports it as unknown.
  if (seg.indexed) return nullptr;
  if (auto* custom = dynamic_cast<controls::CustomControl*>(&c))
    if (toolkit::Control* p = custom->part(seg.name)) return p;
  // Parts registered with the window as "<control>.<part>".
  return c.window().find(c.fullName() + "." + seg.name, -1);
}

}  // namespace

// `Main.lstA(2).text` becomes three segments, the middle one with the index 2. Names are not
// looked up here, just the form is checked.
std::vector<Segment> splitPath(const std::string& word) {
  std::vector<Segment> out;
  std::size_t i = 0;
  for (;;) {
    Segment seg;
    while (i < word.size() && word[i] != '.' && word[i] != '(' && word[i] != ')') seg.name += word[i++];
    // Catches the empty word, a leading or trailing dot and two dots in a row.
    if (seg.name.empty()) throw ScriptError("bad name '" + word + "'");
    if (i < word.size() && word[i] == ')') throw ScriptError("bad name '" + word + "': ')' without '('");
    if (i < word.size() && word[i] == '(') {
      const std::size_t close = word.find(')', i);
      if (close == std::string::npos) throw ScriptError("bad name '" + word + "': '(' without ')'");
      seg.indexed = true;
      const std::string list = word.substr(i + 1, close - i - 1);
      std::size_t a = 0;
      for (;;) {
        const std::size_t comma = list.find(',', a);
        // With no comma left the count runs past the end and substr stops there. Empty brackets
        // give one empty piece, which wholeNumber refuses, as it does for `(1,)`.
        seg.indexes.push_back(wholeNumber(list.substr(a, comma - a), word));
        if (comma == std::string::npos) break;
        a = comma + 1;
      }
      i = close + 1;
    }
    out.push_back(std::move(seg));
    if (i == word.size()) break;
    if (word[i] != '.') throw ScriptError("bad name '" + word + "'");
    ++i;
  }
  return out;
}

bool isReadingWord(const std::string& word) { return readingWord(word) != nullptr; }

toolkit::Window& Resolver::window(const Word& w) {
  if (!w.quoted) {
    const std::vector<std::string> names = desk_.windowNames();
    if (std::find(names.begin(), names.end(), w.text) != names.end())
      if (toolkit::Window* win = desk_.window(w.text)) return *win;
  }
  throw ScriptError("unknown window '" + w.text + "'");
}

Target Resolver::thing(const Word& w) { return path(w, false); }

Target Resolver::path(const Word& w, bool wantProperty) {
  if (w.quoted) throw ScriptError("a name is needed, not the text " + quoted(w.text));
  const std::vector<Segment> segs = splitPath(w.text);
  Target t;
  t.written = w.text;
  const std::vector<std::string> names = desk_.windowNames();
  // Windows come before tables, so a table with the name of a window could not be reached.
  const bool isWindow = std::find(names.begin(), names.end(), segs[0].name) != names.end();

  if (isWindow) {
    if (segs[0].indexed) throw ScriptError("window '" + segs[0].name + "' takes no index");
    toolkit::Window* win = desk_.window(segs[0].name);
    if (!win) throw ScriptError("unknown window '" + segs[0].name + "'");
    t.window = win;
    if (segs.size() == 1) {
      t.kind = Target::Kind::Window;
      return t;
    }
    const Segment& second = segs[1];
    // A control is tried first, then window state, then a window property; a control called
    // `caption` would hide the property.
    if (toolkit::Control* c = findControl(*win, second)) {
      t.kind = Target::Kind::Control;
      for (std::size_t i = 2; i < segs.size(); ++i) {
        // Parts win over properties of the same name, and each one found becomes the control the
        // next segment is looked up in.
        if (toolkit::Control* part = findPart(*c, segs[i])) {
          c = part;
          continue;
        }
        // Just the last segment can be a property. It is kept as written and not checked here;
        // propertyValue and setProperty refuse an unknown one.
        if (wantProperty && i + 1 == segs.size() && !segs[i].indexed) {
          t.property = segs[i].name;
          break;
        }
        throw ScriptError("unknown " + std::string(wantProperty && i + 1 == segs.size() ? "property or part '" : "part '") +
                          segs[i].name + "' of control '" + win->name() + "." + c->fullName() + "'");
      }
      t.control = c;
      return t;
    }
    if (const toolkit::StateRef* ref = win->state(second.name)) {
      if (segs.size() > 2) throw ScriptError("window state '" + second.name + "' has no part '" + segs[2].name + "'");
      if (!wantProperty) throw ScriptError("'" + w.text + "' is window state, not a control");
      t.kind = Target::Kind::Cell;
      t.ref = *ref;
      t.offset = cellOffset(*ref, second, "window state");
      return t;
    }
    if (isWindowProperty(second.name) && !second.indexed && segs.size() == 2) {
      if (!wantProperty) throw ScriptError("'" + w.text + "' is a window property, not a control");
      t.kind = Target::Kind::Window;
      t.property = second.name;
      return t;
    }
    throw ScriptError("unknown control '" + second.name + "' in window '" + win->name() + "'");
  }

  if (const toolkit::StateRef* ref = desk_.state().table(segs[0].name)) {
    if (segs.size() > 1) throw ScriptError("table '" + segs[0].name + "' has no part '" + segs[1].name + "'");
    if (!wantProperty) throw ScriptError("'" + w.text + "' is a table, not a control");
    t.kind = Target::Kind::Cell;
    t.ref = *ref;
    t.offset = cellOffset(*ref, segs[0], "table");
    return t;
  }
  if (segs[0].name == "opendmx") {
    // The USB layer's module state: opendmx.USB_Status.
    const opendmx* usb = desk_.dmxOutput().usbLayer();
    // A missing USB layer, a path without exactly two segments and an unknown name all leave ref
    // null and share one error.
    const toolkit::StateRef* ref = usb && segs.size() == 2 ? usb->state(segs[1].name) : nullptr;
    if (!ref) throw ScriptError("unknown module state '" + w.text + "'");
    if (!wantProperty) throw ScriptError("'" + w.text + "' is module state, not a control");
    t.kind = Target::Kind::Cell;
    t.ref = *ref;
    t.offset = cellOffset(*ref, segs[1], "module state");
    return t;
  }
  throw ScriptError("unknown " + std::string(wantProperty ? "window or table '" : "window '") + segs[0].name + "'");
}

// Works on the words from `from` up to but not including `to`. Menu items and readings can take
// several words and are tested first; what is left must be a single word, a path.
Target Resolver::valued(const std::vector<Word>& words, std::size_t from, std::size_t to) {
  if (from >= to) throw ScriptError("something to read is missing");
  const Word& first = words[from];
  if (!first.quoted && first.text == "menu") {
    if (to - from < 3) throw ScriptError("menu needs a window and the captions of the item");
    Target t;
    t.kind = Target::Kind::Menu;
    t.written = written(words, from, to);
    t.window = &window(words[from + 1]);
    std::size_t end = to;
    const Word& last = words[to - 1];
    // An unquoted last word that starts with a dot is the property; in quotes it would be a
    // caption. For `menu Main "File" .enabled` the captions end before `.enabled`.
    if (!last.quoted && !last.text.empty() && last.text[0] == '.') {
      t.property = last.text.substr(1);
      if (t.property.empty()) throw ScriptError("a property name is missing after '.'");
      end = to - 1;
    }
    // `menu Main .enabled` passes the word count above but leaves no caption, which menu reports.
    t.control = &menu(*t.window, words, from + 2, end);
    return t;
  }
  if (!first.quoted) {
    if (const ReadingWord* r = readingWord(first.text)) {
      Target t;
      t.kind = Target::Kind::Reading;
      t.reading = r->reading;
      t.written = written(words, from, to);
      const std::size_t n = to - from;
      if (r->args == ReadingWord::None && n > 1)
        throw ScriptError("reading '" + first.text + "' takes nothing after it, not '" + words[from + 1].text + "'");
      if (r->args == ReadingWord::Range && n < 2) throw ScriptError("reading '" + first.text + "' needs a range A..B");
      if (n > 2) throw ScriptError("unexpected word '" + words[from + 2].text + "' after " + written(words, from, from + 2));
      if (n == 2) {
        const std::string& range = words[from + 1].text;
        // `3..7` gives from 3 and to 7; a single `5` is the range 5..5.
        const std::size_t dots = range.find("..");
        t.ranged = true;
        if (dots == std::string::npos) {
          t.from = t.to = wholeNumber(range, t.written);
        } else {
          t.from = wholeNumber(range.substr(0, dots), t.written);
          t.to = wholeNumber(range.substr(dots + 2), t.written);
        }
        // checkRange and the loops in readingValue count on from not exceeding to.
        if (t.to < t.from) throw ScriptError("empty range '" + range + "'");
      }
      return t;
    }
  }
  if (to - from > 1) throw ScriptError("unexpected word '" + words[from + 1].text + "' after '" + first.text + "'");
  return path(first, true);
}

// Goes down one menu level per word, comparing captions exactly. When two items of a level share a
// caption, the first is taken.
toolkit::MenuItem& Resolver::menu(toolkit::Window& w, const std::vector<Word>& words, std::size_t from, std::size_t to) {
  if (from >= to) throw ScriptError("the captions of the menu item are missing");
  const std::vector<toolkit::MenuItem*>* level = &w.menuBar();
  toolkit::MenuItem* found = nullptr;
  std::string pathSoFar;
  for (std::size_t i = from; i < to; ++i) {
    found = nullptr;
    for (toolkit::MenuItem* m : *level)
      if (m->text() == words[i].text) {
        found = m;
        break;
      }
    if (!found)
      throw ScriptError("unknown menu item " + quoted(words[i].text) + (pathSoFar.empty() ? "" : " under" + pathSoFar) +
                        " in window '" + w.name() + "'");
    pathSoFar += " " + quoted(words[i].text);
    level = &found->children();
  }
  // Not null here: there was at least one word, and a caption without an item has thrown.
  return *found;
}

}  // namespace velorix::script
