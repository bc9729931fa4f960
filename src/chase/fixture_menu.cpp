// The chase wing's "&Fixture" menu (shown with the moving-light part) and
// the pads' pop-up menu: the fixture editor, the fixture file commands and
// the clearing of the current fixture.
#include "app/desk.h"
#include "chase/chases.h"
#include "chase/fixture_commands.h"
#include "chase/fixture_prop.h"
#include "chase/fixtures.h"

namespace velorix {

// The editor on its own: it opens on fixture 0, function 0, button 0.
void Chases::Fixture_Properties_Click() { desk().window<Fixture_Prop>().show(); }

// The editor on the button the pop-up menu was opened for.
void Chases::Popup_Properties_Click() {
  Fixture_Prop& editor = desk().window<Fixture_Prop>();
  editor.load();
  editor.remote();
  editor.show();
}

void Chases::Load_Fixture_Click() { chase::loadFixtureCommand(desk()); }
void Chases::Save_Fixtures_Click() { chase::saveAllFixturesCommand(desk()); }
void Chases::Save_Fixture_Click() { chase::saveFixtureCommand(desk()); }

// The pads keep showing the fixture as it was until they are redrawn.
void Chases::Clear_Fixture_Click() { chase::confirmClearFixture(desk()); }

}  // namespace velorix
