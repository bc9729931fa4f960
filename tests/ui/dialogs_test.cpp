// QtDialogs and the warning hook: message boxes carry the exact text,
// title, icon, buttons and default button and answer with the button
// pressed; file dialogs get the desk's title, filter, extension and name;
// the colour chooser answers 0x00BBGGRR and its last colour on cancel.
// Dialogs are answered from a queued call that runs inside their own loop.
#include <QPushButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include "ui/qt_dialogs.h"
#include "ui/qt_messages.h"
#include <gtest/gtest.h>

namespace velorix::uitest {
namespace {

using toolkit::FileDialogRequest;
using toolkit::MessageBoxRequest;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

// Runs `f` once the dialog's event loop is running.
template <typename F>
void whenShown(QDialog& d, F f) {
  // The call is posted to the dialog, not made here: answering straight away would act on a dialog
  // whose loop has yet to start. Because `d` is the context object, a dialog destroyed first takes
  // the pending call with it.
  QMetaObject::invokeMethod(&d, f, Qt::QueuedConnection);
}

// Desk filters are flat label|pattern pairs. "CHS|*.CHS|All|*.*" splits into two pairs joined by
// ";;", a semicolon between patterns becomes a space, a label that already shows its pattern does
// not get it twice, and a lone pattern stays as it is.
TEST(UiQtDialogs, FiltersBecomeQtNameFilters) {
  struct Case {
    const char* desk;
    const char* qt;
  } cases[] = {
      {"Patch Files (*.pat)|*.pat", "Patch Files (*.pat)"},
      {"PAT|*.pat", "PAT (*.pat)"},
      {"*.sld", "*.sld"},
      {"CHS|*.CHS|All|*.*", "CHS (*.CHS);;All (*.*)"},
      {"Shows|*.sld;*.SLD", "Shows (*.sld *.SLD)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::qtFileFilter(c.desk), c.qt) << c.desk;
}

TEST(UiQtDialogs, MessageBoxesSayExactlyWhatTheDeskSays) {
  struct Case {
    MessageBoxRequest request;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    // Kept apart because Enter and Escape can differ: the YesNoCancel row defaults to Yes but
    // escapes to Cancel. With a single OK button both are OK.
    QMessageBox::StandardButton byDefault, byEscape;
  } cases[] = {
      {{"Current Project is not saved Are You Sure ", " Reset Desk", MsgIcon::Question, MsgButtons::OKCancel,
        MsgAnswer::Cancel},
       QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Cancel},
      {{"Not a DMX Show file !", "Velorix Live V10", MsgIcon::None, MsgButtons::OK, MsgAnswer::OK},
       QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
      {{" Not a valid Level must be between 0 - 255", " Level Error", MsgIcon::Warning, MsgButtons::OK,
        MsgAnswer::OK},
       QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
      {{"Delete?", "t", MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No}, QMessageBox::Critical,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No},
      {{"Save?", "t", MsgIcon::Information, MsgButtons::YesNoCancel, MsgAnswer::Yes}, QMessageBox::Information,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.text);
    // The box is built but never run, so these checks need no event loop and nobody to answer.
    auto box = ui::QtDialogs::makeMessageBox(c.request);
    EXPECT_EQ(box->text(), QString::fromStdString(c.request.text));
    EXPECT_EQ(box->windowTitle(), QString::fromStdString(c.request.title));
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->standardButtons(), c.buttons);
    // Maps the button pointer back to its enum value; a box with no default button gives NoButton
    // and fails the comparison.
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.byDefault);
    EXPECT_EQ(box->standardButton(box->escapeButton()), c.byEscape);
  }
}

TEST(UiQtDialogs, AMessageBoxAnswersWithTheButtonPressed) {
  ui::QtDialogs dialogs;
  QString title;
  dialogs.onShow = [&](QDialog& d) {
    auto& box = static_cast<QMessageBox&>(d);
    title = box.windowTitle();
    // Runs after onShow has returned. Capturing `box` by reference still holds then, since it
    // refers to the dialog itself and not to a local object.
    whenShown(d, [&box] { box.button(QMessageBox::Cancel)->click(); });
  };
  EXPECT_EQ(dialogs.message("Sure?", MsgIcon::Question, MsgButtons::OKCancel), MsgAnswer::Cancel);
  EXPECT_EQ(title, "Velorix Live V10");  // no title: the application's
  // Closing presses no button, so the box answers with its escape button, which is No for a Yes/No
  // box.
  dialogs.onShow = [&](QDialog& d) { whenShown(d, [&d] { d.close(); }); };
  EXPECT_EQ(dialogs.message("Sure?", MsgIcon::Question, MsgButtons::YesNo, "", MsgAnswer::No), MsgAnswer::No);
}

TEST(UiQtDialogs, FileDialogsCarryTheDesksSettings) {
  // The fields go by position: save or open, title, filter, default extension, file name.
  FileDialogRequest save{true, " Save Velorix Patch File", "*.pat", "pat", "*.pat"};
  auto d = ui::QtDialogs::makeFileDialog(save);
  EXPECT_EQ(d->windowTitle(), " Save Velorix Patch File");
  EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(d->nameFilters(), QStringList{"*.pat"});
  EXPECT_EQ(d->defaultSuffix(), "pat");
  FileDialogRequest open{false, " Load Velorix Show File", "SLD|*.sld", "", "/shows/tour.sld"};
  d = ui::QtDialogs::makeFileDialog(open);
  EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(d->nameFilters(), QStringList{"SLD (*.sld)"});
}

TEST(UiQtDialogs, AFileDialogAnswersThePathOrNothing) {
  QTemporaryDir dir;
  ui::QtDialogs dialogs;
  dialogs.onShow = [&](QDialog& d) {
    auto& f = static_cast<QFileDialog&>(d);
    // Qt's own dialog is needed because the queued call drives it through selectFile and accept;
    // it has to be chosen before the dialog is shown.
    f.setOption(QFileDialog::DontUseNativeDialog);
    // A fresh temporary folder makes the expected path known and holds no desk.pat, so accepting
    // raises no question about overwriting.
    f.setDirectory(dir.path());
    whenShown(d, [&f, &d] {
      f.selectFile("desk");
      d.accept();  // as the Save button does
    });
  };
  auto chosen = dialogs.fileDialog({true, " Save Velorix Patch File", "PAT|*.pat", "pat", ""});
  // Stops the test here when there is no answer, as the next line dereferences it.
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QString::fromStdString(*chosen), dir.filePath("desk.pat"));  // the default extension added
  dialogs.onShow = [&](QDialog& d) { whenShown(d, [&d] { d.reject(); }); };
  EXPECT_FALSE(dialogs.fileDialog({false, "t", "*.pat", "pat", ""}).has_value());
}

TEST(UiQtDialogs, TheColourChooserAnswersDeskColours) {
  ui::QtDialogs dialogs;
  dialogs.onShow = [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), " Choose a Colour");
    auto& c = static_cast<QColorDialog&>(d);
    whenShown(d, [&c] {
      // Differs from the colour the chooser was opened on, so handing back the starting colour
      // would not pass.
      c.setCurrentColor(QColor(10, 20, 30));
      c.accept();
    });
  };
  EXPECT_EQ(dialogs.chooseColour(" Choose a Colour", colours::kBlack), std::optional<Colour>(rgb(10, 20, 30)));
  // Opened on the colour its owner gave last; a cancel is reported.
  QColor shown;
  dialogs.onShow = [&](QDialog& d) {
    // Read before the queued reject runs, so this is the colour the chooser opened with.
    shown = static_cast<QColorDialog&>(d).currentColor();
    whenShown(d, [&d] { d.reject(); });
  };
  // A cancel gives no value instead of the starting colour, so the caller can tell it from picking
  // that same colour again.
  EXPECT_EQ(dialogs.chooseColour(" Choose a Colour", rgb(10, 20, 30)), std::nullopt);
  EXPECT_EQ(shown, QColor(10, 20, 30));
  // Red sits in the lowest byte and blue in the highest: 30 is 0x1E, 20 is 0x14 and 10 is 0x0A.
  EXPECT_EQ(rgb(10, 20, 30), 0x1E140Au);
}

TEST(UiMessageCapture, KeepsWarningsButNotIgnoredNoise) {
  ui::MessageCapture all;
  all.ignore(QRegularExpression("does not support"));
  qWarning("This plugin does not support raise()");
  qWarning("QWidget::setTabOrder: 'first' and 'second' must be in the same window");
  qDebug("just talk");
  // One of three is left: the raise() warning matches the ignore pattern and the debug line is not
  // kept.
  ASSERT_EQ(all.messages().size(), 1u);
  EXPECT_TRUE(all.report().contains("setTabOrder"));
  {
    // With true the capture keeps the desk's own category and passes over the plain qWarning,
    // which has another one.
    ui::MessageCapture ours(true);
    qWarning("someone else's");
    qCWarning(lcVelorixUi) << "ours";
    ASSERT_EQ(ours.messages().size(), 1u);
    EXPECT_EQ(ours.messages().front().category, "velorix.ui");
  }
  // The outer capture kept those too, and goes on alone.
  qWarning("again");
  // The setTabOrder warning, the two from the inner block and "again" make four.
  EXPECT_EQ(all.messages().size(), 4u);
}

}  // namespace
}  // namespace velorix::uitest
