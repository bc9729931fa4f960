#include "files/chase_file.h"

#include <algorithm>

#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/chases.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"

namespace velorix {

namespace {

constexpr int kLastChase = 32;
constexpr int kLastStep = 16;
constexpr int kChaseChannels = 24;
constexpr int kMoves = 6;
constexpr int kPadMoves = 4;          // moves 0..3 name a button of pads 0..3
constexpr int kLastFixture = 20;      // fixtures 0..20, buttons 0..20
constexpr int kLastDeskChannel = 31;

// --- Writing ----------------------------------------------------------------------

void writeRecord(files::RecordWriter& w, const DeskState& s, int q) {
  w.text(s.Chase_Names[q]);
  w.integer(s.Chase_Steps[q]);
  w.integer(s.Chase_Fixture[q]);
  w.flag(s.Chase_Loop[q]);
  // Step slot 0, then steps 1..count; never past the tables' last step.
  const int last = std::min<int>(s.Chase_Steps[q], kLastStep);
  for (int i = 0; i <= last; ++i) {
    w.real(s.Step_Time[i][q]);
    w.real(s.Step_Fade[i][q]);
    for (int p = 0; p < kChaseChannels; ++p) {
      w.integer(s.Chase_Levels[p][i][q]);
      w.integer(s.Chase_Functions[p][i][q]);
    }
    for (int k = 0; k < kMoves; ++k) w.integer(s.Step_Moves[k][i][q]);
  }
}

// --- Reading ------------------------------------------------------------------------

// Reads the lines of a chase file in the order of its tables, stopping at
// the first line that does not convert or that names something outside
// the tables.
class Parser {
 public:
  Parser(DeskState& s, files::RecordReader& r, ChaseParse& out) : s_(s), r_(r), out_(out) {}

  bool record(int q) {
    std::int16_t steps = 0;
    if (!r_.text(s_.Chase_Names[q]) || !bounded(steps, 0, kLastStep)) return false;
    s_.Chase_Steps[q] = steps;
    if (!bounded(s_.Chase_Fixture[q], 0, kLastFixture) || !r_.flag(s_.Chase_Loop[q])) return false;
    // Steps above the count keep what they held.
    for (int i = 0; i <= steps; ++i) {
      if (!r_.real(s_.Step_Time[i][q]) || !r_.real(s_.Step_Fade[i][q])) return false;
      for (int p = 0; p < kChaseChannels; ++p)
        if (!r_.integer(s_.Chase_Levels[p][i][q]) || !r_.integer(s_.Chase_Functions[p][i][q])) return false;
      for (int k = 0; k < kMoves; ++k) {
        const bool ok = k < kPadMoves ? bounded(s_.Step_Moves[k][i][q], 0, kLastFixture)
                                      : r_.integer(s_.Step_Moves[k][i][q]);
        if (!ok) return false;
      }
    }
    return true;
  }

  bool map() {
    for (int p = 0; p < kChaseChannels; ++p)
      if (!bounded(s_.Chase_Channel_Map[p], 0, kLastDeskChannel)) return false;
    return true;
  }

 private:
  // A whole number that must lie in lowest..highest; the cell keeps its
  // value when it does not.
  bool bounded(std::int16_t& cell, long long lowest, long long highest) {
    std::int16_t v = 0;
    if (!r_.integer(v)) return false;
    if (v < lowest || v > highest) {
      out_.outOfRange = true;
      out_.line = r_.lineNumber();
      out_.value = v;
      out_.lowest = lowest;
      out_.highest = highest;
      return false;
    }
    cell = v;
    return true;
  }

