#pragma once
// The chase wing's fixture file commands, which the fixture editor's File
// menu runs as well. Each asks for a file anew in the shared dialog (no
// title of its own, default extension "FXT", filter "FXT|*.FXT"); the name
// chosen serves that command only. A cancelled dialog, or an empty name for
// a save, does nothing.
namespace velorix {
class Desk;
}

namespace velorix::chase {

// "&Load Fixture": the dialog keeps the name the last command left; the
// file is read (a single fixture into Current_Fixture) and the wing shows
// the fixtures.
void loadFixtureCommand(Desk& desk);
// "&Save Fixture's": every fixture 0..19.
void saveAllFixturesCommand(Desk& desk);
// "&Save Fixture": Current_Fixture alone.
void saveFixtureCommand(Desk& desk);

}  // namespace velorix::chase
