/*
 * Drives a PC parallel port through a ppdev device file. ready() must succeed before Out32 has any
 * effect: it maps the base address to a device file, opens it, looks for another claimant, claims
 * the port and only then stores the descriptor in fd_. A failure on the way leaves fd_ at -1, so
 * Out32 does nothing and the next ready() tries afresh. Each refusal fills both the operator's
 * text and the fault that lastFault() returns.
 */
#include "output/parallel_port.h"

#include "output/device_diagnosis.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velorix {

void ParallelPort::pause(int iterations) {
  // The empty loop of the machines the adapters were made for; volatile so
  // the compiler keeps it.
  volatile int counter = 0;
  for (int i = 0; i < iterations; ++i) counter = i;
  static_cast<void>(counter);
}

PpdevPort::PpdevPort(DeviceFiles deviceFiles) : deviceFiles_(std::move(deviceFiles)) {}

PpdevPort::~PpdevPort() { closeDevice(); }

std::string PpdevPort::deviceFor(std::int16_t baseAddress) {
  switch (baseAddress) {
    case 888: return "/dev/parport0";  // LPT1, 0x378
    case 632: return "/dev/parport1";  // LPT2, 0x278
    default: return {};
  }
}

DeviceCause PpdevPort::causeOf(int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return DeviceCause::NoDevice;
    case EACCES:
    case EPERM: return DeviceCause::PermissionDenied;
    case EBUSY: return DeviceCause::Busy;
    default: return DeviceCause::NotResponding;
  }
}

std::string PpdevPort::claimant(const std::string& deviceFile) {
  // For /dev/parport0 this gives parport0, the directory name under /proc; a device file with
  // another kind of name has no claimant to look up.
  const std::string name = std::filesystem::path(deviceFile).filename().string();
  if (name.rfind("parport", 0) != 0) return {};
  std::ifstream in("/proc/sys/dev/parport/" + name + "/devices/active");
  std::string who;
  if (!(in >> who) || who == "none") return {};
  return who;
}

void PpdevPort::closeDevice() {
  if (fd_ < 0) return;
  // fd_ is stored only after a successful PPCLAIM, so there is a claim to release here.
  ioctl(fd_, PPRELEASE);
  ::close(fd_);
  fd_ = -1;
}

std::string PpdevPort::portName(std::int16_t baseAddress, const std::string& device) {
  return std::string(" Parallel port ") + (baseAddress == 632 ? "LPT2" : "LPT1") + " (" + device + ")";
}

std::string PpdevPort::openProblem(std::int16_t baseAddress, const std::string& device, int error) {
  return portName(baseAddress, device) + " cannot be opened: " + std::strerror(error) + ". Nothing is sent to it. " +
         DeviceDiagnosis::fix(DeviceDiagnosis::parallelDevice(baseAddress), causeOf(error));
}

DeviceFault PpdevPort::openFault(const std::string& device, int error) {
  return {causeOf(error), device + ": " + std::strerror(error)};
}

// Returns false so that ready() can return the result directly; base_ must already hold the
// address asked for, since the advice is chosen by it.
bool PpdevPort::refuse(std::string& problem, DeviceCause cause, std::string detail, const std::string& text) {
  problem = text + " " + DeviceDiagnosis::fix(DeviceDiagnosis::parallelDevice(base_), cause);
  fault_ = {cause, std::move(detail)};
  return false;
}

bool PpdevPort::ready(std::int16_t baseAddress, std::string& problem) {
  // A port already claimed is kept without reopening; a different address, say 632 after 888,
  // first releases the old one.
  if (fd_ >= 0 && base_ == baseAddress) return true;
  closeDevice();
  base_ = baseAddress;
  const std::string device = deviceFiles_ ? deviceFiles_(baseAddress) : std::string();
  if (device.empty()) {
    fault_ = {DeviceCause::NoDevice, "no port at address " + std::to_string(baseAddress)};
    problem = " No parallel port at address " + std::to_string(baseAddress) + ": nothing is sent";
    return false;
  }
  const std::string port = portName(baseAddress, device);
  const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, because building the texts may change errno.
    const int e = errno;
    problem = openProblem(baseAddress, device, e);
    fault_ = openFault(device, e);
    return false;
  }
  // A claim of a port another program holds would wait for it to let go.
  if (const std::string who = claimant(device); !who.empty()) {
    ::close(fd);
    return refuse(problem, DeviceCause::Busy, device + " is claimed by " + who,
                  port + " is in use by another program (" + who + "). Nothing is sent to it.");
  }
  if (ioctl(fd, PPCLAIM) != 0) {
    // Taken before close, which may overwrite errno.
    const int e = errno;
    ::close(fd);
    return refuse(problem, causeOf(e), device + ": " + std::strerror(e),
                  port + " cannot be claimed: " + std::strerror(e) + ". Nothing is sent to it.");
  }
  fd_ = fd;
  return true;
}

void PpdevPort::Out32(std::int16_t portAddress, std::int16_t value) {
  if (fd_ < 0) return;
  // ppdev writes the registers of the claimed port; the control value is
  // the register's own bits, as a direct port write would give them.
  unsigned char byte = static_cast<unsigned char>(value & 0xFF);
  // With base_ 888, address 888 reaches the data register and 890 the control register; a write to
  // another address is dropped.
  if (portAddress == base_) ioctl(fd_, PPWDATA, &byte);
  else if (portAddress == base_ + 2) ioctl(fd_, PPWCONTROL, &byte);
}

}  // namespace velorix
