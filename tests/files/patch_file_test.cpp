// The patch file: its exact lines, byte-for-byte round trips, refused
// headers, loads that stop early, saves that fail, and the desk's refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_number.h"
#include "files/editpatchlist.h"
#include "files/patch_file.h"
#include "files/record_file.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

TEST(PatchFile, DefaultDeskLinesAndRoundTrip) {
  FilesRig rig;
  const std::string path = rig.file("default.pat");
  rig.menu(rig.main().savepatch, path);
  const std::string first = readBytes(path);
  const std::vector<std::string> lines = linesOf(first);
  ASSERT_EQ(lines.size(), 162u);
  EXPECT_EQ(first.substr(0, 12), "DMXPATCHV3\r\n");
  for (int c = 0; c < 32; ++c) {
    EXPECT_EQ(lines[1 + 3 * c], plainText(c + 1));
    EXPECT_EQ(lines[2 + 3 * c], plainText(c + 1));
    EXPECT_EQ(lines[3 + 3 * c], "16776960");
  }
  for (int l = 98; l <= 162; ++l) EXPECT_EQ(lines[l - 1], l <= 129 ? " " + plainText(l - 97) + " " : " 0 ") << l;
  EXPECT_EQ(first.size() % 2, 0u);
  EXPECT_EQ(first.substr(first.size() - 5), " 0 \r\n");

  // Loaded and saved again by the same commands: the same bytes.
  FilesRig other;
  other.menu(other.main().loadpatch, path);
  const std::string again = other.file("again.pat");
  other.menu(other.main().savepatch, again);
  EXPECT_EQ(readBytes(again), first);
  EXPECT_EQ(other.messageCount(), 0u);
}

