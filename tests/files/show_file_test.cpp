// The show file: its lines after Reset Desk, byte-for-byte round trips of
// shows that differ in what they hold, number lines in their other forms,
// and damaged files that load what they can and say so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/text_number.h"
#include "files/record_file.h"
#include "files/show_file.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

constexpr std::size_t kFlashLines = 54;
constexpr std::size_t kScreenLines = 55;

std::size_t showLines(int count) { return 1 + kFlashLines + 1 + kScreenLines * (count + 1); }

// The 0-based line of screen n's field `k` (0 name, 1 next, 2 chase, 3
// instant, 4.. the numbers).
std::size_t screenLine(int n, int k) { return 56 + kScreenLines * n + k; }

std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

// Saves through "&Save Show", loads the file on a fresh desk through "&Load
// Show" and saves it again from there: both files must be the same bytes.
std::string saveLoadSave(FilesRig& rig, const std::string& name) {
  const std::string path = rig.file(name);
  rig.menu(rig.main().saveshow, path);
  const std::string first = readBytes(path);
  FilesRig other;
  other.menu(other.main().loadshow, path);
  EXPECT_EQ(other.messageCount(), 0u) << other.lastMessage();
  const std::string again = other.file("again.sld");
  other.menu(other.main().saveshow, again);
  EXPECT_EQ(readBytes(again), first) << name;
  return first;
}

TEST(ShowFile, AfterResetDeskItHas166Lines) {
  FilesRig rig;
  rig.dialogs.queueAnswer(toolkit::MsgAnswer::OK);
  rig.main().resetdesk.userClick();
  const std::vector<std::string> lines = linesOf(saveLoadSave(rig, "reset.sld"));
  ASSERT_EQ(lines.size(), 166u);
  EXPECT_EQ(lines[0], "DMX Show1");
  // Button 1: its name with two blanks, the face colour, level, channels.
  const std::vector<std::string> button1{"Flash  1", "-2147483633", " 255 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 10), button1);
  EXPECT_EQ(lines[1 + 9 * 5], "Flash  6");
  EXPECT_EQ(lines[1 + 9 * 5 + 3], " 6 ");
  EXPECT_EQ(lines[55], " 1 ");  // Screen_Count
  // Screen 0: no name, followed by 1, chase 0 after a reset, instant,
  // fade time 1, then 46 zeros.
  const std::vector<std::string> screen0{"", " 1 ", " 0 ", "True", " 0 ", " 0 ", " 0 ", " 1 ", " 0 "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 56, lines.begin() + 65), screen0);
  for (std::size_t l = 65; l < 111; ++l) EXPECT_EQ(lines[l], " 0 ") << l;
  EXPECT_EQ(lines[screenLine(1, 1)], " 2 ");
}

TEST(ShowFile, RoundTripsByteForByte) {
  struct Case {
    const char* what;
    std::function<void(DeskState&)> fill;
    int storedCount;
  };
  const Case cases[] = {
      {"start-up desk", [](DeskState&) {}, 1},
      {"several recorded screens",
       [](DeskState& s) {
         s.Screen_Count = 7;
         for (int n = 0; n <= 7; ++n) {
           s.Screen_Names[n] = "Cue " + plainText(n);
           s.Screen_Next[n] = static_cast<std::int16_t>(7 - n);
           s.Screen_Chase[n] = static_cast<std::int16_t>(n * 4);
           s.Screen_Instant[n] = n % 3 != 0;
           for (int k = 0; k < 5; ++k) s.Screen_Params[n][k] = static_cast<std::int16_t>(n * 10 + k);
           for (int k = 0; k < 13; ++k) s.Screen_Submix_Levels[n][k] = static_cast<std::int16_t>((n * 31 + k * 7) % 256);
           for (int c = 0; c < 33; ++c) s.Screen_Levels[n][c] = static_cast<std::int16_t>((n * 17 + c * 5) % 256);
         }
         // The ends of the 16-bit cells, and an empty name between others.
         s.Screen_Levels[3][0] = -32768;
         s.Screen_Levels[3][32] = 32767;
         s.Screen_Params[5][3] = -1;
         s.Screen_Names[4] = "";
         s.Flash_Levels[2] = 0;
         s.Flash_Channels[5][5] = 32;
         s.Flash_Buttons[1][1] = "16777215";
         s.Flash_Buttons[1][4] = "";
       },
       7},
      {"Windows-1252 names",
       [](DeskState& s) {
         s.Flash_Buttons[0][0] = "Fa\xC3\xA7" "ade";               // Façade
         s.Flash_Buttons[0][1] = "\xE2\x82\xAC" "5 \xE2\x80\x93 x";  // €5 – x
         s.Flash_Buttons[0][2] = "  blanks  ";
         s.Screen_Names[0] = "\xC3\x89t\xC3\xA9 \xC5\x92uvre";       // Été Œuvre
         s.Screen_Names[1] = "B\xC3\xBChne \xE2\x80\x9Clinks\xE2\x80\x9D";  // Bühne “links”
       },
       1},
      {"all 100 screens: a count of 100 is stored as 99",
       [](DeskState& s) {
         s.Screen_Count = 100;
         s.Screen_Names[99] = "Last";
         s.Screen_Levels[99][31] = 255;
       },
       99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilesRig rig;
    c.fill(rig.st);
    const std::string bytes = saveLoadSave(rig, "show.sld");
    const std::vector<std::string> lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), showLines(c.storedCount));
    EXPECT_EQ(lines[55], " " + plainText(c.storedCount) + " ");
  }

  // The code page on disk: one byte per character.
  FilesRig rig;
  cases[2].fill(rig.st);
  const std::string bytes = saveLoadSave(rig, "names.sld");
  EXPECT_NE(bytes.find("\r\nFa\xE7" "ade\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n\x80" "5 \x96 x\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n\xC9t\xE9 \x8Cuvre\r\n"), std::string::npos);
  // Bytes the code page leaves undefined come back as they were.
  std::vector<std::string> lines = linesOf(bytes);
  lines[screenLine(1, 0)] = "\x81\x8D\x8F\x90\x9D";
  const std::string path = rig.file("undefined.sld");
  writeBytes(path, joinLines(lines));
  FilesRig other;
  other.menu(other.main().loadshow, path);
  other.menu(other.main().saveshow, other.file("again.sld"));
  EXPECT_EQ(readBytes(other.file("again.sld")), readBytes(path));
}

