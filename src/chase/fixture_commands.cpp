#include "chase/fixture_commands.h"

#include <string>

#include "app/desk.h"
#include "base/desk_state.h"
#include "files/fixture_file.h"
#include "files/frm_open_dlg.h"
#include "files/load_report.h"

namespace velorix::chase {

namespace {

// The shared dialog for fixture files; the proposed name is kept from the
// last command unless `fileName` gives one.
FileDialog& fixtureDialog(Desk& desk, const std::string* fileName) {
  FileDialog& d = sharedFileDialog(desk);
  if (fileName) d.FileName = *fileName;
  d.DefaultExt = "FXT";
  d.Filter = "FXT|*.FXT";
  return d;
}

void save(Desk& desk, std::string (*bytes)(Desk&)) {
  const std::string none;
  FileDialog& d = fixtureDialog(desk, &none);
  if (!d.ShowSave() || d.FileName.empty()) return;
  files::writeFileOrSay(desk, d.FileName, bytes(desk));
}

}  // namespace

void loadFixtureCommand(Desk& desk) {
  FileDialog& d = fixtureDialog(desk, nullptr);
  if (!d.ShowOpen()) return;
  loadFixtureFileIntoWing(desk, d.FileName);
}

void saveAllFixturesCommand(Desk& desk) {
  save(desk, [](Desk& d) { return fixtureFileBytes(d.state()); });
}

void saveFixtureCommand(Desk& desk) {
  save(desk, [](Desk& d) { return singleFixtureFileBytes(d.state(), d.state().Current_Fixture); });
}

}  // namespace velorix::chase
