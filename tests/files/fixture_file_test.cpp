// The fixture file: its lines, byte-for-byte round trips of all fixtures
// and of one through the chase wing's commands and the main desk's writer
// and reader, the variant line, the parse on a desk with no window, and
// damaged files that load what they can.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chase/chases.h"
#include "desk/hoofdblad.h"
#include "files/fixture_file.h"
#include "files/record_file.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

constexpr std::size_t kRecordLines = 343;

// The 0-based line of a record's button b of pad m, field k (0 text, 1 min,
// 2 max, 3 colour), the record starting at line `at`.
std::size_t buttonLine(std::size_t at, int m, int b, int k) { return at + 7 + 4 * (21 * m + b) + k; }

std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

struct FixtureRig : FilesRig {
  // The wing with its moving-light part, and so its "&Fixture" menu, shown.
  Chases& wing() {
    Chases& w = desk.window<Chases>();
    w.show();
    if (!w.Moving_Shown) w.Show_Moving.userClick();
    return w;
  }
  // A command of the wing's "&Fixture" menu, its dialog answered with `path`.
  void fixtureMenu(toolkit::MenuItem& item, const std::string& path) {
    dialogs.queueFile(path);
    item.userClick();
    desk.collectGarbage();
  }
};

// Odd texts (Windows-1252 letters, blanks kept, empty), numbers at the ends
// of 16 bits and colours in every fixture the file stores, and fixture 20,
// which it does not.
void fillOdd(DeskState& s) {
  for (int f = 0; f <= 20; ++f) {
    s.Fixture_Names[f] = f % 3 == 0 ? "" : "Fixture \xC3\xA9 " + std::to_string(f);
    for (int k = 0; k < 6; ++k) s.Fixture_Functions[k][f] = k == f % 6 ? "" : "  fn " + std::to_string(k) + "  ";
    for (int m = 0; m < 4; ++m)
      for (int b = 0; b <= 20; ++b) {
        const int n = f * 1000 + m * 100 + b;
        s.Fixture_Buttons[b][m][f] = b % 4 == 0 ? "" : "\xE2\x82\xAC" + std::to_string(n % 1000);  // €
        s.Fixture_Min[b][m][f] = static_cast<std::int16_t>(n % 7 == 0 ? -32768 : n % 300 - 20);
        s.Fixture_Max[b][m][f] = static_cast<std::int16_t>(n % 11 == 0 ? 32767 : n % 2);
        s.Fixture_Colours[b][m][f] = b % 5 == 0 ? "-2147483633" : std::to_string(n * 997 % 16777216);
      }
  }
}

TEST(FixtureFile, LinesOfBothVariants) {
  FixtureRig rig;
  fillOdd(rig.st);
  const std::vector<std::string> all = linesOf(fixtureFileBytes(rig.st));
  ASSERT_EQ(all.size(), 2 + 20 * kRecordLines);
  EXPECT_EQ(all[0], "DMXFIXTUREV2");
  EXPECT_EQ(all[1], "all");
  // Fixture 1's record: name, six functions, then the buttons, the button
  // running fastest, four lines each.
  const std::size_t one = 2 + kRecordLines;
  EXPECT_EQ(all[one], "Fixture \xC3\xA9 1");
  EXPECT_EQ(all[one + 1], "  fn 0  ");
  EXPECT_EQ(all[one + 2], "");  // function 1 of fixture 1 has no name
  EXPECT_EQ(all[buttonLine(one, 0, 0, 0)], "");
  EXPECT_EQ(all[buttonLine(one, 0, 1, 0)], "\xE2\x82\xAC" "1");
  EXPECT_EQ(all[buttonLine(one, 2, 3, 1)], "-17 ");     // 1203 % 300 - 20
  EXPECT_EQ(all[buttonLine(one, 3, 20, 2)], " 32767 ");  // 1320 % 11 == 0
  EXPECT_EQ(all[buttonLine(one, 1, 5, 3)], "-2147483633");
  EXPECT_EQ(all[buttonLine(one, 1, 6, 3)], std::to_string(1106 * 997 % 16777216));
  EXPECT_EQ(all.back(), linesOf(singleFixtureFileBytes(rig.st, 19)).back());

  const std::string single = singleFixtureFileBytes(rig.st, 7);
  const std::vector<std::string> lines = linesOf(single);
  ASSERT_EQ(lines.size(), 2 + kRecordLines);
  EXPECT_EQ(lines[1], "single");
  EXPECT_EQ(lines[2], "Fixture \xC3\xA9 7");
  EXPECT_EQ(lines[buttonLine(2, 0, 0, 1)], "-32768 ");  // 7000 % 7 == 0
  // On disk: Windows-1252, CR LF after every line.
  EXPECT_EQ(single.substr(0, 22), "DMXFIXTUREV2\r\nsingle\r\n");
  EXPECT_NE(single.find("\r\nFixture \xE9 7\r\n"), std::string::npos);
  EXPECT_NE(single.find("\r\n\x80" "1\r\n"), std::string::npos);
  EXPECT_EQ(single.substr(single.size() - 2), "\r\n");
}

