/*
 * Checks which status code creating a converter gives for valid, damaged, missing or shortened
 * dictionaries. Most tests start from ValidSections, damage one part of the result, and hand it
 * over either as files in a temporary folder, through Yomiran_Create, or as memory images, through
 * Yomiran_Create_Ptr; a few call AttachImages directly to control the length. Codes from 200 up to
 * 242 concern the system dictionary and 321 to 325 the user dictionary. Where two parts are
 * damaged at once, the expected code also pins the order in which the loader checks them.
 */
#include "converter/core/dictionary_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "Yomiran.h"
#include "converter/core/converter.h"
#include "dictionary/phrase_model.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::Framed;
using testing::TempFolder;
using testing::TestDictionary;
using testing::Token;

// The five section bodies of a small valid dictionary, and a user image.
struct Sections {
  // Bodies without their section frames, so a test can edit one by offsets that start at the body
  // itself.
  std::string unkd, posd, mcgd, mtxd, mstd;
  // Kept apart from the bodies so that a test can misname a section and leave its contents intact.
  // The order is the one System writes.
  const char* magics[5] = {"UNKD", "POSD", "MCGD", "MTXD", "MSTD"};
  std::string user;

  // Frames the sections at the time of the call, so damage done to a body or a magic beforehand
  // ends up in the image. The user dictionary is not part of it.
  std::string System() const {
    return Framed(magics[0], unkd) + Framed(magics[1], posd) + Framed(magics[2], mcgd) +
           Framed(magics[3], mtxd) + Framed(magics[4], mstd);
  }
};

// Each section gets real content: one word, one fragment and one unknown-word entry. A case that
// expects a failure code therefore fails because of its own damage.
Sections ValidSections() {
  TestDictionary dictionary;
  dictionary.Word(u"東京", Token(1, 100, {44, 17, 14}))
      .Fragment(u"あ", {10})
      .Unknown(0x002, Token(2, 500));
  Sections s;
  s.unkd = dictionary.UnknownSection();
  s.posd = dictionary.PosSection();
  s.mcgd = dictionary.FragmentSection();
  s.mtxd = dictionary.MatrixSection();
  s.mstd = dictionary.WordSection();
  s.user = testing::BuildUserDictionary({{u"東", Token(1, 0, {44})}});
  return s;
}

// Replaces the first four bytes of the lexicon part after skip frames.
void BreakLexiconMagic(std::string* image, int skip) {
  // A frame is a four-byte magic, a four-byte size and the body, so the next one starts 8 + size
  // bytes on. With skip 1 and a first body of N bytes, the write lands at 8 + N, on TRI1. The
  // frames of a lexicon are HDR1, TRI1, MAP1 and TOK1, which makes 3 the largest useful skip.
  size_t at = 0;
  for (int i = 0; i < skip; ++i) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(image->data()) + at + 4;
    at += 8 + ReadU32(p);
  }
  // Overwrites four bytes with four, so the sizes and the offsets of later frames stay valid.
  image->replace(at, 4, "XXXX");
}

// One way to damage the valid sections and the code that both ways of creation must then return.
struct CreationCase {
  const char* name;
  std::function<void(Sections*)> damage;
  int code;
};

class CreationCodeTest : public ::testing::TestWithParam<CreationCase> {};

// Creates and releases a converter from files and returns its code. The folder lives until the
// function returns, so the files are there for the converter's whole life.
int CreateFromFolder(const Sections& s, bool withUser) {
  TempFolder folder;
  folder.Write("ymdic.bin", s.System());
  if (withUser) folder.Write("ym_user.dic", s.user);
  int code = -1;
  ConverterHandle* handle = Yomiran_Create(folder.path().c_str(), &code);
  // A handle must come back exactly when the code is 0. The -1 set before the call shows up as a
  // mismatch if the call leaves the code unwritten.
  EXPECT_EQ(handle == nullptr, code != 0);
  Yomiran_Release(handle);
  return code;
}

// The same through memory, with the user image always given. The call takes no lengths, so the
// system image is held in a local that outlives the handle.
int CreateFromImages(const Sections& s) {
  const std::string system = s.System();
  int code = -1;
  ConverterHandle* handle = Yomiran_Create_Ptr(system.data(), s.user.data(), &code);
  EXPECT_EQ(handle == nullptr, code != 0);
  Yomiran_Release(handle);
  return code;
}

TEST_P(CreationCodeTest, FilesAndImagesGiveTheSameCode) {
  Sections s = ValidSections();
  GetParam().damage(&s);
  EXPECT_EQ(CreateFromFolder(s, true), GetParam().code);
  EXPECT_EQ(CreateFromImages(s), GetParam().code);
}

