// Menus: the bar shows the window's top-level items with their mnemonics
// and shortcuts and follows their state; choosing an item is its userClick;
// the window's pop-up menus appear as QMenus whose items do the same.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/ui/ui_fixture.h"

namespace velorix::uitest {
namespace {

QStringList barTitles(QMenuBar* bar) {
  QStringList out;
  for (QAction* a : bar->actions())
    if (a->isVisible()) out << a->text();
  return out;
}

TEST_F(UiTest, TheMenuBarShowsTheTopLevelItems) {
  ASSERT_NE(view->menuBar(), nullptr);
  // The pop-up menu's parent is hidden from the bar.
  EXPECT_EQ(barTitles(view->menuBar()), (QStringList{"&File", "&Show Output"}));
  QAction* load = view->action(w->LoadProject);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->text(), "&Load Project");
  EXPECT_EQ(load->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  EXPECT_TRUE(view->action(w->Sep)->isSeparator());
}

TEST_F(UiTest, MenuActionsFollowTheirItems) {
  QAction* load = view->action(w->LoadProject);
  w->LoadProject.setEnabled(false);
  EXPECT_FALSE(load->isEnabled());
  w->LoadProject.setEnabled(true);
  w->LoadProject.setChecked(true);
  EXPECT_TRUE(load->isChecked());
  w->LoadProject.setText("&Load Show");
  EXPECT_EQ(load->text(), "&Load Show");
  w->Exit.setVisible(false);
  EXPECT_FALSE(view->action(w->Exit)->isVisible());
}

TEST_F(UiTest, ChoosingAMenuItemIsItsClick) {
  view->action(w->LoadProject)->trigger();
  view->action(w->ShowOutput)->trigger();
  EXPECT_EQ(w->log, (std::vector<std::string>{"LoadProject.Click", "ShowOutput.Click"}));
  // A disabled item does nothing, whatever reaches its action.
  w->LoadProject.setEnabled(false);
  view->action(w->LoadProject)->trigger();
  EXPECT_EQ(w->count("LoadProject.Click"), 1);
  // The model says what is checked, not the action's own toggle.
  w->LoadProject.setEnabled(true);
  w->LoadProject.setChecked(true);
  view->action(w->LoadProject)->trigger();
  EXPECT_TRUE(view->action(w->LoadProject)->isChecked());
}

TEST_F(UiTest, OpeningAMenuClicksItsTitle) {
  QMenu* file = view->action(w->File)->menu();
  ASSERT_NE(file, nullptr);
  file->popup(view->mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(w->count("File.Click"), 1);
  file->hide();
}

TEST_F(UiTest, AShortcutChoosesItsItem) {
  activate();
  QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(w->count("LoadProject.Click"), 1);
}

TEST_F(UiTest, PopupMenusShowTheChildrenOfTheirItem) {
  w->popupMenu(w->PadMenu);
  QMenu* popup = view->popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  ASSERT_EQ(popup->actions().size(), 1);
  EXPECT_EQ(popup->actions().front()->text(), "Properties");
  // Choosing it: the menu closes and the item's Click runs.
  QAction* properties = popup->actions().front();
  popup->hide();
  properties->trigger();
  EXPECT_EQ(w->count("Properties.Click"), 1);
  settle();
  EXPECT_EQ(w->shownPopup(), nullptr);
  // Closed without a choice: the window forgets the pop-up too.
  w->popupMenu(w->PadMenu);
  view->popup()->hide();
  settle();
  EXPECT_EQ(w->shownPopup(), nullptr);
  EXPECT_EQ(w->count("Properties.Click"), 1);
}

TEST_F(UiTest, MenusAddedLaterJoinTheBar) {
  MenuItem setup(*w, "mnuSetup", "&Setup");
  MenuItem port(*w, "port_setup", "&Port Setup", &setup);
  settle();
  EXPECT_EQ(barTitles(view->menuBar()), (QStringList{"&File", "&Show Output", "&Setup"}));
  port.onClick = [this] { w->log.push_back("port"); };
  view->action(port)->trigger();
  EXPECT_EQ(w->count("port"), 1);
}

}  // namespace
}  // namespace velorix::uitest
