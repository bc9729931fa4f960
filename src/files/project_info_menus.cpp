// The two "&Project Info" menus, of the main desk and of the playback wing:
// each opens the project information window (or brings it to the front).
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "files/project_text.h"
#include "playback/playdesk.h"

namespace velorix {

void Hoofdblad::Project_info_Click() { desk().window<Project_text>().show(); }
void Playdesk::project_info_Click() { desk().window<Project_text>().show(); }

}  // namespace velorix
