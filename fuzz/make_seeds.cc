// Writes seed inputs for the fuzz targets into a folder, in each target's
// input layout: small dictionaries made by the tests' dictionary builder,
// texts and entries like those of the tests.
#include <marisa.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Goiroku.h"
#include "base/utf8.h"
#include "converter/core/code_page.h"
#include "dictionary/frame.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/system_dictionary.h"
#include "dictionary/token_record.h"
#include "dictionary/word_text_table.h"
#include "tests/support/test_dictionary.h"
#include "wordlist/part_of_speech.h"
#if defined(YOMIRAN_SPEECH)
#include "speech/synthesizer.h"
#include "tests/speech/speech_labels.h"
#endif

namespace {

using yomiran::LexiconKeyBytes;
using yomiran::Utf8;
using yomiran::testing::BuildUserDictionary;
using yomiran::testing::ReadFile;
using yomiran::testing::TempFolder;
using yomiran::testing::TestDictionary;
using yomiran::testing::TrieImage;
using yomiran::testing::Token;

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
}

std::string LittleEndian32(uint32_t value) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
  return out;
}

// image with a word-text section after its word lexicon: a chain rule for
// every record, a base form and a reading stored for every other one.
std::string WithWordTexts(std::string image) {
  using namespace yomiran;
  SystemSectionBodies bodies;
  Lexicon lexicon;
  if (FindSystemSections(ViewOf(image), &bodies) != kSystemSectionCount ||
      MapLexicon(bodies[kWordSection], &lexicon) != kLexiconOk)
    return image;
  std::vector<WordTextRecord> records;
  for (size_t at = 0;;) {
    const size_t size = TokenRecordSize(lexicon.tokenArea + at, lexicon.tokenAreaSize - at);
    if (size == 0) break;
    WordTextRecord& record = records.emplace_back();
    record.offset = static_cast<uint32_t>(at);
    record.chainRule = records.size() % 2 == 0 ? "C1" : "名詞%F1/動詞%F2@0";
    if (records.size() % 2 == 1) record.baseForm = record.reading = "ヨム";
    at += size;
  }
  std::string body;
  std::string error;
  if (EncodeWordTextTable(records, lexicon.tokenAreaSize, {{0, ""}, {1, "く"}}, &body, &error))
    AppendFrame(&image, kWordTextMagic, body);
  return image;
}

void CreateSeeds(const std::string& folder) {
  TestDictionary dictionary;
  dictionary.Word(u"東京", Token(1, 100, {44, 17, 14}, 1))
      .Word(u"東京都", Token(2, 200, {44, 17, 14, 27}))
      .Word(u"に", Token(3, 10, {31}))
      .Fragment(u"ア", {10})
      .Fragment(u"あ", {10})
      .Unknown(0x002, Token(4, 3000))
      .Unknown(0x07C, Token(5, 2000));
  const std::string system = dictionary.Build();
  const std::string user = BuildUserDictionary({{u"行きます", Token(6, 0, {11, 16, 39, 21})}});
  Write(folder + "/system-only", LittleEndian32(system.size()) + system);
  Write(folder + "/system-and-user", LittleEndian32(system.size()) + system + user);
  const std::string indexed = dictionary.Indexed().Build();
  Write(folder + "/system-indexed", LittleEndian32(indexed.size()) + indexed);
  Write(folder + "/system-indexed-and-user", LittleEndian32(indexed.size()) + indexed + user);
  const std::string texts = WithWordTexts(system);
  Write(folder + "/system-with-texts", LittleEndian32(texts.size()) + texts);
}

