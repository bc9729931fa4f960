// The network output on the wire: a private OLA daemon sends the desk's
// frames as E1.31 (sACN) packets, and a UDP listener takes their arrival
// times from the kernel. Reports the packet rate and the standard
// deviation of the interval between packets at the desk's output interval,
// and the user interface's time per output tick, with the real Qt program
// (offscreen): quiet, or with the operator dragging all 32 faders every
// 15 ms while the output monitor repaints its bars (--busy).
//
//   network_wire_measure [--seconds N] [--busy]
//
// Everything runs in a network namespace of its own (unshare -n, so it
// needs root): loopback and a pair of virtual interfaces (veth), one end of
// which the daemon's E1.31 plugin sends on; no packet can leave the
// machine. olad runs as nobody.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/desk.h"
#include "base/user_settings.h"
#include "desk/hoofdblad.h"
#include "desk/realout.h"
#include "network/ola_output.h"
#include "olad_process.h"
#include "ola_reader.h"
#include "output/dmx_output.h"
#include "snapshot_rig.h"
#include "toolkit/dialogs.h"
#include "ui/desk_follower.h"
#include "ui/qt_timer_host.h"
#include "ui/renderer/renderer.h"

namespace {

constexpr const char* kAddress = "10.200.0.1";
constexpr const char* kGroup = "239.255.0.1";  // E1.31's group of universe 1
constexpr int kE131Port = 5568;

struct Stats {
  double mean = 0, sd = 0, min = 0, max = 0;
  std::size_t n = 0;
};

Stats statsOf(const std::vector<double>& v) {
  Stats s;
  s.n = v.size();
  if (v.empty()) return s;
  double sum = 0;
  for (double x : v) sum += x;
  s.mean = sum / static_cast<double>(v.size());
  double sq = 0;
  for (double x : v) sq += (x - s.mean) * (x - s.mean);
  s.sd = v.size() > 1 ? std::sqrt(sq / static_cast<double>(v.size() - 1)) : 0;
  s.min = *std::min_element(v.begin(), v.end());
  s.max = *std::max_element(v.begin(), v.end());
  return s;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Arrival times (ns, the kernel's stamp) of the E1.31 packets of universe 1.
class Listener {
 public:
  bool open() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    timeval tv{0, 200000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kE131Port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
    ip_mreq m{};
    inet_pton(AF_INET, kGroup, &m.imr_multiaddr);
    inet_pton(AF_INET, kAddress, &m.imr_interface);
    return ::setsockopt(fd_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &m, sizeof m) == 0;
  }
  void start() {
    thread_ = std::thread([this] { run(); });
  }
  std::vector<std::int64_t> stop() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
    return times_;
  }
  std::uint8_t lastLevel() const { return lastLevel_; }

 private:
  void run() {
    std::uint8_t buf[1024];
    char control[256];
    while (!stop_) {
      iovec io{buf, sizeof buf};
      msghdr msg{};
      msg.msg_iov = &io;
      msg.msg_iovlen = 1;
      msg.msg_control = control;
      msg.msg_controllen = sizeof control;
      const ssize_t n = ::recvmsg(fd_, &msg, 0);
      if (n < 126 || std::memcmp(buf + 4, "ASC-E1.17", 9) != 0) continue;
      if (buf[113] != 0 || buf[114] != 1) continue;  // universe 1
      std::int64_t t = 0;
      for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SO_TIMESTAMPNS) {
          timespec ts;
          std::memcpy(&ts, CMSG_DATA(c), sizeof ts);
          t = static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
        }
      if (t == 0) continue;
      times_.push_back(t);
      lastLevel_ = buf[126];  // address 1 (after the start code)
    }
  }
  int fd_ = -1;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::vector<std::int64_t> times_;
  std::atomic<std::uint8_t> lastLevel_{0};
};

int measure(int argc, char** argv, double seconds, bool busy) {
  using namespace velorix;
  // A pair of virtual interfaces, both ends in this namespace.
  if (std::system(("ip link set lo up && ip link add velorix0 type veth peer name velorix1 && ip addr add " +
                   std::string(kAddress) + "/24 dev velorix0 && ip link set velorix0 up && ip link set velorix1 up")
                      .c_str()) != 0) {
    std::fprintf(stderr, "cannot set up the private network\n");
    return 1;
  }
  testing::OladProcess olad({{"e131", std::string("ip = ") + kAddress},
                             {"e131", "output_ports = 1"},
                             {"e131", "input_ports = 0"}});
  if (!olad.start()) {
    std::fprintf(stderr, "%s\n", olad.why().c_str());
    return 1;
  }
  const std::string patched = testing::patchOutputPort(olad.rpcPort(), 1, 0, 1);
  if (!patched.empty()) {
    std::fprintf(stderr, "patch: %s\n%s\n", patched.c_str(), olad.log().c_str());
    return 1;
  }
  Listener listener;
  if (!listener.open()) {
    std::fprintf(stderr, "cannot listen for E1.31: %s\n", std::strerror(errno));
    return 1;
  }

  testing::OffscreenApplication app(argc, argv);
  ui::QtTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput devices;
  UserSettings settings;
  network::OlaOutput output(network::makeOlaClientBackend(olad.rpcPort()));
  Desk desk(Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = &devices,
                     .settings = &settings, .network = &output});
  ui::Renderer renderer;
  ui::DeskFollower follow(desk, renderer);
  desk.start();
  Hoofdblad& main = desk.Hoofdblad();
  for (int a = 0; a < 512; ++a) desk.state().Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
  // The output tick as the program runs it, timed.
  std::vector<double> tickUs;
  tickUs.reserve(100000);
  main.Timer1.onTimer = [&] {
    const auto t0 = std::chrono::steady_clock::now();
    main.Timer1_Timer();
    tickUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  };
  output.apply({true, 1});
  output.startSenderThread();

