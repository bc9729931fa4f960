// The network output in the desk: the window's choices are kept in the
// user's settings file and are in force at the next start; a settings file
// that cannot be written is reported and changes nothing in the output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "desk/hoofdblad.h"
#include "network/network_output_window.h"
#include "network_rig.h"

namespace velorix::testing {
namespace {

std::string contents(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(NetworkOutputDesk, TheWindowsChoicesAreInForceAtTheNextStart) {
  TempFolder tmp;
  const auto file = tmp.path() / "velorix" / "settings";
  {
    NetworkRig rig(file);
    EXPECT_FALSE(rig.output.settings().enabled);  // nothing kept yet: off
    ASSERT_EQ(rig.desk.Hoofdblad().network_output.userClick(), toolkit::Gate::Open);
    Network_Output& w = rig.desk.window<Network_Output>();
    ASSERT_TRUE(w.shown());
    w.Enabled.userClick();
    w.Universe.userReplace("513");
    int enter = toolkit::kKeyEnter;
    w.Universe_KeyPress(enter);
    EXPECT_EQ(rig.output.settings(), (network::NetworkSettings{true, 513}));
  }
  const std::string saved = contents(file);
  EXPECT_NE(saved.find("network.enabled=1\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("network.universe=513\n"), std::string::npos) << saved;

  NetworkRig next(file);
  EXPECT_EQ(next.output.settings(), (network::NetworkSettings{true, 513}));
  Network_Output& w = next.desk.window<Network_Output>();
  w.show();
  EXPECT_EQ(w.Enabled.value(), 1);
  EXPECT_EQ(w.Universe.text(), "513");
  EXPECT_TRUE(next.dialogs.messages().empty());  // showing the settings saves nothing, asks nothing
}

TEST(NetworkOutputDesk, ASettingsFileThatCannotBeWrittenIsReportedAndTheOutputStaysOn) {
  TempFolder tmp;
  // The settings file's folder is a file: nothing can be written there.
  std::ofstream(tmp.path() / "velorix") << "in the way";
  NetworkRig rig(tmp.path() / "velorix" / "settings");
  Network_Output& w = rig.desk.window<Network_Output>();
  w.show();
  w.Enabled.userClick();
  ASSERT_EQ(rig.dialogs.messages().size(), 1u);
  const toolkit::MessageBoxRequest& m = rig.dialogs.messages()[0].request;
  EXPECT_EQ(m.title, "Network Output");
  EXPECT_EQ(m.icon, toolkit::MsgIcon::Warning);
  EXPECT_NE(m.text.find("The network output settings could not be kept for the next start: cannot make the folder"),
            std::string::npos)
      << m.text;
  EXPECT_TRUE(rig.output.settings().enabled);
}

TEST(NetworkOutputDesk, EachTickHandsTheMixersFrameToTheSender) {
  TempFolder tmp;
  NetworkRig rig(tmp.path() / "settings");
  rig.output.apply({true, 1});
  for (int a = 0; a < 512; ++a) rig.desk.state().Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
  for (int c = 0; c < 32; ++c) rig.desk.Hoofdblad().Slider1[c].setValue(255 - c * 8);
  rig.desk.Hoofdblad().Timer1_Timer();
  rig.output.stepSender(0);
  const network::DmxFrame sent = rig.ola->frame(1);
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), rig.desk.state().DMX_Out.begin()));
  EXPECT_EQ(sent[33], 8);  // address 34 is patched to desk channel 2
}

}  // namespace
}  // namespace velorix::testing