void TrieImageSeeds(const std::string& folder) {
  const std::vector<std::string> words = {
      LexiconKeyBytes(u"東京"), LexiconKeyBytes(u"東京都"), LexiconKeyBytes(u"に"),
      LexiconKeyBytes(u"行きます"), LexiconKeyBytes(u"行く"), LexiconKeyBytes(u"ア")};
  std::vector<std::string> many;
  for (int i = 0; i < 300; ++i) many.push_back(std::to_string(i * 7919 % 100003) + "x");
  const std::vector<std::string> binary = {std::string("a\0b", 3), std::string("ab\0\0c", 5),
                                           std::string("\0", 1), "abc"};
  Write(folder + "/words", TrieImage(words, 0));
  Write(folder + "/many", TrieImage(many, 0));
  Write(folder + "/many-one-trie", TrieImage(many, MARISA_MIN_NUM_TRIES));
  Write(folder + "/binary-tail", TrieImage(binary, 0));
  Write(folder + "/label-order", TrieImage(words, MARISA_LABEL_ORDER | MARISA_BINARY_TAIL));
  Write(folder + "/no-keys", TrieImage({}, 0));
}

// Texts of the kinds the conversion tests cover: sentences, numbers with
// and without counters, Latin words, symbols, full-width and half-width
// forms. Each is written as UTF-8, and the first few also as UTF-16LE and
// as code-page bytes, so that every view of the input starts from a text.
void ConvertSeeds(const std::string& folder) {
  const std::vector<std::u16string> texts = {
      u"今日は良い天気です。",
      u"漢字を読む。",
      u"東京都に行きます。ABCD 123",
      u"図書館で勉強しました、本当に？",
      u"大学の情報はホームページを見てください！",
      u"ヴァイオリンとバイオリン",
      u"5個の犬",
      u"10日に3.5万円、1,000人と3.14。",
      u"9999兆9999億9999万9999",
      u"123456789012345678901234567890",
      u"ＮＨＫとJR東日本、Windows 10。",
      u"ｶﾀｶﾅとﾊﾝｶｸ、ﾃﾞｰﾀ",
      u"「えーっと」……（笑）・※★",
      u"αβγ ДЖЯ ①②③ ㍻",
      u"\U0001F600\U00020B9F吉野家",
      u"あ\tい\u3000う\r\nえ",
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    Write(folder + "/utf8-" + std::to_string(i), Utf8(texts[i]));
    if (i >= 6) continue;
    Write(folder + "/utf16-" + std::to_string(i), LexiconKeyBytes(texts[i]));
    char sjis[256];
    if (yomiran::Utf16ToAnsi(texts[i], sjis, sizeof sjis) == yomiran::kAnsiFits)
      Write(folder + "/sjis-" + std::to_string(i), sjis);
  }
}

// The conversion's texts, and phonetic strings of every kind of mark.
void NotationSeeds(const std::string& folder) {
  ConvertSeeds(folder);
  const std::vector<std::u16string> strings = {
      u"キョ'ーワ/ヨ'イ/テ'ンキデ_ス。",
      u"ス'ンデ+イマ'_ス、ソ_シテ,カ゜キ゜ャ？",
      u"<NUMK VAL=\"3\" COUNTER=\"にん\">'メ/<NUM VAL=\"12345\">。",
      u"<NUMK VAL=\"1.5\" COUNTER=\"エ'ン\" MODE=\"ab\">",
      u"、/テ'_スト。//",
  };
  for (size_t i = 0; i < strings.size(); ++i)
    Write(folder + "/phonetic-" + std::to_string(i), Utf8(strings[i]));
}

