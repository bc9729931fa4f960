/*
 * Builds an index from table names to typed references, so that a table can be reached by text as
 * well as by member, and resets the screens to their empty settings. The index is filled once, in
 * the constructor, from this object's own members, and table() searches it.
 */
#include "base/desk_state.h"

namespace velorix {

using toolkit::CellType;
using toolkit::stateRef;

DeskState::DeskState() {
  auto add = [this](const char* name, toolkit::StateRef ref) { tables_.emplace_back(name, ref); };
// The text of the member's name becomes the lookup name, so renaming a member also changes what
// callers of table() must ask for. A new member stays unknown there until it is listed below.
#define VELORIX_TABLE(name) add(#name, stateRef(name))
// A 16-bit flag has the same C++ type as a plain number, so its cell type must be given by hand.
// Real bool members such as Run_Mode use the plain form, and so does USB_Connected, which holds 1
// or 0 rather than -1.
#define VELORIX_FLAG(name) add(#name, stateRef(name, CellType::Flag16))
  VELORIX_TABLE(Desk_Levels);
  VELORIX_TABLE(Patch_Table);
  VELORIX_TABLE(DMX_Out);
  VELORIX_TABLE(DMX_In);
  VELORIX_TABLE(Channel_Info);
  VELORIX_TABLE(Edit_Channel);
  VELORIX_FLAG(Blackout);
  VELORIX_TABLE(Output_Device);
  VELORIX_TABLE(Port_Address);
  VELORIX_TABLE(Monitor_First);
  VELORIX_TABLE(Monitor_Last);
  VELORIX_TABLE(Screen_Output);
  VELORIX_TABLE(Chase_Output);
  VELORIX_TABLE(Run_Chase_Output);
  VELORIX_TABLE(Flash_Output);
  VELORIX_TABLE(Submix_Levels);
  VELORIX_TABLE(Submix_Names);
  VELORIX_TABLE(Current_Submix);
  VELORIX_TABLE(Chase_Levels);
  VELORIX_TABLE(Chase_Names);
  VELORIX_TABLE(Chase_Steps);
  VELORIX_TABLE(Chase_Loop);
  VELORIX_TABLE(Step_Time);
  VELORIX_TABLE(Step_Fade);
  VELORIX_TABLE(Chase_Channel_Map);
  VELORIX_TABLE(Chase_Functions);
  VELORIX_TABLE(Chase_Fixture);
  VELORIX_TABLE(Step_Moves);
  VELORIX_TABLE(Run_Chase);
  VELORIX_FLAG(Chase_Running);
  VELORIX_TABLE(Screen_Levels);
  VELORIX_TABLE(Screen_Submix_Levels);
  VELORIX_TABLE(Screen_Chase);
  VELORIX_TABLE(Screen_Params);
  VELORIX_TABLE(Screen_Next);
  VELORIX_TABLE(Screen_Names);
  VELORIX_TABLE(Screen_Instant);
  VELORIX_TABLE(Screen_Count);
  VELORIX_TABLE(Current_Screen);
  VELORIX_TABLE(Next_Screen);
  VELORIX_TABLE(Run_Mode);
  VELORIX_TABLE(Crossfade_Active);
  VELORIX_FLAG(Crossfade_Armed);
  VELORIX_TABLE(Flash_Buttons);
  VELORIX_TABLE(Flash_Channels);
  VELORIX_TABLE(Flash_Levels);
  VELORIX_TABLE(Fixture_Names);
  VELORIX_TABLE(Fixture_Functions);
  VELORIX_TABLE(Fixture_Buttons);
  VELORIX_TABLE(Fixture_Min);
  VELORIX_TABLE(Fixture_Max);
  VELORIX_TABLE(Fixture_Colours);
  VELORIX_TABLE(Current_Fixture);
  VELORIX_TABLE(Current_Move);
  VELORIX_TABLE(Current_Button);
  VELORIX_TABLE(Show_File);
  VELORIX_TABLE(Patch_File);
  VELORIX_TABLE(Project_File);
  VELORIX_TABLE(Project_Info);
  VELORIX_TABLE(Project_Author);
  VELORIX_TABLE(Project_Date);
  VELORIX_TABLE(Project_Version);
  VELORIX_FLAG(Project_Changed);
  VELORIX_TABLE(USB_Connected);
  VELORIX_TABLE(USB_Retry);
#undef VELORIX_TABLE
#undef VELORIX_FLAG
}

// Screen_Count, Current_Screen and Next_Screen are left as they are, and linkedChase is stored
// without a range check.
void DeskState::clearScreens(std::int16_t linkedChase) {
  for (int sc = 0; sc < 100; ++sc) {
    Screen_Levels[sc].fill(0);
    Screen_Submix_Levels[sc].fill(0);
    Screen_Params[sc] = {0, 0, 0, 1, 0};
    Screen_Chase[sc] = linkedChase;
    // Screen 0 gets 1, and screen 99 gets 100, which is not an index of these tables.
    Screen_Next[sc] = static_cast<std::int16_t>(sc + 1);
    Screen_Names[sc].clear();
    Screen_Instant[sc] = true;
  }
}

// The match is exact, including case, and an unknown name gives nullptr. The pointer lasts as long
// as this object, because tables_ does not change after construction.
const toolkit::StateRef* DeskState::table(std::string_view name) const {
  for (const auto& [n, ref] : tables_)
    if (n == name) return &ref;
  return nullptr;
}

}  // namespace velorix