// Save, load on a fresh desk, save again: the same bytes, for all fixtures
// and for one, through the wing's commands and the main desk's writer and
// reader on Fixture_File.
TEST(FixtureFile, RoundTripsByteForByte) {
  struct Case {
    const char* what;
    void (*fill)(DeskState&);
  };
  const Case cases[] = {
      {"as the desk starts", [](DeskState&) {}},
      {"odd texts and numbers", fillOdd},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    FixtureRig rig;
    t.fill(rig.st);
    rig.wing();  // its opening makes fixture 0 the current one
    rig.st.Current_Fixture = 5;
    const std::string all = rig.file("all.fxt");
    rig.fixtureMenu(rig.wing().Save_Fixtures, all);
    const std::string single = rig.file("single.fxt");
    rig.fixtureMenu(rig.wing().Save_Fixture, single);
    const std::string first = readBytes(all), firstSingle = readBytes(single);
    // (Compared as truths: a mismatch of 6,862 lines prints no better.)
    ASSERT_TRUE(first == fixtureFileBytes(rig.st));
    ASSERT_TRUE(firstSingle == singleFixtureFileBytes(rig.st, 5));
    // The main desk's writer writes the same bytes.
    rig.main().Fixture_File = rig.file("project.fxt");
    ASSERT_TRUE(Save_File_Fixture(rig.desk));
    EXPECT_TRUE(readBytes(rig.main().Fixture_File) == first);

    FixtureRig other;
    other.wing();
    other.fixtureMenu(other.wing().Load_Fixture, all);
    const std::string again = other.file("again.fxt");
    other.fixtureMenu(other.wing().Save_Fixtures, again);
    EXPECT_TRUE(readBytes(again) == first);
    // The single fixture into another fixture, saved from there.
    other.st.Current_Fixture = 12;
    other.fixtureMenu(other.wing().Load_Fixture, single);
    const std::string singleAgain = other.file("single-again.fxt");
    other.fixtureMenu(other.wing().Save_Fixture, singleAgain);
    EXPECT_TRUE(readBytes(singleAgain) == firstSingle);

    FixtureRig third;
    third.main().Fixture_File = rig.main().Fixture_File;
    EXPECT_EQ(Load_File_Fixture(third.desk), files::LoadResult::Loaded);
    EXPECT_TRUE(fixtureFileBytes(third.st) == first);
    EXPECT_EQ(other.messageCount() + third.messageCount(), 0u);
  }
}

// Only "single", exactly, is the file of one fixture; anything else holds
// fixtures 0..19, and fixture 20 is never read into.
TEST(FixtureFile, OnlySingleExactlyHoldsOneFixture) {
  FixtureRig maker;
  fillOdd(maker.st);
  const std::string record = singleFixtureFileBytes(maker.st, 4).substr(std::string("DMXFIXTUREV2\r\nsingle\r\n").size());
  for (const char* variant : {"Single", "SINGLE", "single ", "all", ""}) {
    SCOPED_TRACE(variant);
    FixtureRig rig;
    const std::string bytes = std::string("DMXFIXTUREV2\r\n") + variant + "\r\n" + record;
    files::RecordReader r(bytes);
    const FixtureParse p = parseFixtureFile(rig.st, r, 9);
    EXPECT_FALSE(p.single);
    EXPECT_EQ(p.result, files::LoadResult::Partial);  // one record of twenty
    EXPECT_EQ(p.fixturesRead, 1);
    EXPECT_EQ(rig.st.Fixture_Names[0], maker.st.Fixture_Names[4]);
    EXPECT_EQ(rig.st.Fixture_Names[9], "-none-  9");
  }
  FixtureRig rig;
  const std::string bytes = "DMXFIXTUREV2\r\nsingle\r\n" + record;
  files::RecordReader r(bytes);
  const FixtureParse p = parseFixtureFile(rig.st, r, 9);
  EXPECT_TRUE(p.single);
  EXPECT_EQ(p.result, files::LoadResult::Loaded);
  EXPECT_EQ(rig.st.Fixture_Names[9], maker.st.Fixture_Names[4]);
  EXPECT_EQ(rig.st.Fixture_Min[20][3][9], maker.st.Fixture_Min[20][3][4]);
  EXPECT_EQ(rig.st.Fixture_Names[4], "-none-  4");
  // A target outside the tables reads into the nearest fixture they hold.
  files::RecordReader far(bytes);
  EXPECT_EQ(parseFixtureFile(rig.st, far, 400).result, files::LoadResult::Loaded);
  EXPECT_EQ(rig.st.Fixture_Names[20], maker.st.Fixture_Names[4]);

  // All fixtures leave fixture 20 as it was.
  FixtureRig other;
  other.st.Fixture_Names[20] = "Kept";
  const std::string all = fixtureFileBytes(maker.st);
  files::RecordReader a(all);
  EXPECT_EQ(parseFixtureFile(other.st, a, 0).result, files::LoadResult::Loaded);
  EXPECT_EQ(other.st.Fixture_Names[20], "Kept");
  EXPECT_TRUE(fixtureFileBytes(other.st) == all);
}