  DeskState& s_;
  files::RecordReader& r_;
  ChaseParse& out_;
};

enum class Reader { MainDesk, Wing };

// The windows after a load: the chase wing names an "All" file in its
// caption, the playback wing's chase buttons take the names, then each
// reader's own step.
void refresh(Desk& desk, const std::string& path, bool all, Reader who) {
  DeskState& s = desk.state();
  if (all)
    if (Chases* wing = desk.ifLoaded<Chases>()) wing->setCaption("Velorix Chase Wing " + path);
  Playdesk& playback = desk.Playdesk();
  for (int k = 0; k < Chases::kShownChases; ++k) playback.Command1[k].setText(s.Chase_Names[k]);
  if (who == Reader::MainDesk) {
    s.Run_Chase = 1;
    s.Chase_Running = kFalse16;
  } else {
    desk.window<Chases>().Chase_Redraw();
  }
}

// The read step: the file into the tables, every message said, no window.
files::ReadOutcome read(Desk& desk, const std::string& path, int target) {
  const std::optional<std::string> bytes = files::readFileOrSay(desk, path);
  if (!bytes) return {files::LoadResult::NotOpened};
  files::RecordReader r(*bytes);
  const ChaseParse p = parseChaseFile(desk.state(), r, target);
  if (p.outcome == ChaseParse::Outcome::Refused) {
    files::refuse(desk, "Not a DMXCHASE V.6 file !");
    return {files::LoadResult::Refused};
  }
  if (p.outcome == ChaseParse::Outcome::Stopped) {
    if (p.outOfRange) files::sayOutOfRange(desk, path, p.line, p.value, p.lowest, p.highest);
    else files::sayStopped(desk, path, r);
  }
  return {.result = p.outcome == ChaseParse::Outcome::Loaded ? files::LoadResult::Loaded : files::LoadResult::Partial,
          .wholeSet = p.all};
}

files::LoadResult load(Desk& desk, const std::string& path, Reader who, int target) {
  if (path.empty()) {
    refresh(desk, path, false, who);
    return files::LoadResult::Skipped;
  }
  const files::ReadOutcome outcome = read(desk, path, target);
  if (outcome.changed()) refresh(desk, path, outcome.wholeSet, who);
  return outcome.result;
}

}  // namespace

std::string chaseFileBytes(const DeskState& s) {
  files::RecordWriter w;
  w.text(kChaseHeader);
  w.text(kChaseAll);
  for (int p = 0; p < kChaseChannels; ++p) w.integer(s.Chase_Channel_Map[p]);
  for (int q = 0; q <= kLastChase; ++q) writeRecord(w, s, q);
  return w.bytes();
}

std::string singleChaseFileBytes(const DeskState& s, int chase) {
  files::RecordWriter w;
  w.text(kChaseHeader);
  w.text(kChaseSingle);
  writeRecord(w, s, std::clamp(chase, 0, kLastChase));
  return w.bytes();
}

ChaseParse parseChaseFile(DeskState& s, files::RecordReader& r, int singleTarget) {
  ChaseParse out;
  std::string line;
  if (!r.next(line) || line != kChaseHeader) return out;
  out.outcome = ChaseParse::Outcome::Stopped;
  std::string variant;
  if (!r.text(variant)) return out;
  Parser parse(s, r, out);
  // Only "All", exactly, is the file of every chase.
  out.all = variant == kChaseAll;
  if (out.all) {
    if (!parse.map()) return out;
    for (int q = 0; q <= kLastChase; ++q)
      if (!parse.record(q)) return out;
  } else if (!parse.record(std::clamp(singleTarget, 0, kLastChase))) {
    return out;
  }
  out.outcome = ChaseParse::Outcome::Loaded;
  return out;
}

bool Save_File_Chase(Desk& desk) {
  return files::writeFileOrSay(desk, desk.Hoofdblad().Chase_File, chaseFileBytes(desk.state()));
}

files::LoadResult Load_File_Chase(Desk& desk) {
  return load(desk, desk.Hoofdblad().Chase_File, Reader::MainDesk, 0);
}

files::ReadOutcome readChaseFile(Desk& desk, const std::string& path) { return read(desk, path, 0); }

void showChaseFile(Desk& desk, const files::ReadOutcome& outcome) {
  refresh(desk, desk.Hoofdblad().Chase_File, outcome.wholeSet, Reader::MainDesk);
}

files::LoadResult loadChaseFileIntoWing(Desk& desk, const std::string& path) {
  return load(desk, path, Reader::Wing, desk.window<Chases>().Current_Chase);
}

}  // namespace velorix