std::string TrieWithOtherHeader(std::string lexicon) {
  // The trie image starts after HDR1's frame, TRI1's header and its size.
  const size_t header = 8 + ReadU32(reinterpret_cast<const uint8_t*>(lexicon.data()) + 4);
  // From the start of TRI1, 4 bytes of magic, 4 of frame size and 4 of the trie's own size give
  // the 12. The frame magics stay right, so only the check of the trie header can fail.
  lexicon[header + 12] = 'X';
  return lexicon;
}

// The lexicon codes run in frame order: 221 HDR1, 222 TRI1, 223 the trie header, 224 MAP1, 225
// TOK1, and 100 more for the user lexicon. The fragment lexicon has the single code 242 for the
// damage tried here.
const CreationCase kCreationCases[] = {
    {"valid", [](Sections*) {}, 0},
    {"first section not UNKD", [](Sections* s) { s->magics[0] = "UNKX"; }, 210},
    {"second section MCGD", [](Sections* s) { s->magics[1] = "MCGD"; }, 211},
    {"third section not MCGD", [](Sections* s) { s->magics[2] = "MCGX"; }, 212},
    {"fourth section not MTXD", [](Sections* s) { s->magics[3] = "MTXX"; }, 213},
    {"fifth section not MSTD", [](Sections* s) { s->magics[4] = "MSTX"; }, 214},
    {"section order wins over bodies",
     [](Sections* s) {
       // The wrong fourth magic must give 213 although the first section's body is damaged too,
       // which alone would not be noticed until the section frames have been checked.
       s->magics[3] = "MTXX";
       s->unkd = "XXXX";
     },
     213},
    {"matrix magic", [](Sections* s) { s->mtxd.replace(0, 4, "MTX2"); }, 232},
    {"matrix one byte short",
     [](Sections* s) { s->mtxd[4] = static_cast<char>(s->mtxd[4] - 1); }, 233},
    {"matrix checked before lexicon",
     [](Sections* s) {
       // Alone, these two give 232 and 221; together the matrix must win.
       s->mtxd.replace(0, 4, "MTX2");
       BreakLexiconMagic(&s->mstd, 0);
     },
     232},
    {"system lexicon HDR1", [](Sections* s) { BreakLexiconMagic(&s->mstd, 0); }, 221},
    {"system lexicon TRI1", [](Sections* s) { BreakLexiconMagic(&s->mstd, 1); }, 222},
    {"system trie header", [](Sections* s) { s->mstd = TrieWithOtherHeader(s->mstd); }, 223},
    {"system lexicon MAP1", [](Sections* s) { BreakLexiconMagic(&s->mstd, 2); }, 224},
    {"system lexicon TOK1", [](Sections* s) { BreakLexiconMagic(&s->mstd, 3); }, 225},
    {"unknown table magic", [](Sections* s) { s->unkd.replace(0, 4, "UNK2"); }, 240},
    {"user lexicon HDR1", [](Sections* s) { BreakLexiconMagic(&s->user, 0); }, 321},
    {"user lexicon TRI1", [](Sections* s) { BreakLexiconMagic(&s->user, 1); }, 322},
    {"user trie header", [](Sections* s) { s->user = TrieWithOtherHeader(s->user); }, 323},
    {"user lexicon MAP1", [](Sections* s) { BreakLexiconMagic(&s->user, 2); }, 324},
    {"user lexicon TOK1", [](Sections* s) { BreakLexiconMagic(&s->user, 3); }, 325},
    {"user checked before fragments",
     [](Sections* s) {
       // Alone, these two give 321 and 242; together the user lexicon must win, although the
       // fragments belong to the system dictionary.
       BreakLexiconMagic(&s->user, 0);
       BreakLexiconMagic(&s->mcgd, 3);
     },
     321},
    {"fragment lexicon HDR1", [](Sections* s) { BreakLexiconMagic(&s->mcgd, 0); }, 242},
    {"fragment trie header", [](Sections* s) { s->mcgd = TrieWithOtherHeader(s->mcgd); }, 242},
    {"fragment lexicon TOK1", [](Sections* s) { BreakLexiconMagic(&s->mcgd, 3); }, 242},
};

