// Window places in the user's settings: what is kept, what a damaged file
// gives, and that forgetting them leaves the other additions' settings.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ui/window_places.h"

namespace velorix::ui {
namespace {

using layout::Place;

TEST(WindowPlaces, KeptAcrossStartsWithTheSizeOnlyWhereThereIsOne) {
  QTemporaryDir dir;
  const std::filesystem::path file = dir.filePath("velorix/settings").toStdString();
  {
    // This object is gone before the second one opens the file, so the checks below see only what
    // save() wrote.
    UserSettings s(file);
    // A negative x is kept as given: remembering does not judge whether the place fits a screen.
    rememberPlace(s, "Playdesk", {"HDMI-2", {-40, 500}, layout::Size{1300, 560}});
    rememberPlace(s, "Hoofdblad", {"HDMI-1", {0, 0}, layout::Size{900, 500}});
    rememberPlace(s, "Hoofdblad", {"HDMI-1", {10, 20}, std::nullopt});  // the size goes
    ASSERT_EQ(s.save(), "");
  }
  const UserSettings s(file);
  EXPECT_EQ(rememberedPlace(s, "Playdesk"), (Place{"HDMI-2", {-40, 500}, layout::Size{1300, 560}}));
  EXPECT_EQ(rememberedPlace(s, "Hoofdblad"), (Place{"HDMI-1", {10, 20}, std::nullopt}));
  EXPECT_EQ(rememberedPlace(s, "Chases"), std::nullopt);
}

TEST(WindowPlaces, DamagedKeysGiveNoPlaceOrNoSize) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> keys;
    std::optional<Place> place;
  };
  // Screen, x and y stand or fall together: without one of them, or with one unreadable, there is
  // no place. The size is judged apart: a width of 0, or a width without a height, loses the size
  // and keeps the place. An empty screen name still counts as present.
  const Case cases[] = {
      {{{"screen", "HDMI-1"}, {"x", "10"}}, std::nullopt},                   // no y
      {{{"x", "10"}, {"y", "20"}}, std::nullopt},                            // no screen
      {{{"screen", "HDMI-1"}, {"x", "ten"}, {"y", "20"}}, std::nullopt},     // not a number
      {{{"screen", "HDMI-1"}, {"x", "99999999999"}, {"y", "20"}}, std::nullopt},  // no pixel is that far
      {{{"screen", ""}, {"x", "10"}, {"y", "20"}}, Place{"", {10, 20}, std::nullopt}},  // a screen without a name
      {{{"screen", "HDMI-1"}, {"x", "10"}, {"y", "20"}, {"width", "0"}, {"height", "500"}},
       Place{"HDMI-1", {10, 20}, std::nullopt}},
      {{{"screen", "HDMI-1"}, {"x", "10"}, {"y", "20"}, {"width", "800"}},
       Place{"HDMI-1", {10, 20}, std::nullopt}},
  };
  for (const Case& c : cases) {
    // Settings without a file, new for each case, so that no key of one case reaches the next.
    UserSettings s;
    for (const auto& [item, value] : c.keys) s.setText(std::string("layout.Playdesk.") + item, value);
    EXPECT_EQ(rememberedPlace(s, "Playdesk"), c.place) << c.keys.size() << " keys, x " << s.text("layout.Playdesk.x", "-");
  }
}

TEST(WindowPlaces, ForgettingThemKeepsTheOtherSettings) {
  UserSettings s;
  s.setNumber("network.universe", 3);
  // Begins with the same letters but lacks the dot, so it catches a forgetPlaces that matches
  // "layout" instead of "layout.".
  s.setText("layoutish", "kept");
  rememberPlace(s, "Playdesk", {"HDMI-2", {40, 500}, layout::Size{1300, 560}});
  rememberPlace(s, "Chases", {"HDMI-2", {40, 0}, std::nullopt});
  forgetPlaces(s);
  EXPECT_EQ(s.keys("layout."), std::vector<std::string>{});
  EXPECT_EQ(s.number("network.universe"), 3);
  EXPECT_EQ(s.text("layoutish"), "kept");
}

}  // namespace
}  // namespace velorix::ui
