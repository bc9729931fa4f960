// The main desk's formats as rows: each reader fills the tables of a desk
// that has no window and makes none, and the refresh after a load that
// stopped early shows the records the reader reached and no others.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "files/desk_files.h"
#include "files/patch_file.h"
#include "files/submix_file.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

struct FormatCase {
  const char* name;
  files::DeskFile which;
  std::string (*bytes)(const DeskState&);
  std::function<void(DeskState&)> fill;
  int records;  // of a whole file
  // A file cut after this many lines stops inside record `reached - 1`.
  std::size_t cutAfter;
  int reached;
  // The display of one record on the started desk.
  std::function<toolkit::Control&(DeskRig&, int record)> display;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

const FormatCase kFormats[] = {
    {"Patch", files::DeskFile::Patch, patchFileBytes,
     [](DeskState& s) {
       for (int c = 0; c < 32; ++c) s.Channel_Info[1][c] = "Wash " + std::to_string(c);
       s.Patch_Table[64] = 12;
     },
     32, 50, 17,  // the file ends on channel 17's description
     [](DeskRig& r, int c) -> toolkit::Control& { return r.main().Slider1[c]; }},
    {"Submix", files::DeskFile::Submix, submixFileBytes,
     [](DeskState& s) {
       for (int k = 0; k < 12; ++k) s.Submix_Names[k] = "Sub " + std::to_string(k);
       s.Submix_Levels[31][11] = 200;
     },
     12, 1 + 33 * 3 + 5, 4,  // the file ends among submix 4's levels
     [](DeskRig& r, int k) -> toolkit::Control& { return r.wing().Slider1[k]; }},
};

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, TheReaderFillsTheTablesOfADeskWithNoWindow) {
  const FormatCase& c = GetParam();
  const files::DeskFileFormat& f = files::deskFile(c.which);
  FilesRig maker;
  c.fill(maker.st);
  const std::string path = maker.file("whole");
  f.currentName(maker.desk) = path;
  ASSERT_TRUE(f.write(maker.desk));

  DeskRig bare({.start = false, .files = &maker.disk});
  const files::ReadOutcome whole = f.read(bare.desk, path);
  EXPECT_EQ(whole.result, files::LoadResult::Loaded);
  EXPECT_EQ(whole.records, c.records);
  EXPECT_EQ(c.bytes(bare.st), c.bytes(maker.st));

  const std::string cut = maker.file("cut");
  const std::vector<std::string> lines = linesOf(readBytes(path));
  std::string head;
  for (std::size_t i = 0; i < c.cutAfter; ++i) head += lines[i] + "\r\n";
  writeBytes(cut, head);
  DeskRig other({.start = false, .files = &maker.disk});
  const files::ReadOutcome part = f.read(other.desk, cut);
  EXPECT_EQ(part.result, files::LoadResult::Partial);
  EXPECT_EQ(part.records, c.reached);
  EXPECT_EQ(other.dialogs.messages().size(), 1u) << "the stop is told";

  EXPECT_TRUE(bare.desk.windows().empty());
  EXPECT_TRUE(other.desk.windows().empty());
}

TEST_P(Formats, AShortFileRefreshesTheRecordsItReached) {
  const FormatCase& c = GetParam();
  const files::DeskFileFormat& f = files::deskFile(c.which);
  FilesRig rig;
  FilesRig maker;
  c.fill(maker.st);
  const std::vector<std::string> lines = linesOf(c.bytes(maker.st));
  std::string head;
  for (std::size_t i = 0; i < c.cutAfter; ++i) head += lines[i] + "\r\n";
  const std::string path = rig.file("cut");
  writeBytes(path, head);
  for (int r = 0; r < c.records; ++r) c.display(rig, r).setToolTip("as it was");

  f.currentName(rig.desk) = path;
  EXPECT_EQ(files::loadDeskFile(rig.desk, f), files::LoadResult::Partial);
  EXPECT_NE(c.display(rig, c.reached - 1).toolTip(), "as it was");
  EXPECT_EQ(c.display(rig, c.reached).toolTip(), "as it was");
}

INSTANTIATE_TEST_SUITE_P(MainDesk, Formats, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velorix::testing
