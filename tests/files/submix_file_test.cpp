// The submix file: its lines, round trips, the wing's and main desk's
// refresh after a load, refused headers and the bare pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/record_file.h"
#include "files/submix_file.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

// Channel steps by 7 and submix by 13, so swapped indexes show: channel 1 of submix 0 holds 7,
// channel 0 of submix 1 would hold 13. The modulo keeps levels in 0..255; channel 31 of submix 11
// gives 360, stored as 104.
void fillSubmixes(DeskState& s) {
  for (int k = 0; k < 12; ++k) {
    s.Submix_Names[k] = "Sub " + std::to_string(k);
    for (int c = 0; c < 32; ++c) s.Submix_Levels[c][k] = (c * 7 + k * 13) % 256;
  }
  s.Submix_Names[3] = "Stage left";
  // An empty name must still take up a line, or every later record would shift.
  s.Submix_Names[0] = "";
  s.Submix_Names[5] = "\xC3\x89t\xC3\xA9 salle";  // Été salle
  s.Submix_Levels[0][1] = 255;
}

TEST(SubmixFile, LinesAndRoundTrip) {
  FilesRig rig;
  fillSubmixes(rig.st);
  const std::string path = rig.file("subs.sbm");
  rig.menu(rig.main().Save_Submix, path);
  const std::string first = readBytes(path);
  const std::vector<std::string> lines = linesOf(first);
  // One header line, then 12 submixes of one name and 32 levels each: 1 + 12 * 33 = 397.
  ASSERT_EQ(lines.size(), 397u);
  EXPECT_EQ(lines[0], "DMXSUBMIXV4");
  EXPECT_EQ(lines[1], "");             // submix 0's name
  EXPECT_EQ(lines[1 + 33], "Sub 1");   // submix 1's name
  EXPECT_EQ(lines[2 + 33], " 255 ");   // channel 0 of submix 1
  // Names are UTF-8 in memory but one byte per accented letter in the file, so C3 89 is written as
  // C9.
  EXPECT_NE(first.find("\xC9t\xE9 salle\r\n"), std::string::npos);

  // A second rig starts without the filled tables, so matching values must have come from the
  // file.
  FilesRig other;
  other.menu(other.main().Load_Submix, path);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(other.st.Submix_Names[k], rig.st.Submix_Names[k]);
    for (int c = 0; c < 32; ++c) EXPECT_EQ(other.st.Submix_Levels[c][k], rig.st.Submix_Levels[c][k]);
  }
  const std::string again = other.file("again.sbm");
  other.menu(other.main().Save_Submix, again);
  EXPECT_EQ(readBytes(again), first);
}

TEST(SubmixFile, LoadRefreshesTheWingAndTheMainDesk) {
  FilesRig maker;
  fillSubmixes(maker.st);
  const std::string path = maker.file("subs.sbm");
  maker.menu(maker.main().Save_Submix, path);

  FilesRig rig;
  // Chosen before the load, so the main desk's text has to follow submix 3's new name.
  rig.st.Current_Submix = 3;
  rig.menu(rig.main().Load_Submix, path);
  Playdesk& w = rig.wing();
  EXPECT_EQ(w.Text2[3].text(), "Stage ");
  EXPECT_EQ(w.Slider1[3].toolTip(), " Submix 3 Stage left");
  EXPECT_EQ(w.Text2[0].text(), "");
  EXPECT_EQ(w.Slider1[0].toolTip(), " Submix 0 ");
  // The wing's label keeps six characters, not six bytes: these six take eight bytes in UTF-8. The
  // tooltip keeps the full name.
  EXPECT_EQ(w.Text2[5].text(), "\xC3\x89t\xC3\xA9 sa");
  EXPECT_EQ(rig.main().Submix_Text.text(), "Stage left");
  EXPECT_EQ(rig.main().Submix_File, path);
}

TEST(SubmixFile, RefusedAndMissingFilesChangeNothing) {
  FilesRig maker;
  fillSubmixes(maker.st);
  const std::string valid = submixFileBytes(maker.st);
  // The header is 11 characters long. Wrong case or one trailing space is enough to refuse the
  // file, even with a valid body behind it.
  const std::string cases[] = {"dmxsubmixv4" + valid.substr(11), "DMXSUBMIXV4 " + valid.substr(11),
                               "DMXPATCHV3\r\n"};
  for (const std::string& bytes : cases) {
    FilesRig rig;
    rig.main().Submix_File = "before.sbm";
    const std::string path = rig.file("wrong.sbm");
    writeBytes(path, bytes);
    rig.menu(rig.main().Load_Submix, path);
    EXPECT_EQ(rig.lastMessage(), "Not a DMX SUBMIX V.4 file !");
    EXPECT_EQ(rig.st.Submix_Names[3], "");
    // The valid body holds 255 here, so 0 shows that nothing after the header was stored.
    EXPECT_EQ(rig.st.Submix_Levels[0][1], 0);
    EXPECT_EQ(rig.wing().Text2[3].text(), "");
    EXPECT_EQ(rig.main().Submix_File, "before.sbm");
  }
  FilesRig rig;
  rig.menu(rig.main().Load_Submix, rig.file("missing.sbm"));
  EXPECT_EQ(rig.messageCount(), 1u);
  EXPECT_EQ(rig.main().Submix_File, "");
}

TEST(SubmixFile, APatternOrACancelWritesNothing) {
  FilesRig rig;
  std::vector<std::string> opened;
  rig.disk.onOpen = [&](files::FileAccess, const std::string& p) { opened.push_back(p); };
  // The cancel comes first because the pattern below is kept as Submix_File, although no file is
  // opened for it.
  rig.menu(rig.main().Save_Submix, std::nullopt);
  EXPECT_EQ(rig.main().Submix_File, "");
  rig.menu(rig.main().Save_Submix, "*.sbm");
  rig.menu(rig.main().Load_Submix, "*.sbm");
  EXPECT_EQ(rig.main().Submix_File, "*.sbm");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(rig.messageCount(), 0u);
}

}  // namespace
}  // namespace velorix::testing
