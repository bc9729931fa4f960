/*
 * Each command sets up the one shared dialog and then either hands the chosen file to the wing or
 * writes bytes built from the desk state.
 */
#include "chase/fixture_commands.h"

#include <string>

#include "app/desk.h"
#include "base/desk_state.h"
#include "files/fixture_file.h"
#include "files/frm_open_dlg.h"
#include "files/load_report.h"

namespace velorix::chase {

namespace {

FileDialog& fixtureDialog(Desk& desk, const std::string* fileName) {
  return wingFileDialog(desk, "FXT", "FXT|*.FXT", fileName);
}

// `bytes` is a plain function pointer, so a lambda passed here can capture nothing; it runs only
// once a file name is confirmed.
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