INSTANTIATE_TEST_SUITE_P(All, CreationCodeTest, ::testing::ValuesIn(kCreationCases),
                         [](const ::testing::TestParamInfo<CreationCase>& info) {
                           std::string name = info.param.name;
                           // Test names may hold only letters, digits and underscores, so "user
                           // trie header" becomes "user_trie_header". The cast matters because
                           // isalnum is undefined for negative char values.
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The accepting side of the size check: 8 x 8 cells of 2 bytes are 128 bytes and pass, while the
// "matrix one byte short" case expects 233.
TEST(CreationTest, MatrixOfExactlyItsCellsIsAccepted) {
  Sections s = ValidSections();
  // The test matrix's size field is exactly columns x rows x 2.
  EXPECT_EQ(ReadU32(reinterpret_cast<const uint8_t*>(s.mtxd.data()) + 4),
            static_cast<uint32_t>(8 * 8 * 2));
  EXPECT_EQ(CreateFromFolder(s, false), 0);
}

// A file that is not there gives 200 silently, while one that exists but cannot be used gives 200
// with a line on stderr, as the table further down expects.
TEST(CreationTest, MissingSystemDictionaryIs200WithoutMessage) {
  TempFolder folder;
  ::testing::internal::CaptureStderr();
  int code = -1;
  EXPECT_EQ(Yomiran_Create(folder.path().c_str(), &code), nullptr);
  EXPECT_EQ(code, 200);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

#if !defined(_WIN32)
// FIFOs and /dev/zero are POSIX files.

// What stands under a dictionary's name in the folder instead of a file.
enum class Stand { kFolder, kFifo, kZeroDevice, kTooLarge, kEmpty };

// Returns void because the ASSERT macros need it. A failed one leaves only this function, and the
// calling test goes on.
void MakeStand(const TempFolder& folder, const std::string& name, Stand stand) {
  const std::string path = folder.File(name);
  switch (stand) {
    case Stand::kFolder:
      ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
      break;
    case Stand::kFifo:
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
      break;
    case Stand::kZeroDevice:
      ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
      break;
    case Stand::kTooLarge:
      // A file with a hole: its size is there without the disk space.
      folder.Write(name, "");
      // One byte more than 1 GiB, 1073741825 bytes.
      ASSERT_EQ(truncate(path.c_str(), (off_t{1} << 30) + 1), 0);
      break;
    case Stand::kEmpty:
      folder.Write(name, "");
      break;
  }
}

TEST(CreationTest, ADictionaryNameOnSomethingElseThanADictionaryFileGivesACode) {
  // Neither waits for a FIFO's writer nor reads /dev/zero on and on.
  const struct {
    const char* name;
    const char* file;
    Stand stand;
    int code;
    const char* message;  // after the path and ": "; null: none
  } cases[] = {
      {"system: a folder", "ymdic.bin", Stand::kFolder, 200, "not a regular file"},
      {"system: a FIFO", "ymdic.bin", Stand::kFifo, 200, "not a regular file"},
      {"system: a link to /dev/zero", "ymdic.bin", Stand::kZeroDevice, 200,
       "not a regular file"},
      {"system: larger than 1 GiB", "ymdic.bin", Stand::kTooLarge, 200,
       "larger than such a file may be"},
      {"system: empty", "ymdic.bin", Stand::kEmpty, 210, nullptr},
      // An unreadable user dictionary leaves the converter without user
      // words; an empty one is damaged, as goiroku export finds it.
      {"user: a FIFO", "ym_user.dic", Stand::kFifo, 0, "not a regular file"},
      {"user: a link to /dev/zero", "ym_user.dic", Stand::kZeroDevice, 0, "not a regular file"},
      {"user: larger than 1 GiB", "ym_user.dic", Stand::kTooLarge, 0,
       "larger than such a file may be"},
      {"user: empty", "ym_user.dic", Stand::kEmpty, 321, nullptr},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    // The user cases need a working system dictionary beside them, or creation would end with 200
    // before showing how the user file is treated.
    if (std::string(c.file) != "ymdic.bin") folder.Write("ymdic.bin", ValidSections().System());
    MakeStand(folder, c.file, c.stand);
    ::testing::internal::CaptureStderr();
    int code = -1;
    ConverterHandle* handle = Yomiran_Create(folder.path().c_str(), &code);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(handle == nullptr, c.code != 0) << c.name;
    if (handle != nullptr) {
      // A null token area means that no user lexicon was attached, so the unreadable file was
      // passed over.
      EXPECT_EQ(handle->converter.engine().analyzer.userLexicon.tokenArea, nullptr) << c.name;
    }
    Yomiran_Release(handle);
    // Compares all of stderr, so a second message or a repeated one fails as well.
    EXPECT_EQ(message, c.message == nullptr ? std::string()
                                            : folder.File(c.file) + ": " + c.message + "\n")
        << c.name;
  }
}
#else
TEST(CreationTest, ADictionaryNameOnSomethingElseThanADictionaryFileGivesACode) {
  GTEST_SKIP() << "FIFOs, links to /dev/zero and files with holes are POSIX things";
}
#endif

TEST(CreationTest, AbsentUserDictionaryLeavesCreationSuccessful) {
  // Covers both ways to have no user words: no file in the folder here, a null pointer below.
  EXPECT_EQ(CreateFromFolder(ValidSections(), false), 0);
  Sections s = ValidSections();
  int code = -1;
  const std::string system = s.System();
  ConverterHandle* handle = Yomiran_Create_Ptr(system.data(), nullptr, &code);
  EXPECT_EQ(code, 0);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->converter.engine().analyzer.userLexicon.tokenArea, nullptr);
  Yomiran_Release(handle);
}

TEST(CreationTest, NullArgumentsAre101) {
  int code = -1;
  EXPECT_EQ(Yomiran_Create(nullptr, &code), nullptr);
  EXPECT_EQ(code, 101);
  // Reset so that the second 101 cannot be left over from the first call.
  code = -1;
  EXPECT_EQ(Yomiran_Create_Ptr(nullptr, nullptr, &code), nullptr);
  EXPECT_EQ(code, 101);
  Yomiran_Release(nullptr);
}

// Both instances exist at the same time on the same bytes, and the image outlives both.
TEST(CreationTest, OneImageServesSeveralInstances) {
  const std::string system = ValidSections().System();
  int first = -1, second = -1;
  ConverterHandle* a = Yomiran_Create_Ptr(system.data(), nullptr, &first);
  ConverterHandle* b = Yomiran_Create_Ptr(system.data(), nullptr, &second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_NE(a, b);
  Yomiran_Release(a);
  Yomiran_Release(b);
}

// Shows only the first length bytes of a string without copying them; the string must outlive the
// view.
ByteView View(const std::string& bytes, size_t length) {
  return ByteView{reinterpret_cast<const uint8_t*>(bytes.data()), length};
}

// Every shortened image fails with a code; nothing is read outside it.
TEST(CreationTest, EveryTruncationOfTheImagesFails) {
  const Sections s = ValidSections();
  const std::string system = s.System();
  for (size_t length = 0; length < system.size(); ++length) {
    // A new engine for each length, so nothing attached by an earlier round can influence the
    // result.
    ConversionEngine engine;
    EXPECT_NE(AttachImages(&engine, View(system, length), ByteView{}), 0)
        << "system length " << length;
  }
  for (size_t length = 0; length < s.user.size(); ++length) {
    ConversionEngine engine;
    const int code = AttachImages(&engine, View(system, system.size()), View(s.user, length));
    // The system image is whole here, so the code must be one of the five for the user lexicon.
    EXPECT_GE(code, 321) << "user length " << length;
    EXPECT_LE(code, 325) << "user length " << length;
  }
}

TEST(CreationTest, ShortenedFilesFail) {
  const Sections s = ValidSections();
  const std::string system = s.System();
  TempFolder folder;
  // An empty file, one byte less than a frame header, a cut in the middle, and a loss of only the
  // last byte.
  for (size_t length : {size_t{0}, size_t{7}, system.size() / 2, system.size() - 1}) {
    folder.Write("ymdic.bin", system.substr(0, length));
    int code = 0;
    ConverterHandle* handle = Yomiran_Create(folder.path().c_str(), &code);
    EXPECT_NE(code, 0) << "system length " << length;
    Yomiran_Release(handle);
  }
  folder.Write("ymdic.bin", system);
  folder.Write("ym_user.dic", s.user.substr(0, s.user.size() - 1));
  int code = 0;
  EXPECT_EQ(Yomiran_Create(folder.path().c_str(), &code), nullptr);
  // The last byte belongs to TOK1, the final frame, hence 325. Unlike an unreadable user file, a
  // damaged one makes creation fail.
  EXPECT_EQ(code, 325);
}

TEST(CreationTest, APhraseModelBehindThePosClassesIsAttached) {
  Sections s = ValidSections();
  const std::string without = s.System();
  // Appended to the POSD body after the first image was built, so the two images differ only by
  // the model.
  AppendPhraseModel(&s.posd, 5, 0, {{1, 2}});
  const std::string with = s.System();
  struct Case {
    const char* name;
    const std::string& image;
    bool bounded;
    bool model;
  };
  const Case cases[] = {
      {"a dictionary without model", without, true, false},
      {"a dictionary with one", with, true, true},
      {"an image given without size", with, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionEngine engine;
    // The unbounded view stands for a caller that gives a pointer without a size. Attaching must
    // still succeed, but the model is then left out even though the image holds one.
    const ByteView image{reinterpret_cast<const uint8_t*>(c.image.data()),
                         c.bounded ? c.image.size() : ByteView::kUnbounded};
    ASSERT_EQ(AttachImages(&engine, image, ByteView{}), 0);
    EXPECT_EQ(engine.phraseBuilder.phraseScorer.model().present(), c.model);
  }
}

}  // namespace
}  // namespace yomiran