TEST(PatchFile, ChannelNamesInWindows1252RoundTrip) {
  FilesRig rig;
  rig.st.Channel_Info[1][0] = "Fa\xC3\xA7" "ade";            // Façade
  rig.st.Channel_Info[2][0] = "Fa\xC3\xA7" "a";
  rig.st.Channel_Info[1][1] = "B\xC3\xBChne links \xE2\x80\x93 2";  // Bühne links – 2
  rig.st.Channel_Info[2][1] = "\xE2\x82\xAC" "10";           // €10
  rig.st.Channel_Info[1][2] = "  blanks kept  ";
  rig.st.Channel_Info[2][2] = "";
  rig.st.Channel_Info[3][2] = "255";
  rig.st.Patch_Table[40] = 3;
  rig.st.Patch_Table[64] = 32;
  const std::string path = rig.file("names.pat");
  rig.menu(rig.main().savepatch, path);
  const std::string bytes = readBytes(path);
  EXPECT_NE(bytes.find("Fa\xE7" "ade\r\nFa\xE7" "a\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("B\xFChne links \x96 2\r\n\x80" "10\r\n"), std::string::npos);

  FilesRig other;
  other.menu(other.main().loadpatch, path);
  for (int p = 1; p <= 3; ++p)
    for (int c = 0; c < 32; ++c) EXPECT_EQ(other.st.Channel_Info[p][c], rig.st.Channel_Info[p][c]) << p << "," << c;
  EXPECT_EQ(other.st.Patch_Table[40], 3);
  EXPECT_EQ(other.st.Patch_Table[64], 32);
  const std::string again = other.file("again.pat");
  other.menu(other.main().savepatch, again);
  EXPECT_EQ(readBytes(again), bytes);
}

TEST(PatchFile, WrongHeadersAreRefusedAndChangeNothing) {
  FilesRig maker;
  const std::string valid = patchFileBytes(maker.st);
  std::string lfOnly;
  for (char c : valid)
    if (c != '\r') lfOnly += c;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"letter case", "dmxpatchv3" + valid.substr(10)},
      {"trailing blank", "DMXPATCHV3 " + valid.substr(10)},
      {"leading blank", " DMXPATCHV3" + valid.substr(10)},
      {"LF-only line ends", lfOnly},
      {"another format", "DMXSUBMIXV4\r\n"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    FilesRig rig;
    rig.st.Patch_File = "before.pat";
    rig.st.Patch_Table[0] = 9;
    rig.st.Channel_Info[2][0] = "Kept";
    const std::string path = rig.file("wrong.pat");
    writeBytes(path, c.bytes);
    rig.menu(rig.main().loadpatch, path);
    ASSERT_EQ(rig.messageCount(), 1u) << c.what;
    const auto& m = rig.dialogs.messages().back().request;
    EXPECT_EQ(m.text, "Not a DMXPATCH V.3 file !") << c.what;
    EXPECT_EQ(m.title, "Velorix Live V10") << c.what;
    EXPECT_EQ(m.icon, toolkit::MsgIcon::None) << c.what;
    EXPECT_EQ(m.buttons, toolkit::MsgButtons::OK) << c.what;
    EXPECT_EQ(rig.st.Patch_Table[0], 9) << c.what;
    EXPECT_EQ(rig.st.Channel_Info[2][0], "Kept") << c.what;
    EXPECT_EQ(rig.st.Channel_Info[2][1], "2") << c.what;
    EXPECT_EQ(rig.main().Text3[1].text(), "2") << c.what;
    EXPECT_EQ(rig.st.Patch_File, "before.pat") << c.what << ": a refused file does not become the current one";
  }
}

TEST(PatchFile, LoadTouchesTheFirst65AddressesOnly) {
  FilesRig maker;
  for (int a = 0; a < 512; ++a) maker.st.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
  const std::string path = maker.file("wide.pat");
  maker.menu(maker.main().savepatch, path);
  EXPECT_EQ(linesOf(readBytes(path)).size(), 162u) << "only entries 0..64 are written";

  FilesRig rig;
  rig.st.Patch_Table[65] = 7;
  rig.st.Patch_Table[511] = 8;
  rig.menu(rig.main().loadpatch, path);
  EXPECT_EQ(rig.st.Patch_Table[64], 1);
  EXPECT_EQ(rig.st.Patch_Table[40], 9);
  EXPECT_EQ(rig.st.Patch_Table[65], 7);
  EXPECT_EQ(rig.st.Patch_Table[511], 8);
  EXPECT_EQ(rig.st.Patch_File, path);
}

TEST(PatchFile, LoadRefreshesTheMainDeskAndTheEditor) {
  FilesRig maker;
  maker.st.Channel_Info[1][4] = "Front wash";
  maker.st.Channel_Info[2][4] = "Fron";
  maker.st.Channel_Info[3][4] = "255";
  maker.st.Channel_Info[1][5] = " 6";  // its own signed number: the strip keeps its tips and colour
  maker.st.Channel_Info[2][5] = "Six";
  maker.st.Channel_Info[3][5] = "65280";
  maker.st.Patch_Table[0] = 5;
  const std::string path = maker.file("refresh.pat");
  maker.menu(maker.main().savepatch, path);

  FilesRig rig;
  rig.desk.editpatchlist().show();
  rig.menu(rig.main().loadpatch, path);
  Hoofdblad& m = rig.main();
  EXPECT_EQ(m.Text3[4].text(), "Fron");
  EXPECT_EQ(m.Text3[4].toolTip(), " Ch  5 Front wash");
  EXPECT_EQ(m.Slider1[4].toolTip(), " Channel  5 Front wash");
  EXPECT_EQ(m.Text3[4].backColour(), 255u);
  EXPECT_EQ(m.Text3[5].text(), "Six");
  EXPECT_EQ(m.Text3[5].toolTip(), " Ch  6 6");
  EXPECT_EQ(m.Slider1[5].toolTip(), "level on channel 6");
  EXPECT_EQ(m.Text3[5].backColour(), colours::kCyan);
  // The default description "1" is not the signed text " 1": the tips name it.
  EXPECT_EQ(m.Text3[0].toolTip(), " Ch  1 1");
  editpatchlist& e = rig.desk.editpatchlist();
  EXPECT_EQ(e.caption(), "Edit patchlist " + path);
  EXPECT_EQ(e.Text1[0].text(), " 5");
}

TEST(PatchFile, ALoadThatStopsEarlyKeepsWhatItRead) {
  FilesRig maker;
  for (int c = 0; c < 32; ++c) maker.st.Channel_Info[2][c] = "N" + plainText(c);
  for (int a = 0; a < 65; ++a) maker.st.Patch_Table[a] = 7;
  const std::string valid = patchFileBytes(maker.st);
  std::vector<std::string> lines = linesOf(valid);
  const auto join = [](const std::vector<std::string>& ls, std::size_t count) {
    std::string b;
    for (std::size_t i = 0; i < count; ++i) b += ls[i] + "\r\n";
    return b;
  };
  {  // The file ends after line 50: channels 0..15 are read, the rest kept.
    FilesRig rig;
    const std::string path = rig.file("short.pat");
    writeBytes(path, join(lines, 50));
    rig.menu(rig.main().loadpatch, path);
    EXPECT_EQ(rig.lastMessage(), "The file " + path +
                                     " ends after line 50, before all its values. The values it holds were loaded; "
                                     "the others were kept.");
    EXPECT_EQ(rig.st.Channel_Info[2][15], "N15");
    EXPECT_EQ(rig.main().Text3[15].text(), "N15");
    EXPECT_EQ(rig.st.Channel_Info[2][16], "17");
    EXPECT_EQ(rig.st.Patch_Table[0], 1);
    EXPECT_EQ(rig.st.Patch_File, path) << "part of the file was loaded";
  }
  {  // Line 100 is no number: entries 0 and 1 are read, the rest kept.
    FilesRig rig;
    lines[99] = "three";
    const std::string path = rig.file("bad.pat");
    writeBytes(path, join(lines, lines.size()));
    rig.menu(rig.main().loadpatch, path);
    EXPECT_EQ(rig.lastMessage(), "Line 100 of the file " + path +
                                     " is not a number the desk can take. The values before it were loaded; the "
                                     "others were kept.");
    EXPECT_EQ(rig.st.Patch_Table[1], 7);
    EXPECT_EQ(rig.st.Patch_Table[2], 3);
    EXPECT_EQ(rig.st.Patch_Table[3], 4);
  }
}

TEST(PatchFile, AFileThatCannotBeOpenedChangesNothing) {
  FilesRig rig;
  rig.st.Patch_File = "before.pat";
  const std::string path = rig.file("missing.pat");
  rig.menu(rig.main().loadpatch, path);
  EXPECT_EQ(rig.lastMessage(), "Cannot open the file " + path + " (No such file or directory). Nothing was loaded from it.");
  EXPECT_EQ(rig.st.Patch_File, "before.pat");
  EXPECT_EQ(rig.st.Patch_Table[0], 1);
}

TEST(PatchFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
  FilesRig rig;
  const std::string path = rig.file("show.pat");
  rig.menu(rig.main().savepatch, path);
  const std::string old = readBytes(path);
  rig.st.Patch_Table[0] = 12;
  rig.disk.failAfterBytes = 700;  // the disk fills up half way through
  rig.menu(rig.main().savepatch, path);
  EXPECT_EQ(rig.lastMessage(), "Cannot save the file " + path + " (No space left on device). The file on disk is as it was.");
  EXPECT_EQ(rig.dialogs.messages().back().request.icon, toolkit::MsgIcon::Warning);
  EXPECT_EQ(readBytes(path), old);
  rig.disk.heal();
  rig.disk.refuseCreate = EACCES;  // a folder that is not writable
  rig.menu(rig.main().savepatch, path);
  EXPECT_EQ(rig.lastMessage(), "Cannot save the file " + path + " (Permission denied). The file on disk is as it was.");
  EXPECT_EQ(readBytes(path), old);
  rig.disk.heal();
  rig.menu(rig.main().savepatch, path);
  EXPECT_EQ(linesOf(readBytes(path))[97], " 12 ");
}

TEST(PatchFile, CancelAndPatternNamesWriteNothing) {
  FilesRig rig;
  std::vector<std::string> opened;
  rig.disk.onOpen = [&](files::FileAccess, const std::string& p) { opened.push_back(p); };
  rig.st.Patch_File = "current.pat";
  rig.menu(rig.main().savepatch, std::nullopt);
  rig.menu(rig.main().loadpatch, std::nullopt);
  EXPECT_EQ(rig.st.Patch_File, "current.pat");
  rig.menu(rig.main().savepatch, "*.pat");
  EXPECT_EQ(rig.st.Patch_File, "*.pat");
  rig.menu(rig.main().loadpatch, "*.pat");
  rig.menu(rig.main().savepatch, "");
  EXPECT_EQ(rig.st.Patch_File, "");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(rig.messageCount(), 0u);
}

}  // namespace
}  // namespace velorix::testing
