// The project's six files: a save writes them in order, and a save, a load
// on a fresh desk and a save again give the same bytes in each (the project
// file counts the second save); a save that fails part way leaves the
// files as the message says; the information text and the companion names.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "files/project_file.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

namespace fs = std::filesystem;

// Every table the six files hold, filled with values that differ from cell
// to cell and from the start-up values, inside what the loaders take.
void fillDesk(DeskState& s) {
  std::uint32_t seed = 12345;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  const auto text = [&](const char* what, int i) { return std::string(what) + " " + std::to_string(i) + ", \"é\""; };
  for (int c = 0; c < 32; ++c) {
    s.Channel_Info[1][c] = text("Dimmer", c);
    s.Channel_Info[2][c] = "D" + std::to_string(c);
    s.Channel_Info[3][c] = std::to_string(next(16777216));
  }
  for (int a = 0; a <= 64; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(next(33));
  for (int p = 0; p < 25; ++p) s.Chase_Channel_Map[p] = static_cast<std::int16_t>(next(32));
  for (int q = 0; q <= 32; ++q) {
    s.Chase_Names[q] = text("Chase", q);
    s.Chase_Steps[q] = static_cast<std::int16_t>(next(17));
    s.Chase_Fixture[q] = static_cast<std::int16_t>(next(21));
    s.Chase_Loop[q] = next(2) == 1;
    for (int i = 0; i <= 16; ++i) {
      s.Step_Time[i][q] = next(4000) / 8.0;
      s.Step_Fade[i][q] = next(800) / 16.0;
      for (int p = 0; p < 25; ++p) {
        s.Chase_Levels[p][i][q] = next(256);
        s.Chase_Functions[p][i][q] = static_cast<std::int16_t>(next(3));
      }
      for (int k = 0; k < 6; ++k) s.Step_Moves[k][i][q] = static_cast<std::int16_t>(next(k < 4 ? 21 : 256));
    }
  }
  for (int k = 0; k < 12; ++k) {
    s.Submix_Names[k] = text("Sub", k);
    for (int c = 0; c < 32; ++c) s.Submix_Levels[c][k] = next(256);
  }
  for (int b = 0; b < 6; ++b) {
    s.Flash_Buttons[0][b] = text("Flash", b);
    s.Flash_Buttons[1][b] = std::to_string(next(16777216));
    s.Flash_Levels[b] = static_cast<std::int16_t>(next(256));
    for (int slot = 0; slot < 6; ++slot) s.Flash_Channels[slot][b] = static_cast<std::int16_t>(next(33));
  }
  s.Screen_Count = 7;
  for (int n = 0; n <= 7; ++n) {
    s.Screen_Names[n] = text("Screen", n);
    s.Screen_Next[n] = static_cast<std::int16_t>(next(100));
    s.Screen_Chase[n] = static_cast<std::int16_t>(next(33));
    s.Screen_Instant[n] = next(2) == 1;
    for (int k = 0; k < 5; ++k) s.Screen_Params[n][k] = static_cast<std::int16_t>(next(256));
    for (int k = 0; k < 13; ++k) s.Screen_Submix_Levels[n][k] = static_cast<std::int16_t>(next(256));
    for (int c = 0; c < 33; ++c) s.Screen_Levels[n][c] = static_cast<std::int16_t>(next(256));
  }
  for (int f = 0; f <= 20; ++f) {
    s.Fixture_Names[f] = text("Fixture", f);
    for (int k = 0; k < 6; ++k) s.Fixture_Functions[k][f] = text("Function", k);
    for (int m = 0; m < 4; ++m)
      for (int b = 0; b < 21; ++b) {
        s.Fixture_Buttons[b][m][f] = b % 3 == 0 ? "" : text("Button", b);
        s.Fixture_Min[b][m][f] = static_cast<std::int16_t>(next(256));
        s.Fixture_Max[b][m][f] = static_cast<std::int16_t>(next(256));
        s.Fixture_Colours[b][m][f] = std::to_string(next(16777216));
      }
  }
  s.Output_Device = 2;
  s.Port_Address = 632;
  s.Project_Author = "Anne, \"Stage\"";
  s.Project_Info = "Gala, act 1\r\n\"quoted\"\r\n 42 \r\n\r\nlast line";
}

std::string withoutLastFour(const std::string& path) { return path.substr(0, path.size() - 4); }

std::vector<std::string> sixFiles(const std::string& project) {
  const std::string base = withoutLastFour(project);
  return {project, base + ".chs", base + ".pat", base + ".sbm", base + ".sld", base + ".fxt"};
}

// The project file's line that holds the save counter (from 1): the header,
// the device, the port, 19 map entries, the author, the date, the counter.
constexpr std::size_t kCounterLine = 25;

TEST(ProjectFile, SaveLoadAndSaveAgainGiveTheSameBytesInEachOfTheSixFiles) {
  FilesRig first;
  fillDesk(first.st);
  std::vector<std::string> written;
  first.disk.onOpen = [&](files::FileAccess a, const std::string& p) {
    if (a == files::FileAccess::Write) written.push_back(p);
  };
  const std::string saved = first.file("gala.prd");
  first.menu(first.main().Save_As_Project, saved);
  ASSERT_EQ(first.messageCount(), 0u) << first.lastMessage();
  EXPECT_EQ(written, sixFiles(saved)) << "project, chase, patch, submix, show, fixture";

  // A desk that starts afresh loads the project, in the same order, and
  // saves it under another name.
  FilesRig second;
  std::vector<std::string> read;
  second.disk.onOpen = [&](files::FileAccess a, const std::string& p) {
    if (a == files::FileAccess::Read) read.push_back(p);
  };
  second.menu(second.main().loadproject, saved);
  ASSERT_EQ(second.messageCount(), 0u) << second.lastMessage();
  EXPECT_EQ(read, sixFiles(saved));
  const std::string again = second.file("gala.prd");
  second.menu(second.main().Save_As_Project, again);
  ASSERT_EQ(second.messageCount(), 0u) << second.lastMessage();

  const std::vector<std::string> before = sixFiles(saved), after = sixFiles(again);
  for (std::size_t i = 1; i < before.size(); ++i) {
    SCOPED_TRACE(before[i]);
    const std::string bytes = readBytes(before[i]);
    EXPECT_GT(bytes.size(), 100u);
    EXPECT_EQ(readBytes(after[i]), bytes);
  }
  // The project file: the same, but for the counter of the second save.
  std::vector<std::string> once = linesOf(readBytes(saved)), twice = linesOf(readBytes(again));
  ASSERT_EQ(once.size(), twice.size());
  ASSERT_GT(once.size(), kCounterLine);
  EXPECT_EQ(once[kCounterLine - 1], " 1 ");
  EXPECT_EQ(twice[kCounterLine - 1], " 2 ");
  twice[kCounterLine - 1] = once[kCounterLine - 1];
  EXPECT_EQ(twice, once);
  EXPECT_EQ(readBytes(again).substr(readBytes(again).size() - 11), "last line\r\n");
}

// A project saved once, then changed: what each save that fails must not
// bring to disk.
struct SavedProject : FilesRig {
  std::string path = file("gala.prd");
  std::vector<std::string> files = sixFiles(path);
  std::vector<std::string> old;

  // Saved once; then every file's contents change, and the date.
  void saveFirst() {
    menu(main().Save_As_Project, path);
    ASSERT_EQ(messageCount(), 0u) << lastMessage();
    for (const std::string& f : files) old.push_back(readBytes(f));
    st.Chase_Names[0] = "new";
    st.Channel_Info[1][0] = "new";
    st.Submix_Names[0] = "new";
    st.Screen_Names[0] = "new";
    st.Fixture_Names[0] = "new";
    st.Project_Changed = -1;
    st.Project_Date = "earlier";
  }
  std::vector<std::string> namesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void expectCountsForNothing() {
    EXPECT_EQ(st.Project_Version, 1);
    EXPECT_EQ(st.Project_Date, "earlier");
    EXPECT_EQ(st.Project_Changed, -1);
  }
};

TEST(ProjectSave, AFileThatCannotBeWrittenLeavesEveryFileOfTheProjectAsItWas) {
  for (std::size_t failing = 0; failing < 6; ++failing) {
    SavedProject rig;
    rig.saveFirst();
    SCOPED_TRACE(rig.files[failing]);
    // Something at that name that is no file: its copy is never made, and
    // the copies of the files before it are dropped.
    fs::remove(rig.files[failing]);
    fs::create_directory(rig.files[failing]);
    rig.main().SaveProject.userClick();
    ASSERT_EQ(rig.messageCount(), 1u);
    EXPECT_EQ(rig.lastMessage(), "Cannot save the project: the file " + rig.files[failing] +
                                     " could not be written (Is a directory). Nothing of the project was saved: "
                                     "its files on disk are as they were.");
    for (std::size_t i = 0; i < 6; ++i) {
      if (i == failing) continue;
      EXPECT_EQ(readBytes(rig.files[i]), rig.old[i]) << rig.files[i];
    }
    EXPECT_EQ(rig.namesInFolder(), (std::vector<std::string>{"gala.chs", "gala.fxt", "gala.pat", "gala.prd",
                                                             "gala.sbm", "gala.sld"}))
        << "no copy is left behind";
    rig.expectCountsForNothing();
  }
}

TEST(ProjectSave, AFullDiskAtTheLastFileLeavesEveryFileAsItWas) {
  SavedProject rig;
  rig.saveFirst();
  // The fixture file is by far the largest: only it does not fit.
  rig.disk.failAfterBytes = 30000;
  rig.main().SaveProject.userClick();
  EXPECT_EQ(rig.lastMessage(), "Cannot save the project: the file " + rig.files[5] +
                                   " could not be written (No space left on device). Nothing of the project was "
                                   "saved: its files on disk are as they were.");
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(readBytes(rig.files[i]), rig.old[i]) << rig.files[i];
  EXPECT_EQ(rig.namesInFolder().size(), 6u);
  rig.expectCountsForNothing();
}

TEST(ProjectSave, AFileThatFailsAsItTakesItsNewBytesIsNamedWithWhatEachFileHolds) {
  SavedProject rig;
  rig.saveFirst();
  // The submix file has a second name, so it is rewritten in place once
  // every copy is whole; the rewrite stops part way.
  fs::create_hard_link(rig.files[3], rig.file("other.sbm"));
  rig.disk.failRewriteAfterBytes = 100;
  rig.main().SaveProject.userClick();
  ASSERT_EQ(rig.messageCount(), 1u);
  const std::string message = rig.lastMessage();
  const std::string head = "Cannot save the project: the file " + rig.files[3] +
                           " could not be written (Input/output error). The project on disk is saved only in part: " +
                           rig.files[0] + ", " + rig.files[1] + " and " + rig.files[2] + " hold the new project; " +
                           rig.files[3] + " was rewritten only in part, and its whole new contents are kept as ";
  const std::string tail = "; " + rig.files[4] + " and " + rig.files[5] + " are as they were before.";
  ASSERT_EQ(message.substr(0, head.size()), head) << message;
  ASSERT_GT(message.size(), head.size() + tail.size());
  EXPECT_EQ(message.substr(message.size() - tail.size()), tail) << message;
  const std::string copy = message.substr(head.size(), message.size() - head.size() - tail.size());

  // The first three hold the new project; the submix file's whole new
  // bytes are in the copy named; the last two are as they were.
  EXPECT_EQ(linesOf(readBytes(rig.files[0]))[kCounterLine - 1], " 2 ");
  EXPECT_EQ(linesOf(readBytes(rig.files[1]))[26], "new");  // after the header, "All" and the map
  EXPECT_EQ(linesOf(readBytes(rig.files[2]))[1], "new");
  EXPECT_EQ(linesOf(readBytes(copy))[1], "new");
  EXPECT_EQ(readBytes(rig.files[4]), rig.old[4]);
  EXPECT_EQ(readBytes(rig.files[5]), rig.old[5]);
  rig.expectCountsForNothing();
}

TEST(ProjectFile, TheInformationTextComesBackExactlyAsItWasSaved) {
  const char* texts[] = {
      "",
      "one line",
      "first\r\nsecond",
      "ends with a break\r\n",
      "\r\n\r\nblank lines around\r\n\r\n",
      "Act 1, scene 2\r\n\"Spot\", left\r\n 42 \r\n-7\r\nTrue",
      "a lone\nLF stays inside its line",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    DeskState saved;
    saved.Project_Info = text;
    const std::string bytes = projectFileBytes(saved);
    // The file holds the text unchanged, then one line end.
    EXPECT_EQ(bytes.substr(bytes.size() - std::string(text).size() - 2), std::string(text) + "\r\n");
    DeskState loaded;
    files::RecordReader r(bytes);
    ASSERT_EQ(parseProjectFile(loaded, r).result, files::LoadResult::Loaded);
    EXPECT_EQ(loaded.Project_Info, text);
    EXPECT_EQ(projectFileBytes(loaded), bytes);
  }
  // Lines that end in a lone CR, as some editors leave them, read as lines.
  DeskState loaded;
  const std::string empty = projectFileBytes(loaded);  // its last line is the empty text
  const std::string lonely = empty.substr(0, empty.size() - 2) + "one\rtwo\r";
  files::RecordReader r(lonely);
  ASSERT_EQ(parseProjectFile(loaded, r).result, files::LoadResult::Loaded);
  EXPECT_EQ(loaded.Project_Info, "one\r\ntwo");
}

TEST(ProjectFile, TheCompanionsAreNamedFromTheNameLessItsLastFourCharacters) {
  struct Case {
    const char* project;
    const char* base;
  };
  const Case cases[] = {
      {"gala.prd", "gala"},         {"/shows/spring/gala.prd", "/shows/spring/gala"},
      {"gala.prdx", "gala."},       {"show.pd", "sho"},
      {"gala.pré", "gala"},  // a character of several bytes counts once
      {".prd", ""},                 {"abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    EXPECT_EQ(projectBase(c.project), c.base);
    const ProjectFiles f = projectFiles(c.project);
    EXPECT_EQ(f.project, c.project);
    EXPECT_EQ(f.patch, std::string(c.base) + ".pat");
    EXPECT_EQ(f.fixture, std::string(c.base) + ".fxt");
  }
}

}  // namespace
}  // namespace velorix::testing
