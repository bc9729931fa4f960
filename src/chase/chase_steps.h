#pragma once
// The step edits of the chase editor as functions of the desk state: insert,
// remove, copy and paste a step. A step is the levels and functions of
// chase channels 0..23 with its duration and fade-in time; the pad
// positions (Step_Moves) stay where they are.
#include <array>
#include <cstdint>

namespace velorix {
struct DeskState;
}

namespace velorix::chase {

// What Copy keeps: the wing's Copied_Levels, Copied_Functions, Copied_Fade
// and Copied_Time. Before any Copy it holds level 0, function 0 ("off"),
// fade-in time 0 and duration 0.
struct CopiedStep {
  std::array<std::int32_t, 24> Copied_Levels{};
  std::array<std::int16_t, 24> Copied_Functions{};
  double Copied_Fade = 0;
  double Copied_Time = 0;
};

// Inserts a step after `step`: the steps after it move up by one and the
// new step has every level 0, keeping the functions and times the moved
// step had. False (nothing changed) when the chase has 16 steps already.
bool insertStep(DeskState& s, int chase, int step);
// Removes `step`: the steps after it move down by one. False (nothing
// changed) for a chase of one step.
bool removeStep(DeskState& s, int chase, int step);

CopiedStep copyStep(const DeskState& s, int chase, int step);
void pasteStep(DeskState& s, int chase, int step, const CopiedStep& copied);

// Whether chase `chase` and step slot `step` lie inside the tables.
bool inTables(int chase, int step);
// A chase's step count, kept inside the tables' 0..16.
int stepCount(const DeskState& s, int chase);

}  // namespace velorix::chase
