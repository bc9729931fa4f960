#pragma once
// The output tick: the main desk's faders and masters, the wings'
// contribution tables and the grand master become one level per desk
// channel (Desk_Levels), the patch spreads them over the 512 DMX addresses
// (DMX_Out), and the selected device gets the frame. Nothing here
// allocates; a tick only reads controls and writes fixed tables.
#include <array>

namespace velorix {

class Desk;
struct DeskState;

// What one tick reads of the faders, as slider values (0 at the top = full,
// 255 at the bottom = zero).
struct MixerFaders {
  std::array<int, 32> channel{};  // Slider1(0..31) of the main desk
  int channels = 0;               // main desk channel master
  int submix = 255;               // main desk submix master
  int main = 0;                   // the playback wing's grand master
  int preset = 0;                 // the playback wing's channel master in run mode
};

// The faders as the main desk and the playback wing show them now.
MixerFaders readMixerFaders(Desk& desk);
// Desk_Levels from the faders and the contribution tables, then DMX_Out
// through Patch_Table (indexes 0..511; DMX_Out[512] is left alone).
void mixFrame(DeskState& state, const MixerFaders& faders);
// The output monitor's bars follow DMX_Out while the monitor is open.
void updateMonitorBars(Desk& desk);
// Hands DMX_Out to the device Output_Device names (0: nothing is sent).
void sendFrame(Desk& desk);
// The whole tick as the output timer runs it, with Picture2 green meanwhile.
void outputTick(Desk& desk);

}  // namespace velorix