  QTimer drag;
  int phase = 0;
  long drags = 0;
  if (busy) {
    desk.Realout().show();
    QObject::connect(&drag, &QTimer::timeout, &app, [&] {
      ++phase;
      for (int c = 0; c < 32; ++c) main.Slider1[c].userDrag((phase * 5 + c * 8) % 256);
      ++drags;
    });
    drag.start(15);
  }
  // A second to settle (connection, first packets), then the measured run.
  listener.start();
  QTimer end;
  end.setSingleShot(true);
  QObject::connect(&end, &QTimer::timeout, &app, [&app] {
    std::fprintf(stderr, "measured\n");
    app.exit(0);
  });
  end.start(static_cast<int>((seconds + 1) * 1000));
  app.exec();
  drag.stop();
  output.stopSenderThread();
  std::vector<std::int64_t> times = listener.stop();

  // The first second is left out.
  std::vector<double> intervals;
  if (!times.empty()) {
    const std::int64_t from = times.front() + 1'000'000'000;
    for (std::size_t i = 1; i < times.size(); ++i)
      if (times[i - 1] >= from) intervals.push_back(static_cast<double>(times[i] - times[i - 1]) / 1e6);
  }
  const Stats s = statsOf(intervals);
  const double span = s.n ? s.mean * static_cast<double>(s.n) / 1000.0 : 0;
  const Stats t = statsOf(tickUs);
  std::printf("%s, output interval %d ms, %.0f s measured\n", busy ? "busy (32 faders dragged every 15 ms, output monitor open)" : "quiet",
              main.Timer1.interval(), span);
  std::printf("  E1.31 packets: %zu intervals, %.3f packets/s, interval mean %.4f ms, sd %.4f ms, min %.4f, max %.4f\n",
              s.n, s.n ? 1000.0 / s.mean : 0.0, s.mean, s.sd, s.min, s.max);
  std::printf("  UI thread per tick: %zu ticks, mean %.1f us, p99 %.1f us, max %.1f us\n", t.n, t.mean,
              percentile(tickUs, 0.99), t.max);
  std::printf("  sender: %lld sent, %lld dropped, %lld skipped; %ld fader drags\n", output.counts().sent,
              output.counts().dropped, output.counts().skipped, drags);
  return s.n > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 20;
  bool busy = false, inside = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (a == "--busy") busy = true;
    else if (a == "--inside") inside = true;
  }
  if (!inside) {
    if (::geteuid() != 0) {
      std::fprintf(stderr, "network_wire_measure needs root: it makes a network namespace of its own\n");
      return 1;
    }
    if (velorix::testing::OladProcess::program().empty()) {
      std::fprintf(stderr, "olad is not installed (Debian package ola)\n");
      return 1;
    }
    std::vector<char*> args{const_cast<char*>("unshare"), const_cast<char*>("-n"), const_cast<char*>("--"), argv[0],
                            const_cast<char*>("--inside")};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execvp("unshare", args.data());
    std::perror("unshare");
    return 1;
  }
  return measure(argc, argv, seconds, busy);
}
