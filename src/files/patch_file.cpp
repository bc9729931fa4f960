#include "files/patch_file.h"

#include "app/desk.h"
#include "common/colour.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "files/editpatchlist.h"
#include "files/loading_file.h"
#include "files/record_file.h"

namespace velorix {

namespace {

// The main desk's strip of channel c after its texts were loaded: the short
// name on the label; unless the description is the channel's own signed
// number, the tool tips name it and the label takes the channel's colour.
void refreshStrip(Hoofdblad& main, const DeskState& s, int c) {
  main.Text3[c].setText(s.Channel_Info[2][c]);
  const std::string& description = s.Channel_Info[1][c];
  const std::string number = signedText(c + 1);
  if (description == number) return;
  main.Text3[c].setToolTip(" Ch " + number + " " + description);
  main.Slider1[c].setToolTip(" Channel " + number + " " + description);
  bool ok = false;
  const Colour colour = colourFromText(s.Channel_Info[3][c], &ok);
  // A colour text that is no number leaves the label's colour alone.
  if (ok) main.Text3[c].setBackColour(colour);
}

}  // namespace

std::string patchFileBytes(const DeskState& s) {
  files::RecordWriter w;
  w.text(kPatchHeader);
  for (int c = 0; c < 32; ++c) {
    w.text(s.Channel_Info[1][c]);
    w.text(s.Channel_Info[2][c]);
    w.text(s.Channel_Info[3][c]);
  }
  for (int a = 0; a < kPatchFileEntries; ++a) w.integer(s.Patch_Table[a]);
  return w.bytes();
}

bool Save_File_Patch(Desk& desk) {
  DeskState& s = desk.state();
  return files::writeFileOrSay(desk, s.Patch_File, patchFileBytes(s));
}

files::ReadOutcome readPatchFile(Desk& desk, const std::string& path) {
  files::LoadingFile file(desk, path, "*.pat", kPatchHeader, "Not a DMXPATCH V.3 file !");
  if (!file.open()) return file.notRead();
  DeskState& s = desk.state();
  files::RecordReader& r = file.reader();
  bool complete = true;
  int strips = 0;
  for (int c = 0; c < 32 && complete; ++c, ++strips)
    complete = r.text(s.Channel_Info[1][c]) && r.text(s.Channel_Info[2][c]) && r.text(s.Channel_Info[3][c]);
  for (int a = 0; a < kPatchFileEntries && complete; ++a) complete = r.integer(s.Patch_Table[a]);
  return file.finish(complete, strips);
}

void showPatchFile(Desk& desk, const files::ReadOutcome& read) {
  const DeskState& s = desk.state();
  Hoofdblad& main = desk.Hoofdblad();
  for (int c = 0; c < read.records && c < 32; ++c) refreshStrip(main, s, c);
  if (editpatchlist* editor = desk.ifLoaded<editpatchlist>()) {
    editor->setCaption("Edit patchlist " + s.Patch_File);
    editor->redraw();
  }
}

files::LoadResult Load_File_Patch(Desk& desk) { return files::loadDeskFile(desk, files::deskFile(files::DeskFile::Patch)); }

}  // namespace velorix