TEST(ShowFile, NumberLinesInOtherFormsReadAsTheirNearestAndSaveInTheirOwn) {
  FilesRig maker;
  std::vector<std::string> lines = linesOf(showFileBytes(maker.st));
  // As other programs may write them: no blanks, fractions, exponents, a
  // plus sign, flags in any case or as numbers.
  lines[3] = "200";            // level of button 1
  lines[4] = " 2.5 ";          // its channel: a half to even
  lines[5] = "3.5";
  lines[6] = "-.5 ";
  lines[7] = " 1E1 ";
  lines[8] = "+7";
  lines[55] = " 1.4 ";         // Screen_Count
  lines[screenLine(0, 3)] = "false";
  lines[screenLine(1, 3)] = "-1";
  lines[screenLine(1, 4)] = "  254.5  ";
  const std::string path = maker.file("odd.sld");
  writeBytes(path, joinLines(lines));

  FilesRig rig;
  rig.menu(rig.main().loadshow, path);
  EXPECT_EQ(rig.messageCount(), 0u) << rig.lastMessage();
  const DeskState& s = rig.st;
  EXPECT_EQ(s.Flash_Levels[0], 200);
  EXPECT_EQ(s.Flash_Channels[0][0], 2);
  EXPECT_EQ(s.Flash_Channels[1][0], 4);
  EXPECT_EQ(s.Flash_Channels[2][0], 0);
  EXPECT_EQ(s.Flash_Channels[3][0], 10);
  EXPECT_EQ(s.Flash_Channels[4][0], 7);
  EXPECT_EQ(s.Screen_Count, 1);
  EXPECT_FALSE(s.Screen_Instant[0]);
  EXPECT_TRUE(s.Screen_Instant[1]);
  EXPECT_EQ(s.Screen_Params[1][0], 254);
  // Saved, the lines take the desk's own forms; saved again, they stay.
  const std::vector<std::string> saved = linesOf(saveLoadSave(rig, "canonical.sld"));
  EXPECT_EQ(saved[4], " 2 ");
  EXPECT_EQ(saved[6], " 0 ");
  EXPECT_EQ(saved[screenLine(0, 3)], "False");
  EXPECT_EQ(saved[screenLine(1, 3)], "True");
}

