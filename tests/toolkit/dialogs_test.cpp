// Scripted dialogs: queued answers, the default button, the application
// title, file dialogs and the colour chooser.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/colour_chooser.h"
#include "toolkit/dialogs.h"

namespace velorix::toolkit {
namespace {

// `queued` without a value means that no answer waits when the box is shown; `answer` is what the
// box must then return.
struct AnswerCase {
  const char* name;
  MsgButtons buttons;
  MsgAnswer defaultButton;
  std::optional<MsgAnswer> queued;
  MsgAnswer answer;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class MessageAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageAnswer, QueuedAnswerElseTheDefaultButton) {
  const AnswerCase& c = GetParam();
  ScriptedDialogs dialogs;
  if (c.queued) dialogs.queueAnswer(*c.queued);
  EXPECT_EQ(dialogs.message("Sure?", MsgIcon::Question, c.buttons, "", c.defaultButton), c.answer);
  // An ASSERT, since the next line looks into the first record and must not run without one.
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].answer, c.answer);
  // The queued answer was used up, whether the box took it or not.
  EXPECT_EQ(dialogs.message("Again", MsgIcon::None, MsgButtons::OKCancel, "", MsgAnswer::Cancel), MsgAnswer::Cancel);
}

// A queued answer counts if the box has that button: OK queued for a Yes/No box gives way to the
// default, No. The default is held to the same rule: OK as the default of a Yes/No box becomes
// Yes, and Yes as the default of an OK/Cancel box becomes OK.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, MessageAnswer,
    ::testing::Values(
        AnswerCase{"NothingQueuedOK", MsgButtons::OK, MsgAnswer::OK, std::nullopt, MsgAnswer::OK},
        AnswerCase{"NothingQueuedCancelDefault", MsgButtons::OKCancel, MsgAnswer::Cancel, std::nullopt,
                   MsgAnswer::Cancel},
        AnswerCase{"NothingQueuedNoDefault", MsgButtons::YesNo, MsgAnswer::No, std::nullopt, MsgAnswer::No},
        AnswerCase{"QueuedNo", MsgButtons::YesNo, MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::No},
        AnswerCase{"QueuedOKOverCancelDefault", MsgButtons::OKCancel, MsgAnswer::Cancel, MsgAnswer::OK,
                   MsgAnswer::OK},
        AnswerCase{"QueuedCancel", MsgButtons::YesNoCancel, MsgAnswer::Yes, MsgAnswer::Cancel, MsgAnswer::Cancel},
        AnswerCase{"QueuedButNotOffered", MsgButtons::YesNo, MsgAnswer::No, MsgAnswer::OK, MsgAnswer::No},
        AnswerCase{"QueuedCancelOnOKOnly", MsgButtons::OK, MsgAnswer::OK, MsgAnswer::Cancel, MsgAnswer::OK},
        // A default the box does not have stands for its first button.
        AnswerCase{"YesNoWithoutDefault", MsgButtons::YesNo, MsgAnswer::OK, std::nullopt, MsgAnswer::Yes},
        AnswerCase{"YesNoCancelWithoutDefault", MsgButtons::YesNoCancel, MsgAnswer::OK, std::nullopt,
                   MsgAnswer::Yes},
        AnswerCase{"OKCancelWithYesDefault", MsgButtons::OKCancel, MsgAnswer::Yes, std::nullopt, MsgAnswer::OK}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedDialogs, AnswersAreTakenInOrderAndEveryBoxIsRecorded) {
  ScriptedDialogs dialogs;
  std::vector<std::string> heard;
  // Called with the answer already settled, so a listener can log the question and its outcome
  // together.
  dialogs.onMessage = [&](const ScriptedDialogs::ShownMessage& m) {
    heard.push_back(m.request.text + " " + msgAnswerText(m.answer));
  };
  // Two answers for three boxes: the first two take No and Yes in the order queued, and the third,
  // with the queue empty, falls back to OK.
  dialogs.queueAnswer(MsgAnswer::No);
  dialogs.queueAnswer(MsgAnswer::Yes);
  dialogs.message(" Save changes?", MsgIcon::Question, MsgButtons::YesNoCancel, " Exit", MsgAnswer::Cancel);
  dialogs.message("Really?", MsgIcon::Warning, MsgButtons::YesNo);
  dialogs.message(" Done", MsgIcon::Information);
  EXPECT_EQ(heard, (std::vector<std::string>{" Save changes? No", "Really? Yes", " Done OK"}));

  // The record keeps the request as the box showed it, leading blanks included. For the second
  // box, which was given no title, it holds the title filled in.
  const auto& first = dialogs.messages().at(0).request;
  EXPECT_EQ(first.title, " Exit");
  EXPECT_EQ(first.icon, MsgIcon::Question);
  EXPECT_EQ(first.buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(first.defaultButton, MsgAnswer::Cancel);
  EXPECT_EQ(dialogs.messages().at(1).request.title, "Velorix Live V10") << "no title: the application title";
}

// The title given to the constructor stands in for an empty one. The test is for emptiness, not
// for blanks, so " " is kept.
TEST(ScriptedDialogs, AnEmptyTitleBecomesTheApplicationTitle) {
  ScriptedDialogs dialogs("Other Desk");
  dialogs.message(MessageBoxRequest{"text", "", MsgIcon::Critical, MsgButtons::OK, MsgAnswer::OK});
  dialogs.message(MessageBoxRequest{"text", " ", MsgIcon::Critical, MsgButtons::OK, MsgAnswer::OK});
  EXPECT_EQ(dialogs.messages().at(0).request.title, "Other Desk");
  EXPECT_EQ(dialogs.messages().at(1).request.title, " ") << "a blank title is a title";
}

TEST(ScriptedDialogs, FileDialogsAnswerTheQueuedPathsThenCancel) {
  ScriptedDialogs dialogs;
  dialogs.queueFile("/shows/a.pat");
  // An empty optional is a queued cancel. It uses up a place in the queue, unlike the third call
  // below, which finds the queue empty; the caller gets the same answer from both.
  dialogs.queueFile(std::nullopt);
  FileDialogRequest save{true, "Save Patch", "Patch Files (*.pat)|*.pat", "pat", ""};
  EXPECT_EQ(dialogs.fileDialog(save), std::optional<std::string>("/shows/a.pat"));
  EXPECT_EQ(dialogs.fileDialog(save), std::nullopt);
  EXPECT_EQ(dialogs.fileDialog(FileDialogRequest{}), std::nullopt) << "nothing queued: cancelled";
  // Cancelled dialogs are recorded as well, so three calls leave three records.
  ASSERT_EQ(dialogs.fileDialogs().size(), 3u);
  EXPECT_TRUE(dialogs.fileDialogs()[0].request.save);
  EXPECT_EQ(dialogs.fileDialogs()[0].request.title, "Save Patch");
  EXPECT_EQ(dialogs.fileDialogs()[0].answer, std::optional<std::string>("/shows/a.pat"));
}

TEST(ColourChooser, ACancelledChooserGivesItsLastColourAndEachChooserHasItsOwn) {
  ScriptedDialogs dialogs;
  ColourChooser chooser;
  // The first call takes red. The second meets a queued cancel and the third an empty queue, and
  // both give back red; after that cyan is queued and taken.
  dialogs.queueColour(colours::kRed);
  dialogs.queueColour(std::nullopt);
  std::vector<Colour> got;
  got.push_back(chooser.choose(dialogs, "Colour"));
  got.push_back(chooser.choose(dialogs, "Colour"));  // cancelled
  got.push_back(chooser.choose(dialogs, "Colour"));  // nothing queued
  dialogs.queueColour(colours::kCyan);
  got.push_back(chooser.choose(dialogs, "Colour"));
  EXPECT_EQ(got, (std::vector<Colour>{colours::kRed, colours::kRed, colours::kRed, colours::kCyan}));
  // What each chooser's owner took is what the runner prints.
  ASSERT_EQ(dialogs.colours().size(), 4u);
  // The record of the cancelled call holds red, the colour handed to the caller, rather than an
  // empty answer.
  EXPECT_EQ(dialogs.colours()[1].answer, colours::kRed);
  // Another window's chooser has chosen nothing yet: black.
  ColourChooser fresh;
  // The same dialogs object has just answered cyan, so black here shows that the last colour is
  // kept by the chooser and not by the dialogs.
  EXPECT_EQ(fresh.choose(dialogs, "Colour"), colours::kBlack);
  EXPECT_EQ(dialogs.colours().back().answer, colours::kBlack);
}

}  // namespace
}  // namespace velorix::toolkit
