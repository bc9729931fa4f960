// Combo and list boxes: the operator's pick is userSelect (one Click), the
// model's entries and selection show, and program changes do not echo.
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "tests/ui/ui_fixture.h"

namespace velorix::uitest {
namespace {

TEST_F(UiTest, PickingAComboEntryIsOneSelect) {
  auto* combo = widget<QComboBox>(w->Choice);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), "None");
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(w->Choice.listIndex(), 1);
  EXPECT_EQ(w->Choice.text(), "Parallel");
  EXPECT_EQ(w->count("Choice.Click"), 1);
  // The model picks: the widget follows, the only Click is the model's.
  w->Choice.setListIndex(2);
  EXPECT_EQ(combo->currentText(), "USB");
  EXPECT_EQ(w->count("Choice.Click"), 2);
  w->Choice.setItem(2, "Open DMX USB");
  EXPECT_EQ(combo->currentText(), "Open DMX USB");
  w->Choice.clear();
  EXPECT_EQ(combo->count(), 0);
}

TEST_F(UiTest, PickingAListLineIsOneSelect) {
  auto* list = widget<QListWidget>(w->Screens);
  ASSERT_EQ(list->count(), 6);
  const QPoint row3 = list->visualItemRect(list->item(3)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row3);
  EXPECT_EQ(w->Screens.listIndex(), 3);
  EXPECT_EQ(w->count("Screens.Click"), 1);
  EXPECT_TRUE(w->has("Screens.MouseDown left"));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(w->Screens.listIndex(), 4);
  EXPECT_EQ(w->count("Screens.Click"), 2);
}

TEST_F(UiTest, TheListShowsTheModelsEntriesAndSelection) {
  auto* list = widget<QListWidget>(w->Screens);
  w->Screens.setListIndex(1);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(w->count("Screens.Click"), 1);
  w->Screens.setItem(1, " 1  Opening");
  EXPECT_EQ(list->item(1)->text(), " 1  Opening");
  w->Screens.removeItem(0);
  EXPECT_EQ(list->count(), 5);
  EXPECT_EQ(list->currentRow(), 0);  // the selected line moved up
  w->Screens.setListIndex(-1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
}

}  // namespace
}  // namespace velorix::uitest
