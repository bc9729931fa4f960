// The chase file: its lines, the round trips byte for byte through both
// writers and both readers, the two variants, and what a load does with a
// file that holds what the tables cannot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../files/files_rig.h"
#include "chase/chases.h"
#include "files/chase_file.h"
#include "files/record_file.h"

namespace velorix::testing {
namespace {

using toolkit::MsgAnswer;

// A record of `steps` steps takes 4 + 56 x (steps + 1) lines.
std::size_t recordLines(int steps) { return 4 + 56 * static_cast<std::size_t>(steps + 1); }

struct ChaseRig : FilesRig {
  Chases& wing() {
    Chases& w = desk.window<Chases>();
    w.show();
    return w;
  }
  void resetDesk() {
    dialogs.queueAnswer(MsgAnswer::OK);
    main().resetdesk.userClick();
  }
  // The wing's File menu item, answering its dialog with `path`.
  void wingMenu(toolkit::MenuItem& item, const std::string& path) {
    dialogs.queueFile(path);
    item.userClick();
    desk.collectGarbage();
  }
};

// Odd reals and Windows-1252 names in chases 0, 1 and 32.
void fillOdd(DeskState& s) {
  s.Chase_Names[0] = "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Equote\xE2\x80\x9C \xC3\x9F\xC3\xBF";  // Café € „quote“ ßÿ
  s.Chase_Names[1] = "  blanks kept  ";
  s.Chase_Names[32] = "spare \xC2\xB0";
  s.Chase_Steps[1] = 3;
  s.Chase_Loop[1] = false;
  s.Chase_Fixture[1] = 20;
  const double reals[] = {1.0 / 3, 0.1, 1e-5, 123456.789012345, 239.99999999999997, -0.25, 1e20};
  for (int k = 0; k <= 3; ++k) {
    s.Step_Time[k][1] = reals[k];
    s.Step_Fade[k][1] = reals[k + 3];
    for (int p = 0; p < 24; ++p) {
      s.Chase_Levels[p][k][1] = (p * 37 + k) % 300 - 20;
      s.Chase_Functions[p][k][1] = static_cast<std::int16_t>((p + k) % 4 - 1);
    }
    for (int m = 0; m < 6; ++m) s.Step_Moves[m][k][1] = static_cast<std::int16_t>(m * 3 + k);
  }
  s.Step_Time[0][32] = reals[6];
  s.Chase_Channel_Map[5] = 31;
}

TEST(ChaseFile, LinesOfBothVariants) {
  ChaseRig rig;
  // One step: 116 lines of record after the two header lines.
  const std::vector<std::string> single = linesOf(singleChaseFileBytes(rig.st, 4));
  ASSERT_EQ(single.size(), 2 + recordLines(1));
  EXPECT_EQ(single[0], "DMXCHASE V6");
  EXPECT_EQ(single[1], "Single");
  EXPECT_EQ(single[2], "");        // the name
  EXPECT_EQ(single[3], " 1 ");     // one step
  EXPECT_EQ(single[4], " 0 ");     // fixture 0
  EXPECT_EQ(single[5], "True");    // loops
  EXPECT_EQ(single[6], " 1 ");     // slot 0: duration
  EXPECT_EQ(single[8], " 0 ");     // channel 0: level
  EXPECT_EQ(single[9], " 2 ");     // channel 0: step function

  rig.st.Step_Time[1][2] = 0.5;
  rig.st.Step_Fade[1][2] = -0.25;
  rig.st.Chase_Levels[0][1][2] = -1;
  const std::string all = chaseFileBytes(rig.st);
  const std::vector<std::string> lines = linesOf(all);
  // The map, then 32 one-step chases and chase 32 with its 15 steps.
  ASSERT_EQ(lines.size(), 2 + 24 + 32 * recordLines(1) + recordLines(15));
  EXPECT_EQ(lines[1], "All");
  EXPECT_EQ(lines[2], " 0 ");
  EXPECT_EQ(lines[25], " 23 ");
  const std::size_t chase2 = 26 + 2 * recordLines(1);
  EXPECT_EQ(lines[chase2 + 4 + 56], " .5 ");
  EXPECT_EQ(lines[chase2 + 4 + 57], "-.25 ");
  EXPECT_EQ(lines[chase2 + 4 + 58], "-1 ");
  // Every line ends with CR LF.
  EXPECT_EQ(all.substr(0, 18), "DMXCHASE V6\r\nAll\r\n");
  EXPECT_EQ(all.substr(all.size() - 2), "\r\n");
}

TEST(ChaseFile, RoundTripsByteForByte) {
  struct Case {
    const char* what;
    void (*fill)(ChaseRig&);
  };
  const Case cases[] = {
      {"after Reset Desk", [](ChaseRig& r) { r.resetDesk(); }},
      {"odd reals and Windows-1252 names", [](ChaseRig& r) { fillOdd(r.st); }},
      {"a chase of 16 steps", [](ChaseRig& r) {
         r.st.Chase_Steps[0] = 16;
         r.st.Chase_Names[0] = "Sixteen";
         for (int k = 0; k <= 16; ++k) {
           r.st.Step_Time[k][0] = k * 0.7;
           r.st.Chase_Levels[k % 24][k][0] = 15 * k;
         }
       }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    ChaseRig rig;
    t.fill(rig);
    // Both writers write the same bytes.
    const std::string fromMain = rig.file("main.chs");
    rig.menu(rig.main().SaveChase, fromMain);
    const std::string fromWing = rig.file("wing.chs");
    rig.wingMenu(rig.wing().Save_all, fromWing);
    const std::string first = readBytes(fromMain);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(readBytes(fromWing), first);
    EXPECT_EQ(first, chaseFileBytes(rig.st));
    const std::string single = rig.file("single.chs");
    rig.wingMenu(rig.wing().Single_Save, single);
    const std::string firstSingle = readBytes(single);

    // Loaded on a fresh desk and written again: the same bytes, through
    // either reader.
    ChaseRig other;
    other.menu(other.main().LoadChase, fromMain);
    EXPECT_EQ(chaseFileBytes(other.st), first);
    ChaseRig third;
    third.wingMenu(third.wing().Load_File, fromWing);
    EXPECT_EQ(chaseFileBytes(third.st), first);
    const std::string again = third.file("again.chs");
    third.wingMenu(third.wing().Save_all, again);
    EXPECT_EQ(readBytes(again), first);
    // The single chase into chase 0, written again as the chase shown.
    third.wingMenu(third.wing().Load_File, single);
    const std::string singleAgain = third.file("single-again.chs");
    third.wingMenu(third.wing().Single_Save, singleAgain);
    EXPECT_EQ(readBytes(singleAgain), firstSingle);
    EXPECT_EQ(other.messageCount() + third.messageCount(), 0u);
  }
}

TEST(ChaseFile, WindowsNamesOnDiskAreWindows1252) {
  ChaseRig rig;
  fillOdd(rig.st);
  const std::string bytes = chaseFileBytes(rig.st);
  EXPECT_NE(bytes.find("\r\nCaf\xE9 \x80 \x84quote\x93 \xDF\xFF\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n .333333333333333 \r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n 1E-05 \r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n 1E+20 \r\n"), std::string::npos);
}

// The variant line: only "All" exactly is the file of every chase.
TEST(ChaseFile, OnlyAllExactlyHoldsEveryChase) {
  ChaseRig maker;
  maker.st.Chase_Names[3] = "Three";
  maker.st.Chase_Steps[3] = 2;
  maker.st.Chase_Levels[1][2][3] = 99;
  maker.st.Step_Time[2][3] = 4;
  const std::string record = singleChaseFileBytes(maker.st, 3).substr(std::string("DMXCHASE V6\r\nSingle\r\n").size());
  for (const char* variant : {"Single", "all", "ALL", "All ", ""}) {
    SCOPED_TRACE(variant);
    ChaseRig rig;
    rig.st.Chase_Channel_Map[0] = 7;
    // Steps above the record's count keep what they held.
    rig.st.Step_Time[3][0] = 9;
    const std::string bytes = std::string("DMXCHASE V6\r\n") + variant + "\r\n" + record;
    files::RecordReader r(bytes);
    const ChaseParse p = parseChaseFile(rig.st, r, 0);
    EXPECT_EQ(p.outcome, ChaseParse::Outcome::Loaded);
    EXPECT_FALSE(p.all);
    EXPECT_EQ(rig.st.Chase_Names[0], "Three");
    EXPECT_EQ(rig.st.Chase_Steps[0], 2);
    EXPECT_EQ(rig.st.Chase_Levels[1][2][0], 99);
    EXPECT_EQ(rig.st.Step_Time[2][0], 4);
    EXPECT_EQ(rig.st.Step_Time[3][0], 9);
    EXPECT_EQ(rig.st.Chase_Channel_Map[0], 7);
    EXPECT_EQ(rig.st.Chase_Names[3], "");
  }
  // "All" sets map entries 0..23; entry 24 stays.
  ChaseRig rig;
  rig.st.Chase_Channel_Map[24] = 11;
  maker.st.Chase_Channel_Map[23] = 2;
  const std::string all = chaseFileBytes(maker.st);
  files::RecordReader r(all);
  const ChaseParse p = parseChaseFile(rig.st, r, 0);
  EXPECT_EQ(p.outcome, ChaseParse::Outcome::Loaded);
  EXPECT_TRUE(p.all);
  EXPECT_EQ(rig.st.Chase_Channel_Map[23], 2);
  EXPECT_EQ(rig.st.Chase_Channel_Map[24], 11);
  EXPECT_EQ(rig.st.Chase_Names[3], "Three");
}

// A file that holds what the tables cannot hold stops the load on that
// line with a message; what was read before it stays, the rest is kept.
TEST(ChaseFile, ValuesTheTablesCannotHoldStopTheLoad) {
  struct Case {
    const char* what;
    std::size_t line;  // 1-based line to replace
    const char* with;
    const char* message;
  };
  // Single file of chase 0 with two steps: line 4 is the step count, 5 the
  // fixture, 7 slot 0's duration, 57..62 slot 0's pad positions.
  const Case cases[] = {
      {"17 steps", 4, " 17 ", "Line 4 of the file F holds 17, where the desk takes 0 to 16."},
      {"a negative step count", 4, "-1 ", "Line 4 of the file F holds -1, where the desk takes 0 to 16."},
      {"fixture 21", 5, " 21 ", "Line 5 of the file F holds 21, where the desk takes 0 to 20."},
      {"pad button 21", 57, " 21 ", "Line 57 of the file F holds 21, where the desk takes 0 to 20."},
      {"a level past 32 bits", 9, " 4294967296 ", "Line 9 of the file F is not a number the desk can take."},
      {"a duration that is no number", 7, "abc", "Line 7 of the file F is not a number the desk can take."},
  };
  ChaseRig maker;
  maker.st.Chase_Names[0] = "New";
  maker.st.Chase_Steps[0] = 2;
  const std::string good = singleChaseFileBytes(maker.st, 0);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    std::vector<std::string> lines = linesOf(good);
    lines[t.line - 1] = t.with;
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    ChaseRig rig;
    rig.st.Chase_Steps[0] = 5;
    rig.st.Chase_Fixture[0] = 3;
    const std::string path = rig.file("bad.chs");
    writeBytes(path, bytes);
    rig.menu(rig.main().LoadChase, path);
    std::string expected = t.message;
    expected.replace(expected.find(" F "), 3, " " + path + " ");
    EXPECT_EQ(rig.lastMessage().substr(0, expected.size()), expected);
    EXPECT_EQ(rig.st.Chase_Names[0], "New");  // read before the line
    // The cell of the refused line keeps its value.
    EXPECT_EQ(rig.st.Chase_Steps[0], t.line == 4 ? 5 : 2);
    if (t.line <= 5) EXPECT_EQ(rig.st.Chase_Fixture[0], 3);
    else EXPECT_EQ(rig.st.Chase_Fixture[0], 0);
    // The refresh still shows what was loaded.
    EXPECT_EQ(rig.wing().Chase_Sel.text(), "New");
    EXPECT_EQ(rig.desk.Playdesk().Command1[0].text(), "New");
  }
}

}  // namespace
}  // namespace velorix::testing