// The reader alone fills the tables of a desk that has no window; the main
// desk's reader and writer do nothing without a Fixture_File.
TEST(FixtureFile, TheReaderTouchesNoWindow) {
  FixtureRig maker;
  fillOdd(maker.st);
  const std::string path = maker.file("all.fxt");
  writeBytes(path, fixtureFileBytes(maker.st));
  DeskRig bare({.start = false, .files = &maker.disk});
  EXPECT_EQ(readFixtureFile(bare.desk, path), files::LoadResult::Loaded);
  EXPECT_TRUE(bare.desk.windows().empty());
  EXPECT_TRUE(fixtureFileBytes(bare.st) == fixtureFileBytes(maker.st));

  FixtureRig rig;
  EXPECT_EQ(Load_File_Fixture(rig.desk), files::LoadResult::Skipped);
  EXPECT_TRUE(Save_File_Fixture(rig.desk));
  EXPECT_EQ(rig.messageCount(), 0u);
  EXPECT_TRUE(rig.dialogs.fileDialogs().empty());
}

// A damaged file loads up to its fault, says where it stopped, and the
// wing shows what was loaded; a wrong header changes nothing.
TEST(FixtureFile, DamagedFilesLoadWhatTheyCan) {
  struct Case {
    const char* what;
    std::size_t line;  // 0-based line of the single file to replace
    const char* with;
    const char* message;
  };
  const Case cases[] = {
      {"a minimum past 16 bits", buttonLine(2, 1, 0, 1), " 32768 ", "Line 95 of the file F is not a number the desk can take."},
      {"a maximum that is no number", buttonLine(2, 1, 0, 2), "one", "Line 96 of the file F is not a number the desk can take."},
  };
  FixtureRig maker;
  fillOdd(maker.st);
  maker.st.Fixture_Buttons[0][1][3] = "Cut here";
  const std::vector<std::string> good = linesOf(singleFixtureFileBytes(maker.st, 3));
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    std::vector<std::string> lines = good;
    lines[t.line] = t.with;
    FixtureRig rig;
    rig.wing();  // its opening makes fixture 0 the current one
    rig.st.Fixture_Max[0][1][6] = 42;
    rig.st.Current_Fixture = 6;
    const std::string path = rig.file("bad.fxt");
    writeBytes(path, joinLines(lines));
    rig.fixtureMenu(rig.wing().Load_Fixture, path);
    std::string expected = t.message;
    expected.replace(expected.find(" F "), 3, " " + path + " ");
    EXPECT_EQ(rig.lastMessage().substr(0, expected.size()), expected);
    EXPECT_EQ(rig.st.Fixture_Buttons[0][1][6], "Cut here");
    // The cell of the bad line and those after it keep their values.
    EXPECT_EQ(rig.st.Fixture_Max[0][1][6], 42);
    EXPECT_EQ(rig.wing().Fixture_Sel.items()[6], maker.st.Fixture_Names[3]);
  }
  // Cut short: the end is told as such.
  FixtureRig rig;
  const std::string path = rig.file("short.fxt");
  writeBytes(path, joinLines(std::vector<std::string>(good.begin(), good.begin() + 100)));
  rig.fixtureMenu(rig.wing().Load_Fixture, path);
  EXPECT_EQ(rig.lastMessage(), "The file " + path +
                                   " ends after line 100, before all its values. The values it holds were loaded; "
                                   "the others were kept.");
  // The wrong header: refused, nothing changed.
  FixtureRig refused;
  std::vector<std::string> lines = good;
  lines[0] = "DMXFIXTUREV1";
  const std::string wrong = refused.file("wrong.fxt");
  writeBytes(wrong, joinLines(lines));
  const std::string before = fixtureFileBytes(refused.st);
  refused.fixtureMenu(refused.wing().Load_Fixture, wrong);
  EXPECT_EQ(refused.lastMessage(), "Not a VELORIX Fixture V.2 file !");
  EXPECT_TRUE(fixtureFileBytes(refused.st) == before);
}

}  // namespace
}  // namespace velorix::testing