// A word list of hiragana and katakana readings with both accent marks and
// CR LF line ends, and the ym_user.dic that Goiroku_Import compiles from it
// (over a ymdic.bin in which id k + 1 has the class of number k).
bool GoirokuSeeds(const std::string& folder) {
  const std::string list = Utf8(
      u"東京タワー,とーきょーたわー',5\r\n"
      u"吉野家,ヨシノヤ’,6\r\n"
      u"ＡＩ,エーアイ,25\r\n"
      u"鰻,う'なぎ,0\r\n"
      u"ありがとう,アリガト’ー,26\n");
  Write(folder + "/word-list", list);

  TestDictionary dictionary;
  dictionary.Ids(yomiran::kPartOfSpeechCount + 1);
  for (int number = 0; number < yomiran::kPartOfSpeechCount; ++number)
    dictionary.PosClass(static_cast<uint16_t>(number + 1),
                        yomiran::PartOfSpeechOf(number).posClass);
  TempFolder dicFolder;
  dicFolder.Write("ymdic.bin", dictionary.Build());
  dicFolder.Write("ym_user.csv", list);
  if (Goiroku_Import(dicFolder.File("ym_user.dic").c_str(),
                     dicFolder.File("ym_user.csv").c_str()) != GOIROKU_OK) {
    std::fprintf(stderr, "make_seeds: %s\n", Goiroku_GetLastError());
    return false;
  }
  Write(folder + "/user-dictionary", ReadFile(dicFolder.File("ym_user.dic")));
  return true;
}

// Entries of the entry check's tests: the number, the surface, a zero byte,
// the reading.
void GoirokuCheckSeeds(const std::string& folder) {
  struct Entry {
    int32_t pos;
    std::u16string surface;
    std::u16string reading;
  };
  const std::vector<Entry> entries = {
      {0, u"東京", u"トーキョー"},
      {27, u"東京", u"''"},
      {5, u"吉野家", u"よしのや’"},
      {0, u"字字字字字字字字字字字字字字字字字字字字字字字字字字字字字字\U0002000B", u"ア"},
      {0, u"東京A", u"ア"},
      {0, u"東\u3000京", u"ア"},
      {0, u"ｱ", u"カ'キャ"},
      {99, u"東京", u"ｱ"},
      {28, u"東京", u"アアアアアアアアアアアアアアアアアアアアアアアアアアアアアアアア"},
      {-1, u"", u""},
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    Write(folder + "/entry-" + std::to_string(i),
          LittleEndian32(static_cast<uint32_t>(e.pos)) + Utf8(e.surface) +
              std::string(1, '\0') + Utf8(e.reading));
  }
}

#if defined(YOMIRAN_SPEECH)
// The installed voice, when there is one, and its header alone.
void VoiceSeeds(const std::string& folder) {
  const std::string voice = ReadFile(yomiran::kDefaultVoicePath);
  if (voice == "<missing>") return;
  Write(folder + "/voice", voice);
  Write(folder + "/header", voice.substr(0, voice.find("[DATA]") + 7));
}

// Utterances of the tests' labels, one label a line.
void LabelSeeds(const std::string& folder) {
  using yomiran::testing::TestPhrase;
  const std::vector<std::vector<TestPhrase>> utterances = {
      {{{{"h", "a"}, {"sh", "i"}, {"g", "a"}}, 1}},
      {{{{"a"}, {"m", "e"}}, 1, true}, {{{"k", "a"}, {"z", "e"}}, 0}},
  };
  int number = 0;
  for (const auto& utterance : utterances) {
    std::string text;
    for (const std::string& label : yomiran::testing::UtteranceLabels(utterance))
      text += label + "\n";
    Write(folder + "/labels" + std::to_string(++number), text);
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds TARGET FOLDER\n");
    return 2;
  }
  const std::string target = argv[1];
  const std::string folder = argv[2];
  if (target == "convert") {
    ConvertSeeds(folder);
  } else if (target == "notation") {
    NotationSeeds(folder);
  } else if (target == "create") {
    CreateSeeds(folder);
  } else if (target == "goiroku") {
    if (!GoirokuSeeds(folder)) return 1;
  } else if (target == "goiroku_check") {
    GoirokuCheckSeeds(folder);
  } else if (target == "trie_image") {
    TrieImageSeeds(folder);
#if defined(YOMIRAN_SPEECH)
  } else if (target == "voice") {
    VoiceSeeds(folder);
  } else if (target == "labels") {
    LabelSeeds(folder);
#endif
  } else {
    std::fprintf(stderr, "make_seeds: unknown target %s\n", target.c_str());
    return 2;
  }
  return 0;
}
