// Screens: Record and Recall of the selected screen, the screen selection in
// and outside run mode, and the fade time's text.
#include <algorithm>
#include <climits>

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"
#include "playback/screen_table.h"

namespace velorix {

namespace {

// A recorded fade time of whole seconds; a value the slider was set to by
// the program may be far outside its range, and must not wrap the table.
std::int16_t fadeSeconds(double v) {
  return static_cast<std::int16_t>(std::clamp<long long>(nearest(v), SHRT_MIN, SHRT_MAX));
}

}  // namespace

void Playdesk::Screen_Prog_Click() {
  DeskState& st = state();
  const int c = st.Current_Screen;
  if (!isScreen(c)) return;
  const Hoofdblad& mainDesk = desk().Hoofdblad();

  for (int i = 0; i < 32; ++i)
    st.Screen_Levels[c][i] = isTrue16(st.Blackout) ? 0 : static_cast<std::int16_t>(levelOf(mainDesk.Slider1[i].value()));
  for (int k = 0; k < 12; ++k) st.Screen_Submix_Levels[c][k] = static_cast<std::int16_t>(levelOf(Slider1[k].value()));
  st.Screen_Chase[c] = static_cast<std::int16_t>(liveChase());
  st.Screen_Params[c][0] = static_cast<std::int16_t>(levelOf(chase.value()));
  st.Screen_Params[c][1] = static_cast<std::int16_t>(levelOf(Subs.value()));
  st.Screen_Params[c][2] = static_cast<std::int16_t>(levelOf(Preset.value()));
  st.Screen_Params[c][4] = Auto_next.checked() ? 1 : 0;
  st.Screen_Params[c][3] = fadeSeconds(Screen_Fade_Time.Value());
  st.Screen_Names[c] = screen_txt.text();
  st.Screen_Instant[c] = Screen_instant_box.checked();
  if (c >= st.Screen_Count) st.Screen_Count = static_cast<std::int16_t>(c + 1);

  // The next screen is selected for the next recording; 99 stays on 99.
  st.Current_Screen = static_cast<std::int16_t>(std::min(c + 1, kLastScreen));
  selectScreen(st.Current_Screen);
  st.Project_Changed = kTrue16;
}

void Playdesk::Screen_Recall_Click() {
  DeskState& st = state();
  const int c = st.Current_Screen;
  if (!isScreen(c)) return;
  Hoofdblad& mainDesk = desk().Hoofdblad();

  // The faders' own change events bring the main desk's level boxes, the
  // wing's level texts and Screen_Output along.
  for (int i = 0; i < 32; ++i) mainDesk.Slider1[i].setValue(faderValueFor(st.Screen_Levels[c][i]));
  for (int k = 0; k < 12; ++k) Slider1[k].setValue(faderValueFor(st.Screen_Submix_Levels[c][k]));

  setChaseIndicators(colours::kRed);
  Timer1.setTimerEnabled(false);
  Timer4.setTimerEnabled(false);
  Timer3.setTimerEnabled(false);
  liveChaseFromScreen(c);

  chase.setValue(faderValueFor(st.Screen_Params[c][0]));
  Subs.setValue(faderValueFor(st.Screen_Params[c][1]));
  Preset.setValue(faderValueFor(st.Screen_Params[c][2]));
  Auto_next.setValue(st.Screen_Params[c][4] == 1 ? 1 : 0);
  Screen_Fade_Time.setValue(st.Screen_Params[c][3]);
}

void Playdesk::Screen_Num_sel_Change() {
  DeskState& st = state();
  st.Current_Screen = static_cast<std::int16_t>(Screen_Num_sel.value());
  const int c = st.Current_Screen;
  Screen_num.setText(signedText(c));
  screen_txt.setText(st.Screen_Names[c]);
  if (!st.Run_Mode) {
    Screen_instant_box.setValue(st.Screen_Instant[c] ? 1 : 0);
  } else {
    Auto_next.setValue(st.Screen_Params[c][4] == 1 ? 1 : 0);
    Screen_Fade_Time.setValue(st.Screen_Params[c][3]);
  }
}

void Playdesk::Screen_Fade_Time_ValChange(double Value) { screen_intxt.setText(realText(Value)); }

// Moves the screen scroll bar to n and runs the selection also when the bar
// already stands there, so the screen's texts always follow.
void Playdesk::selectScreen(int n) {
  if (Screen_Num_sel.value() != std::clamp(n, Screen_Num_sel.min(), Screen_Num_sel.max())) Screen_Num_sel.setValue(n);
  else Screen_Num_sel_Change();
}

std::string Playdesk::screenLabel(int n) const {
  const DeskState& st = state();
  return signedText(n) + " " + (isScreen(n) ? st.Screen_Names[n] : std::string());
}

}  // namespace velorix
