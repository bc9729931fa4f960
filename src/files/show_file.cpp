/*
 * Converts the flash and screen tables to a show file and back, and brings the playback wing up to
 * date after a load. Loading runs in two steps: the parse writes straight into the desk state and
 * reports how far it got, then the wing is refreshed from that state. The read outcome carries the
 * number of complete flash buttons between the steps. Nothing is rolled back when a file stops
 * halfway. The writing and reading loops must keep the same order and table sizes, as the lines
 * carry no names.
 */
#include "files/show_file.h"

#include <algorithm>

#include "app/desk.h"
#include "base/desk_state.h"
#include "common/colour.h"
#include "common/text_number.h"
#include "playback/playdesk.h"

namespace velorix {

namespace {

constexpr int kShowFlashButtons = 6;  // button 7 (index 6) is not stored
constexpr int kSlots = 6;
constexpr int kScreenParams = 5;
constexpr int kScreenSubmixes = 13;
constexpr int kScreenChannels = 33;

// The && chain stops at the first failure and fixes the line order: name, colour, level, then the
// channels. Cells already read keep their new values even when false is returned.
bool readFlashButton(files::RecordReader& r, DeskState& s, int b) {
  if (!(r.text(s.Flash_Buttons[0][b]) && r.text(s.Flash_Buttons[1][b]) && r.integer(s.Flash_Levels[b])))
    return false;
  for (int slot = 0; slot < kSlots; ++slot)
    if (!r.integer(s.Flash_Channels[slot][b])) return false;
  return true;
}

bool readScreen(files::RecordReader& r, DeskState& s, int n) {
  if (!(r.text(s.Screen_Names[n]) && r.integer(s.Screen_Next[n]) && r.integer(s.Screen_Chase[n]) &&
        r.flag(s.Screen_Instant[n])))
    return false;
  for (int k = 0; k < kScreenParams; ++k)
    if (!r.integer(s.Screen_Params[n][k])) return false;
  for (int k = 0; k < kScreenSubmixes; ++k)
    if (!r.integer(s.Screen_Submix_Levels[n][k])) return false;
  for (int c = 0; c < kScreenChannels; ++c)
    if (!r.integer(s.Screen_Levels[n][c])) return false;
  return true;
}

// The colour a flash button's colour text holds, if it holds a number.
std::optional<Colour> colourIn(const std::string& text) {
  bool ok = false;
  const Colour c = colourFromText(text, &ok);
  // Both tests must pass, otherwise the caller leaves the button's colour alone.
  if (!ok || !isNumeric(text)) return std::nullopt;
  return c;
}

}  // namespace

std::string showFileBytes(const DeskState& s) {
  files::RecordWriter w;
  w.text(kShowHeader);
  for (int b = 0; b < kShowFlashButtons; ++b) {
    w.text(s.Flash_Buttons[0][b]);
    w.text(s.Flash_Buttons[1][b]);
    w.integer(s.Flash_Levels[b]);
    for (int slot = 0; slot < kSlots; ++slot) w.integer(s.Flash_Channels[slot][b]);
  }
  // The count is the highest screen index, not a number of screens, hence the <= in the loop
  // below. A negative count becomes 0, so screen 0 is still written.
  const int count = std::clamp<int>(s.Screen_Count, 0, kShowHighestScreen);
  w.integer(count);
  for (int n = 0; n <= count; ++n) {
    w.text(s.Screen_Names[n]);
    w.integer(s.Screen_Next[n]);
    w.integer(s.Screen_Chase[n]);
    w.flag(s.Screen_Instant[n]);
    for (int k = 0; k < kScreenParams; ++k) w.integer(s.Screen_Params[n][k]);
    for (int k = 0; k < kScreenSubmixes; ++k) w.integer(s.Screen_Submix_Levels[n][k]);
    for (int c = 0; c < kScreenChannels; ++c) w.integer(s.Screen_Levels[n][c]);
  }
  return w.bytes();
}

ShowParse parseShowFile(files::RecordReader& r, DeskState& s) {
  ShowParse parse;
  std::string header;
  // Uses next(), which records no problem: an empty file and a wrong header both return the
  // default result, Refused, before any table is touched. The header must match exactly.
  if (!r.next(header) || header != kShowHeader) return parse;
  // From here on cells may change, so every early return reports Partial until the last screen is
  // read.
  parse.result = files::LoadResult::Partial;
  for (int b = 0; b < kShowFlashButtons; ++b) {
    if (!readFlashButton(r, s, b)) return parse;
    parse.flashButtonsRead = b + 1;
  }
  // Read as a long long so that a count too big for Screen_Count reaches the range check with its
  // real value, which the message then shows.
  long long count = 0;
  if (!r.integer(count)) return parse;
  if (count < 0 || count > kShowHighestScreen) {
    parse.countOutOfRange = count;
    return parse;
  }
  // Set before the screens are read: if a file with count 20 breaks off in screen 5, the count is
  // 20 while the later screens keep their old contents.
  s.Screen_Count = static_cast<std::int16_t>(count);
  for (int n = 0; n <= count; ++n)
    if (!readScreen(r, s, n)) return parse;
  parse.result = files::LoadResult::Loaded;
  return parse;
}

void showShowOnWing(Desk& desk, const ShowParse& parse) {
  const DeskState& s = desk.state();
  Playdesk& wing = desk.Playdesk();
  // A button stored without a name keeps its caption and colour; one with
  // a name but no colour number keeps its colour.
  for (int b = 0; b < parse.flashButtonsRead; ++b) {
    const std::string& name = s.Flash_Buttons[0][b];
    if (name.empty()) continue;
    wing.Flash[b].setText(name);
    if (const std::optional<Colour> colour = colourIn(s.Flash_Buttons[1][b])) wing.Flash[b].setBackColour(*colour);
  }
  wing.setCaption("Playback desk  " + s.Show_File);
  const double shown = textValue(wing.Screen_num.text());
  // The range test protects the table index. A fraction is cut off, so 2.7 shows the name of
  // screen 2.
  if (shown >= 0 && shown <= kShowHighestScreen) wing.screen_txt.setText(s.Screen_Names[static_cast<int>(shown)]);
}

bool Save_File_Show(Desk& desk) {
  const DeskState& s = desk.state();
  // The bare pattern means no file was chosen; this counts as success and writes nothing.
  if (s.Show_File == "*.sld") return true;
  return files::writeFileOrSay(desk, s.Show_File, showFileBytes(s));
}

files::ReadOutcome readShowFile(Desk& desk, const std::string& path) {
  if (path == "*.sld") return {files::LoadResult::Skipped};
  const std::optional<std::string> bytes = files::readFileOrSay(desk, path);
  if (!bytes) return {files::LoadResult::NotOpened};
  // The reader only views the bytes, so they are held in a local that lives until the function
  // returns.
  files::RecordReader reader(*bytes);
  const ShowParse parse = parseShowFile(reader, desk.state());
  if (parse.result == files::LoadResult::Refused) {
    files::refuse(desk, "Not a DMX Show file !");
    return {parse.result};
  }
  // Tested before Partial, because such a parse is Partial too but its reader has no problem to
  // report. The line named is 56: the header, 6 * 9 button lines, then the count.
  if (parse.countOutOfRange) {
    desk.dialogs().message("Line " + plainText(static_cast<long long>(reader.lineNumber())) + " of the file " + path +
                               " gives " + plainText(*parse.countOutOfRange) +
                               " as its highest screen; the desk holds screens 0 to 99. The flash buttons were "
                               "loaded; the screens and the screen count were kept.",
                           toolkit::MsgIcon::Warning, toolkit::MsgButtons::OK);
  } else if (parse.result == files::LoadResult::Partial) {
    files::sayStopped(desk, path, reader);
  }
  return {.result = parse.result, .records = parse.flashButtonsRead};
}

void showShowFile(Desk& desk, const files::ReadOutcome& read) {
  // Rebuilds just the part of the parse that the wing's refresh uses; the count out of range was
  // already reported by the read.
  ShowParse parse;
  parse.result = read.result;
  parse.flashButtonsRead = read.records;
  showShowOnWing(desk, parse);
}

files::LoadResult Load_File_Show(Desk& desk) {
  return files::loadDeskFile(desk, files::deskFile(files::DeskFile::Show));
}

}  // namespace velorix