TEST(ShowFile, DamagedFilesLoadWhatTheyCanAndSaySo) {
  // A whole show of three screens whose every cell differs from the desk's.
  FilesRig maker;
  DeskState& m = maker.st;
  for (int b = 0; b < 6; ++b) {
    m.Flash_Buttons[0][b] = "Loaded " + plainText(b);
    m.Flash_Levels[b] = 111;
  }
  m.Screen_Count = 3;
  for (int n = 0; n <= 3; ++n) {
    m.Screen_Names[n] = "Loaded " + plainText(n);
    for (int c = 0; c < 33; ++c) m.Screen_Levels[n][c] = 99;
  }
  const std::vector<std::string> whole = linesOf(showFileBytes(m));

  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
    std::string message;       // what the message starts with
    int flashRead;             // buttons 0..flashRead-1 loaded and on the wing
    int screensRead;           // screens 0..screensRead-1 loaded in full
    int count;                 // Screen_Count afterwards
  };
  const Case cases[] = {
      {"cut in the header", [](auto& l) { l.clear(); }, "Not a DMX Show file !", 0, 0, 1},
      {"cut in button 3", [](auto& l) { l.resize(1 + 9 * 2 + 5); },
       "The file show.sld ends after line 24, before all its values.", 2, 0, 1},
      {"cut before the count", [](auto& l) { l.resize(55); }, "The file show.sld ends after line 55,", 6, 0, 1},
      {"cut in screen 2", [](auto& l) { l.resize(screenLine(2, 30)); }, "The file show.sld ends after line 196,", 6, 2,
       3},
      {"cut after the count", [](auto& l) { l.resize(56); }, "The file show.sld ends after line 56,", 6, 0, 3},
      {"a level that is no number", [](auto& l) { l[3] = "full"; },
       "Line 4 of the file show.sld is not a number the desk can take.", 0, 0, 1},
      {"a screen level beyond 16 bits", [](auto& l) { l[screenLine(1, 40)] = " 70000 "; },
       "Line 152 of the file show.sld is not a number the desk can take.", 6, 1, 3},
      {"a flag that is no flag", [](auto& l) { l[screenLine(3, 3)] = "Yes"; },
       "Line 225 of the file show.sld is not True or False.", 6, 3, 3},
      {"a count of 100", [](auto& l) { l[55] = " 100 "; },
       "Line 56 of the file show.sld gives 100 as its highest screen; the desk holds screens 0 to 99.", 6, 0, 1},
      {"a huge count", [](auto& l) { l[55] = " 32767 "; }, "Line 56 of the file show.sld gives 32767 as", 6, 0, 1},
      {"a count beyond any number", [](auto& l) { l[55] = " 1E400 "; },
       "Line 56 of the file show.sld is not a number the desk can take.", 6, 0, 1},
      {"a negative count", [](auto& l) { l[55] = "-5 "; }, "Line 56 of the file show.sld gives -5 as", 6, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = whole;
    c.damage(lines);
    FilesRig rig;
    const std::string path = rig.file("show.sld");
    writeBytes(path, joinLines(lines));
    rig.st.Show_File = path;
    Load_File_Show(rig.desk);
    ASSERT_EQ(rig.messageCount(), 1u);
    std::string message = rig.lastMessage();
    const std::size_t at = message.find(path);
    if (at != std::string::npos) message.replace(at, path.size(), "show.sld");
    EXPECT_EQ(message.substr(0, c.message.size()), c.message);
    const DeskState& s = rig.st;
    // The buttons read in full reach the wing; the one the fault is in may
    // be read in part; those after it keep what they held.
    for (int b = 0; b < 6; ++b) {
      const bool read = b < c.flashRead;
      EXPECT_EQ(rig.wing().Flash[b].text(), read ? "Loaded " + plainText(b) : "Flash " + plainText(b + 1)) << b;
      if (read || b > c.flashRead) {
        EXPECT_EQ(s.Flash_Levels[b], read ? 111 : 255) << b;
      }
    }
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(s.Screen_Levels[n][32], n < c.screensRead ? 99 : 0) << n;
    EXPECT_EQ(s.Screen_Count, c.count);
    // Nothing outside the screens the file gives was touched.
    EXPECT_EQ(s.Screen_Names[4], "");
  }
}

TEST(ShowFile, TheParseNeedsNoWindowAndARefusalChangesNothing) {
  FilesRig maker;
  maker.st.Screen_Names[1] = "Stored";
  const std::string valid = showFileBytes(maker.st);
  DeskState bare;
  const std::string before = showFileBytes(bare);
  for (const std::string& wrong : {"dmx show1" + valid.substr(9), "DMX Show1 " + valid.substr(9),
                                   std::string("DMX Show1\n") + valid.substr(11)}) {
    files::RecordReader r(wrong);
    EXPECT_EQ(parseShowFile(r, bare).result, files::LoadResult::Refused);
    EXPECT_EQ(showFileBytes(bare), before);
  }
  files::RecordReader r(valid);
  const ShowParse parse = parseShowFile(r, bare);
  EXPECT_EQ(parse.result, files::LoadResult::Loaded);
  EXPECT_EQ(parse.flashButtonsRead, 6);
  EXPECT_EQ(bare.Screen_Names[1], "Stored");
  EXPECT_EQ(showFileBytes(bare), valid);
}

}  // namespace
}  // namespace velorix::testing
