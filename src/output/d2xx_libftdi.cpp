#include "output/d2xx_libftdi.h"

#include <cerrno>

namespace velorix {

FtStatus usbOpenFailure(const UsbOpenFacts& facts) {
  switch (facts.nodeError) {
    case 0: break;
    case ENOENT:
    case ENODEV:
    case ENXIO: return FtStatus::NotFound;  // gone between the search and the open
    case EACCES:
    case EPERM: return FtStatus::NoPermission;
    default: return FtStatus::IoError;
  }
  if (facts.kernelDriver == 1) return FtStatus::KernelDriver;
  // No kernel driver holds it: another program has claimed it.
  if (facts.claimFailed) return FtStatus::InUse;
  return FtStatus::IoError;
}

}  // namespace velorix

#ifdef VELORIX_HAVE_LIBFTDI

#include <ftdi.h>
#include <libusb.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace velorix {
namespace {

// libftdi's code of an open whose claim of the interface failed.
constexpr int kClaimFailed = -5;

constexpr int kVendor = 0x0403;
constexpr int kProduct = 0x6001;
constexpr int kBaseClock = 3000000;  // divisors count in steps of 3 MHz

class LibftdiDriver final : public D2xxDriver {
 public:
  LibftdiDriver() : ctx_(ftdi_new()) {
    if (!ctx_) return;
    // The adapter has one interface. The open detaches the kernel's serial
    // driver from it, and the close gives it back.
    ftdi_set_interface(ctx_, INTERFACE_A);
    ctx_->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;
  }
  ~LibftdiDriver() override {
    if (open_) FT_Close(handle_);
    if (ctx_) ftdi_free(ctx_);
  }
  LibftdiDriver(const LibftdiDriver&) = delete;
  LibftdiDriver& operator=(const LibftdiDriver&) = delete;

  bool driverFound() const override { return true; }

  FtStatus FT_Open(int deviceNumber, FtHandle* handle) override {
    if (!ctx_) return failOpen(FtStatus::NotFound, "libftdi could not reach USB");
    if (open_) return FtStatus::Busy;
    if (deviceNumber < 0) return FtStatus::NotFound;
    ftdi_device_list* list = nullptr;
    const int found = ftdi_usb_find_all(ctx_, &list, kVendor, kProduct);
    libusb_device* device = nullptr;
    int n = 0;
    for (ftdi_device_list* d = found > 0 ? list : nullptr; d; d = d->next)
      if (n++ == deviceNumber) device = d->dev;
    if (!device) {
      ftdi_list_free(&list);
      return failOpen(found < 0 ? FtStatus::IoError : FtStatus::NotFound,
                      found < 0 ? ftdi_get_error_string(ctx_) : "no 0403:6001 adapter on USB");
    }
    const std::string node = deviceFile(device);
    const int r = ftdi_usb_open_dev(ctx_, device);
    if (r < 0) {
      const std::string words = ftdi_get_error_string(ctx_);
      UsbOpenFacts facts;
      facts.nodeError = ::access(node.c_str(), R_OK | W_OK) == 0 ? 0 : errno;
      facts.kernelDriver = facts.nodeError == 0 ? kernelDriverOn(device) : -1;
      facts.claimFailed = r == kClaimFailed;
      ftdi_list_free(&list);
      return failOpen(usbOpenFailure(facts), node + ": " + words);
    }
    ftdi_list_free(&list);
    detail_.clear();
    open_ = true;
    handle_ = nextHandle_++;
    if (nextHandle_ <= 0) nextHandle_ = 1;
    bits_ = BITS_8;
    stop_ = STOP_BIT_1;
    parity_ = NONE;
    if (handle) *handle = handle_;
    return FtStatus::Ok;
  }

  std::string openFailureDetail() const override { return detail_; }

  FtStatus FT_ResetDevice(FtHandle h) override {
    if (!isOpen(h)) return FtStatus::Ok;  // nothing to reset
    return result(ftdi_usb_reset(ctx_));
  }

  FtStatus FT_SetDivisor(FtHandle h, std::uint16_t divisor) override {
    if (!isOpen(h)) return FtStatus::NotOpen;
    if (divisor == 0) return FtStatus::BadArgument;
    return result(ftdi_set_baudrate(ctx_, kBaseClock / divisor));
  }

  FtStatus FT_SetDataCharacteristics(FtHandle h, std::uint8_t wordLength, std::uint8_t stopBits,
                                     std::uint8_t parity) override {
    if (!isOpen(h)) return FtStatus::NotOpen;
    ftdi_bits_type bits;
    ftdi_stopbits_type stop;
    if (wordLength == 7) bits = BITS_7;
    else if (wordLength == 8) bits = BITS_8;
    else return FtStatus::BadArgument;
    if (stopBits == 0) stop = STOP_BIT_1;
    else if (stopBits == 2) stop = STOP_BIT_2;
    else return FtStatus::BadArgument;
    if (parity > 4) return FtStatus::BadArgument;
    const auto par = static_cast<ftdi_parity_type>(parity);  // none, odd, even, mark, space
    const FtStatus s = result(ftdi_set_line_property(ctx_, bits, stop, par));
    if (s == FtStatus::Ok) bits_ = bits, stop_ = stop, parity_ = par;
    return s;
  }

  FtStatus FT_SetFlowControl(FtHandle h, std::uint16_t flowControl, std::uint8_t, std::uint8_t) override {
    if (!isOpen(h)) return FtStatus::NotOpen;
    if (flowControl != 0) return FtStatus::BadArgument;  // the desk only turns it off
    return result(ftdi_setflowctrl(ctx_, SIO_DISABLE_FLOW_CTRL));
  }

  FtStatus FT_ClrRts(FtHandle h) override {
    if (!isOpen(h)) return FtStatus::NotOpen;
    return result(ftdi_setrts(ctx_, 0));
  }

