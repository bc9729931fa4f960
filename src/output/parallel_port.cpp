#include "output/parallel_port.h"

#include <cerrno>
#include <cstring>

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

PpdevPort::PpdevPort() = default;

PpdevPort::~PpdevPort() { closeDevice(); }

std::string PpdevPort::deviceFor(std::int16_t baseAddress) {
  switch (baseAddress) {
    case 888: return "/dev/parport0";  // LPT1, 0x378
    case 632: return "/dev/parport1";  // LPT2, 0x278
    default: return {};
  }
}

void PpdevPort::closeDevice() {
  if (fd_ < 0) return;
  ioctl(fd_, PPRELEASE);
  ::close(fd_);
  fd_ = -1;
}

bool PpdevPort::ready(std::int16_t baseAddress, std::string& problem) {
  if (fd_ >= 0 && base_ == baseAddress) return true;
  closeDevice();
  const std::string device = deviceFor(baseAddress);
  if (device.empty()) {
    problem = " No parallel port at address " + std::to_string(baseAddress) + ": nothing is sent";
    return false;
  }
  const char* lpt = baseAddress == 888 ? "LPT1" : "LPT2";
  const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    problem = std::string(" Parallel port ") + lpt + " (" + device + ") cannot be opened: " + std::strerror(e) +
              ". Nothing is sent to it.";
    return false;
  }
  if (ioctl(fd, PPCLAIM) != 0) {
    const int e = errno;
    ::close(fd);
    problem = std::string(" Parallel port ") + lpt + " (" + device + ") cannot be claimed: " + std::strerror(e) +
              ". Nothing is sent to it.";
    return false;
  }
  fd_ = fd;
  base_ = baseAddress;
  return true;
}

void PpdevPort::Out32(std::int16_t portAddress, std::int16_t value) {
  if (fd_ < 0) return;
  // ppdev writes the registers of the claimed port; the control value is
  // the register's own bits, as a direct port write would give them.
  unsigned char byte = static_cast<unsigned char>(value & 0xFF);
  if (portAddress == base_) ioctl(fd_, PPWDATA, &byte);
  else if (portAddress == base_ + 2) ioctl(fd_, PPWCONTROL, &byte);
}

}  // namespace velorix
