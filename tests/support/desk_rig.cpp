/*
 * Builds the platform a rig's desk stands on from the rig's own fakes and the caller's
 * replacements, then runs the start-up unless told not to.
 */
#include "desk_rig.h"

namespace velorix::testing {

DeskRig::DeskRig(Options options) : desk(platform(options)) {
  if (options.start) desk.start();
}

Platform DeskRig::platform(const Options& options) {
  // Members used here must stay declared before desk in the class, as its construction calls this.
  // With fakeDevices set, a given output is not used.
  return Platform{.timers = timers,
                  .dialogs = options.dialogs ? *options.dialogs : dialogs,
                  .today = options.today,
                  .systemInfo = options.systemInfo ? &systemInfo : nullptr,
                  .output = options.fakeDevices ? nullptr : options.output ? options.output : &output,
                  .devices = options.fakeDevices ? &backends : nullptr,
                  .files = options.files ? options.files : &disk,
                  .settings = options.settings,
                  .network = options.network,
                  .resetWindowLayout = options.resetWindowLayout};
}

}  // namespace velorix::testing
