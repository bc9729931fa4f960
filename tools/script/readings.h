#pragma once
// The desk and device readings: dmx A..B, the last message box, file
// dialog and colour chooser, ended, frames and the device logs.
#include "target.h"
#include "value.h"

namespace velorix {
class Desk;
struct FakeDevices;
}  // namespace velorix

namespace velorix::script {

class FakePlatform;
struct NetworkFakes;

struct ReadingSources {
  Desk& desk;
  FakePlatform& platform;
  const FakeDevices& devices;
  const NetworkFakes& network;
};

Value readingValue(const Target& t, const ReadingSources& from);

}  // namespace velorix::script