  FtStatus FT_Purge(FtHandle h, std::uint32_t mask) override {
    if (!isOpen(h)) return FtStatus::NotOpen;
    // tcoflush empties what waits to be sent, tciflush what came in.
    if ((mask & kPurgeTransmit) && ftdi_tcoflush(ctx_) < 0) return FtStatus::IoError;
    if ((mask & kPurgeReceive) && ftdi_tciflush(ctx_) < 0) return FtStatus::IoError;
    return FtStatus::Ok;
  }

  FtStatus FT_SetBreakOn(FtHandle h) override { return breakLine(h, BREAK_ON); }
  FtStatus FT_SetBreakOff(FtHandle h) override { return breakLine(h, BREAK_OFF); }

  FtStatus FT_Write(FtHandle h, const std::uint8_t* bytes, std::uint32_t count, std::uint32_t* written) override {
    if (written) *written = 0;
    if (!isOpen(h)) return FtStatus::NotOpen;
    if (count == 0) return FtStatus::Ok;
    Pending p;
    p.bytes.assign(bytes, bytes + count);
    // An unplugged adapter fails here, at once.
    p.tc = ftdi_write_data_submit(ctx_, p.bytes.data(), static_cast<int>(count));
    if (!p.tc) return FtStatus::Unplugged;
    p.index = taken_++;
    pending_.push_back(std::move(p));
    if (written) *written = count;
    return FtStatus::Ok;
  }

  WriteReport writeReport(FtHandle h) override {
    if (!isOpen(h)) return settle();
    if (!pending_.empty()) {
      // Runs the completions that are due, without waiting.
      timeval zero{0, 0};
      libusb_handle_events_timeout_completed(ctx_->usb_ctx, &zero, nullptr);
      collect();
    }
    if (!pending_.empty()) return WriteReport{.pending = true};
    return settle();
  }

  FtStatus FT_Close(FtHandle h) override {
    if (!isOpen(h)) return FtStatus::Ok;  // nothing to close
    abandonPending();
    open_ = false;
    // libftdi lets the adapter go even when the close reports a failure;
    // releasing its interface gives it back to the kernel's serial driver.
    return result(ftdi_usb_close(ctx_));
  }

 private:
  struct Pending {
    ftdi_transfer_control* tc = nullptr;
    std::vector<std::uint8_t> bytes;  // alive until the transfer is done
    int index = 0;
  };

  bool isOpen(FtHandle h) const { return open_ && h == handle_; }

  FtStatus failOpen(FtStatus status, std::string detail) {
    detail_ = std::move(detail);
    return status;
  }

  // The adapter's device file, /dev/bus/usb/BBB/DDD.
  static std::string deviceFile(libusb_device* device) {
    char path[32];
    std::snprintf(path, sizeof path, "/dev/bus/usb/%03u/%03u", static_cast<unsigned>(libusb_get_bus_number(device)),
                  static_cast<unsigned>(libusb_get_device_address(device)));
    return path;
  }

  // Whether a kernel driver holds the adapter's interface (1), none (0),
  // or it cannot be told (-1). A program that claimed it is not a kernel driver.
  static int kernelDriverOn(libusb_device* device) {
    libusb_device_handle* h = nullptr;
    if (libusb_open(device, &h) != 0) return -1;
    const int r = libusb_kernel_driver_active(h, 0);
    libusb_close(h);
    return r == 1 ? 1 : r == 0 ? 0 : -1;
  }
  static FtStatus result(int r) { return r < 0 ? FtStatus::IoError : FtStatus::Ok; }

  FtStatus breakLine(FtHandle h, ftdi_break_type on) {
    if (!isOpen(h)) return FtStatus::NotOpen;
    return result(ftdi_set_line_property2(ctx_, bits_, stop_, parity_, on));
  }

  // Frees the transfers that have completed, noting the first that failed.
  void collect() {
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (!it->tc->completed) {
        ++it;
        continue;
      }
      const int done = ftdi_transfer_data_done(it->tc);  // completed: returns at once
      if (done != static_cast<int>(it->bytes.size()) && failedWrite_ < 0) failedWrite_ = it->index;
      it = pending_.erase(it);
    }
  }

  WriteReport settle() {
    WriteReport r;
    r.failedWrite = failedWrite_;
    r.status = failedWrite_ >= 0 ? FtStatus::IoError : FtStatus::Ok;
    failedWrite_ = -1;
    taken_ = 0;
    return r;
  }

  void abandonPending() {
    for (Pending& p : pending_) {
      if (p.tc->completed) {
        ftdi_transfer_data_done(p.tc);
      } else {
        timeval limit{0, 200000};
        ftdi_transfer_data_cancel(p.tc, &limit);
      }
    }
    pending_.clear();
    failedWrite_ = -1;
    taken_ = 0;
  }

  ftdi_context* ctx_;
  bool open_ = false;
  FtHandle handle_ = 0;
  FtHandle nextHandle_ = 1;
  ftdi_bits_type bits_ = BITS_8;
  ftdi_stopbits_type stop_ = STOP_BIT_1;
  ftdi_parity_type parity_ = NONE;
  std::deque<Pending> pending_;
  std::string detail_;  // of the last open that failed
  int taken_ = 0;
  int failedWrite_ = -1;
};

}  // namespace

bool libftdiAvailable() { return true; }
std::unique_ptr<D2xxDriver> makeLibftdiDriver() { return std::make_unique<LibftdiDriver>(); }

}  // namespace velorix

#else

namespace velorix {
bool libftdiAvailable() { return false; }
std::unique_ptr<D2xxDriver> makeLibftdiDriver() { return std::make_unique<MissingD2xxDriver>(); }
}  // namespace velorix

#endif
