// The word-entry dialog: preselection of the part of speech, the entry
// check through the library, the length limit of the surface box, Cancel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"
#include "demo/dlg_usr_dic_edit.h"
#include "demo/resource_ids.h"
#include "tests/demo/scripted_user.h"
#include "tests/demo/widget_driver.h"
#include "wordlist/part_of_speech.h"

namespace yomiran {
namespace demo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Click;
using testing::Key;
using testing::PressKey;
using testing::ScriptedUser;
using testing::TextOf;
using testing::Type;

// Each test gets a fresh dialog and a fresh scripted user. Run hands the user the steps to take,
// and the test then judges the returned button id, the dialog's public fields and the messages the
// user collected.
class WordEntryTest : public ::testing::Test {
 protected:
  WordEntryTest() : entry_(nullptr) {
    entry_.caption = u"Edit";
    // Names go in by ascending number, so an index in the combo box is also the part-of-speech
    // number. The selections the tests expect rely on this.
    for (int number = 0; number < kPartOfSpeechCount; ++number)
      entry_.posNames.push_back(PartOfSpeechOf(number).name);
  }

  int Run(const ScriptedUser::Action& action) {
    // The action must be registered before DoModal, which returns only once the dialog has been
    // closed.
    user_.OnDialog(kDialogWordEntry, action);
    return entry_.DoModal();
  }

  CDlgUsrDicEdit entry_;
  ScriptedUser user_;
};

TEST_F(WordEntryTest, PreselectsTheFirstNameThatBeginsWithTheGivenOne) {
  // Only the beginning of a name counts: 動詞 stands inside 名詞(形容動詞語幹) at 13, yet selects nothing
  // (-1). 名詞 fits items 0 and 1 and takes the lower.
  const struct {
    const char* posName;
    int selected;
  } cases[] = {
      {"固有名詞", 5},  {"名詞(サ変)", 1}, {"名詞", 0}, {"人名(名)", 4},
      {"記号", 24},     {"間投詞", 27},    {"代名", 9}, {"動詞", -1},
  };
  for (const auto& c : cases) {
    entry_.posName = Utf16(c.posName);
    Run([&c](ui::Dialog* entry) {
      const ui::ComboBox combo = entry->Combo(kComboPartOfSpeech);
      ASSERT_EQ(combo.Count(), kPartOfSpeechCount);
      EXPECT_EQ(combo.ItemText(13), u"名詞(形容動詞語幹)");
      EXPECT_EQ(combo.CurrentSelection(), c.selected) << c.posName;
      EXPECT_EQ(Utf8(entry->WindowText()), "Edit");
      Click(entry, ui::kIdCancel);
    });
  }
}

TEST_F(WordEntryTest, OKStaysOpenWithTheLibrarysMessageUntilTheEntryPasses) {
  // Each row breaks one rule and keeps the other two fields valid, so the message can come only
  // from that field. A selection of -1 means no part of speech is chosen.
  const struct {
    const char* surface;
    const char* reading;
    int selected;
    const char* message;
  } cases[] = {
      {"", "ハシ", 0, "0:表記がない"},
      {"橋", "", 0, "0:読みがない"},
      {"橋", "ハシ", -1, "0:品詞コードの不正"},
      {"橋\u00A5", "ハシ", 0, "0:表記に半角文字が使われている"},
      {"橋　", "ハシ", 0, "0:表記に空白が含まれている"},
      {"橋", "hashi", 0, "0:読みに定義外の文字が指定されている"},
  };
  entry_.posName = u"名詞";
  // All rows run in one open dialog: every refused OK must leave it running for the next row to
  // overwrite the fields.
  EXPECT_EQ(Run([&cases](ui::Dialog* entry) {
              for (const auto& c : cases) {
                entry->Edit(kEditSurface).SetText(Utf16(c.surface));
                entry->Edit(kEditReading).SetText(Utf16(c.reading));
                entry->Combo(kComboPartOfSpeech).SetCurrentSelection(c.selected);
                Click(entry, ui::kIdOk);
                EXPECT_TRUE(entry->running()) << c.message;
              }
              entry->Edit(kEditSurface).SetText(u"橋");
              entry->Edit(kEditReading).SetText(u"ハ'シ");
              entry->Combo(kComboPartOfSpeech).SetCurrentSelection(3);
              // Return in an edit box has to act as OK, so Run yields kIdOk without a click.
              PressKey(entry, kEditReading, Key::kReturn);
            }),
            ui::kIdOk);
  std::vector<std::string> messages;
  for (const auto& c : cases) messages.push_back(c.message);
  // Comparing the whole list checks the order and also shows that the final, valid entry raised no
  // message.
  EXPECT_EQ(user_.messages(), messages);
  EXPECT_EQ(Utf8(entry_.surface), "橋");
  EXPECT_EQ(Utf8(entry_.reading), "ハ'シ");
  // posName went in as 名詞 and comes back as the full name of item 3.
  EXPECT_EQ(Utf8(entry_.posName), "人名(姓)");
}

TEST_F(WordEntryTest, TheSurfaceBoxTakesNoThirtySecondUnit) {
  const std::string thirty(30, 'x');
  Run([&thirty](ui::Dialog* entry) {
    // 30 letters and 一 make 31 units, the most the box takes; 二 would be the 32nd and is dropped.
    Type(entry, kEditSurface, thirty + "一二");
    EXPECT_EQ(TextOf(entry, kEditSurface), thirty + "一");
    // A character outside the basic plane takes two units: no room.
    entry->Edit(kEditSurface).SetText(Utf16(thirty));
    Type(entry, kEditSurface, "𠮷");
    EXPECT_EQ(TextOf(entry, kEditSurface), thirty);
    Click(entry, ui::kIdCancel);
  });
  // A longer text set by the program is kept; it may shrink, not grow.
  entry_.surface = Utf16(std::string(40, 'y'));
  entry_.reading = u"ワイ";
  Run([](ui::Dialog* entry) {
    EXPECT_EQ(TextOf(entry, kEditSurface).size(), 40u);
    PressKey(entry, kEditSurface, Key::kEnd);
    // 40 units shrink to 39, still above 31, so the typed z is refused.
    PressKey(entry, kEditSurface, Key::kBackspace);
    Type(entry, kEditSurface, "z");
    EXPECT_EQ(TextOf(entry, kEditSurface), std::string(39, 'y'));
    Click(entry, ui::kIdOk);  // the library refuses it
    EXPECT_TRUE(entry->running());
    Click(entry, ui::kIdCancel);
  });
  // The list spans both runs, so it also shows that the first one, closed by Cancel, raised
  // nothing.
  EXPECT_THAT(user_.messages(), ElementsAre("0:表記が長すぎる(32文字未満)"));
}

TEST_F(WordEntryTest, CancelClosesWithoutCheckingEvenWhenTheFieldsAreInvalid) {
  // No name begins with 動詞, so nothing is selected, and both text boxes are empty: OK would be
  // refused here.
  entry_.posName = u"動詞";
  EXPECT_EQ(Run([](ui::Dialog* entry) { PressKey(entry, kEditSurface, Key::kEscape); }),
            ui::kIdCancel);
  EXPECT_THAT(user_.messages(), IsEmpty());
}

}  // namespace
}  // namespace demo
}  // namespace yomiran
