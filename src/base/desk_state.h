#pragma once
// The one set of tables every window of the desk reads and writes. Bounds
// are inclusive in the desk's own terms, so a table "0..32" holds 33
// elements. 16-bit flags hold -1 (true) or 0 (false); Booleans are bool.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/state_ref.h"

namespace velorix {

template <typename T, std::size_t A> using Table1 = std::array<T, A>;
template <typename T, std::size_t A, std::size_t B> using Table2 = std::array<std::array<T, B>, A>;
template <typename T, std::size_t A, std::size_t B, std::size_t C>
using Table3 = std::array<std::array<std::array<T, C>, B>, A>;

struct DeskState {
  // Desk channels, patch and output.
  Table1<std::int16_t, 33> Desk_Levels{};         // desk channel 0..32 (32 always 0)
  Table1<std::int16_t, 513> Patch_Table{};        // DMX index -> desk channel + 1, 0 unpatched
  Table1<std::uint8_t, 513> DMX_Out{};            // the frame; 512 never written
  Table1<std::uint8_t, 513> DMX_In{};             // filled by the OKI read
  Table2<std::string, 4, 32> Channel_Info{};      // (property, channel): 1 description, 2 short name, 3 colour text
  std::int16_t Edit_Channel = 0;
  std::int16_t Blackout = 0;                      // flag
  std::int16_t Output_Device = 0;                 // 0 none, 1 parallel, 2 OKI, 3 USB, 4 parallel (second kind)
  std::int16_t Port_Address = 0;
  std::int16_t Monitor_First = 0, Monitor_Last = 0;

  // Contribution tables, merged by the output mixer (highest wins).
  Table1<std::int16_t, 32> Screen_Output{};
  Table1<std::int32_t, 32> Chase_Output{};
  Table1<std::int16_t, 32> Run_Chase_Output{};
  Table1<std::int16_t, 33> Flash_Output{};

  // Submixes.
  Table2<std::int32_t, 32, 12> Submix_Levels{};   // (channel, submix)
  Table1<std::string, 12> Submix_Names{};
  std::int16_t Current_Submix = 0;

  // Chases: 33 chases, 17 steps, 25 chase channels.
  Table3<std::int32_t, 25, 17, 33> Chase_Levels{};     // (chase channel, step, chase)
  Table1<std::string, 33> Chase_Names{};
  Table1<std::int16_t, 33> Chase_Steps{};
  Table1<bool, 33> Chase_Loop{};
  Table2<double, 17, 33> Step_Time{};                  // (step, chase)
  Table2<double, 17, 33> Step_Fade{};                  // (step, chase)
  Table1<std::int16_t, 25> Chase_Channel_Map{};
  Table3<std::int16_t, 25, 17, 33> Chase_Functions{};  // 0 off, 1 fade, 2 step
  Table1<std::int16_t, 33> Chase_Fixture{};
  Table3<std::int16_t, 6, 17, 33> Step_Moves{};        // (move value, step, chase)
  std::int16_t Run_Chase = 0;                          // 32 = none
  std::int16_t Chase_Running = 0;                      // flag

  // Screens: 100 screens.
  Table2<std::int16_t, 100, 33> Screen_Levels{};        // (screen, channel)
  Table2<std::int16_t, 100, 13> Screen_Submix_Levels{}; // (screen, submix fader)
  Table1<std::int16_t, 100> Screen_Chase{};             // 32 = none
  Table2<std::int16_t, 100, 5> Screen_Params{};         // chase level, Subs, Preset, fade time, auto next
  Table1<std::int16_t, 100> Screen_Next{};
  Table1<std::string, 100> Screen_Names{};
  Table1<bool, 100> Screen_Instant{};
  std::int16_t Screen_Count = 0;
  std::int16_t Current_Screen = 0;
  std::int16_t Next_Screen = 0;
  bool Run_Mode = false;
  bool Crossfade_Active = false;
  std::int16_t Crossfade_Armed = 0;                     // flag

  // Flash buttons: six buttons, index 6 spare.
  Table2<std::string, 2, 7> Flash_Buttons{};            // (property, button): 0 name, 1 colour text
  Table2<std::int16_t, 7, 7> Flash_Channels{};          // (slot, button): desk channel 1..32, 0 empty
  Table1<std::int16_t, 7> Flash_Levels{};

  // Fixtures: 21 fixtures, 4 pads, 21 buttons.
  Table1<std::string, 21> Fixture_Names{};
  Table2<std::string, 6, 21> Fixture_Functions{};       // (function, fixture)
  Table3<std::string, 21, 4, 21> Fixture_Buttons{};     // (button, pad, fixture)
  Table3<std::int16_t, 21, 4, 21> Fixture_Min{};
  Table3<std::int16_t, 21, 4, 21> Fixture_Max{};
  Table3<std::string, 21, 4, 21> Fixture_Colours{};
  std::int16_t Current_Fixture = 0;
  std::int16_t Current_Move = 0;
  std::int16_t Current_Button = 0;

  // Files and project.
  std::string Show_File;
  std::string Patch_File;
  std::string Project_File;
  std::string Project_Info;
  std::string Project_Author;
  std::string Project_Date;
  std::int16_t Project_Version = 0;
  std::int16_t Project_Changed = 0;                     // flag

  // USB link.
  std::int16_t USB_Connected = 0;                       // 1/0
  std::int16_t USB_Retry = 0;                           // 1/0

  DeskState();
  DeskState(const DeskState&) = delete;
  DeskState& operator=(const DeskState&) = delete;

  // Every screen empty: no levels, the wing settings 0, 0, 0, fade 1, no
  // auto next, each followed by the next, named "", on the instant panel,
  // linked to `linkedChase` (start-up links none, 32; Reset Desk links 0).
  void clearScreens(std::int16_t linkedChase);

  // Every table by its name, for the scenario runner and tests.
  const toolkit::StateRef* table(std::string_view name) const;
  const std::vector<std::pair<std::string, toolkit::StateRef>>& tables() const { return tables_; }

 private:
  std::vector<std::pair<std::string, toolkit::StateRef>> tables_;
};

}  // namespace velorix
