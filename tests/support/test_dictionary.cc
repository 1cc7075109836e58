/*
 * These helpers turn a few words given in a test into dictionary images, and give tests files to
 * keep them in. TestDictionary gathers encoded entries and plain tables through chained calls, and
 * the const section methods encode them when asked, so one builder can give several images. Ids()
 * clears the costs and classes, so it has to come before Cost() and PosClass(). Failures while
 * building throw std::runtime_error, while ReadFile answers with a marker string.
 */
#include "tests/support/test_dictionary.h"

#include <marisa.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "base/byte_writer.h"
#include "base/file_reader.h"
#include "dictionary/connection_matrix.h"
#include "dictionary/frame.h"
#include "dictionary/lexicon_index_builder.h"
#include "dictionary/pos_table.h"
#include "dictionary/system_dictionary.h"

namespace yomiran {
namespace testing {

TokenFields Token(uint16_t posId, int16_t cost, std::vector<uint8_t> codes,
                  uint8_t accent) {
  TokenFields token;
  token.posId = posId;
  token.wordCost = cost;
  token.moraCodes = std::move(codes);
  token.accent = accent;
  return token;
}

// Ids() also sizes the cost and class lists, so the builder is usable with no further call.
TestDictionary::TestDictionary() { Ids(8); }

// The token is encoded here, so later changes to the caller's token have no effect. Entries are
// appended without a check for repeats, which lets one surface have several records.
TestDictionary& TestDictionary::Word(const std::u16string& surface,
                                     const TokenFields& token) {
  words_.push_back(LexiconEntry{surface, EncodeTokenRecord(token)});
  return *this;
}

TestDictionary& TestDictionary::Fragment(const std::u16string& surface,
                                         const std::vector<uint8_t>& codes) {
  std::string value(codes.begin(), codes.end());
  // The zero byte marks the end of the codes in a plain value, so codes should hold no zero of
  // their own.
  value.push_back('\0');
  fragments_.push_back(LexiconEntry{surface, value});
  return *this;
}

TestDictionary& TestDictionary::Unknown(uint16_t categoryMask,
                                        const TokenFields& token) {
  unknown_.push_back(UnknownWordEntryFields{categoryMask, token});
  return *this;
}

// This drops earlier Cost() and PosClass() settings, even when the size stays the same. Ids(3)
// gives 9 zero cells and 3 classes of 38.
TestDictionary& TestDictionary::Ids(int16_t size) {
  size_ = size;
  cells_.assign(static_cast<size_t>(size) * size, 0);
  classes_.assign(size, 38);
  return *this;
}

TestDictionary& TestDictionary::Cost(uint16_t left, uint16_t right, int16_t cost) {
  // Cells are stored by right id, then left id: with 8 ids, left 2 and right 3 is cell 3 * 8 + 2 =
  // 26. at() tests just this flat index, so left must itself be below size_.
  cells_.at(static_cast<size_t>(right) * size_ + left) = cost;
  return *this;
}

TestDictionary& TestDictionary::PosClass(uint16_t id, uint8_t posClass) {
  classes_.at(id) = posClass;
  return *this;
}

TestDictionary& TestDictionary::Range(int range, uint16_t first, uint16_t last) {
  // There are four ranges, 0 to 3, and at() throws for another number.
  ranges_.at(range) = {first, last};
  return *this;
}

TestDictionary& TestDictionary::Indexed() {
  // This just sets a flag. WordSection() adds the index, so the call may come before or after the
  // words.
  indexed_ = true;
  return *this;
}

std::string TestDictionary::UnknownSection() const {
  return EncodeUnknownWordTable(unknown_);
}
std::string TestDictionary::PosSection() const {
  return EncodePosTable(ranges_, classes_);
}
std::string TestDictionary::FragmentSection() const {
  std::string image;
  if (!WriteLexiconImage(fragments_, std::string(), LexiconValueKind::kPlain, &image))
    throw std::runtime_error("fragment lexicon");
  return image;
}
std::string TestDictionary::MatrixSection() const {
  return EncodeConnectionMatrix(size_, size_, cells_);
}
std::string TestDictionary::WordSection() const {
  std::string image;
  if (!WriteLexiconImage(words_, std::string(), LexiconValueKind::kTokenRecords, &image))
    throw std::runtime_error("word lexicon");
  std::string error;
  // The index is added to a finished lexicon image, so this step must follow WriteLexiconImage.
  if (indexed_ && !AddLexiconIndex(&image, &error)) throw std::runtime_error(error);
  return image;
}

std::string TestDictionary::Build() const {
  // The sections are encoded anew from the current entries on each call, so a test can build,
  // change one thing and build again.
  return AssembleSystemDictionary(UnknownSection(), PosSection(), FragmentSection(),
                                  MatrixSection(), WordSection());
}

namespace {

// User dictionaries and bare word lexicons share this path and differ in the header alone. No
// index is added here.
std::string BuildWords(const std::vector<std::pair<std::u16string, TokenFields>>& words,
                       const std::string& header) {
  std::vector<LexiconEntry> entries;
  for (const auto& [surface, token] : words)
    entries.push_back(LexiconEntry{surface, EncodeTokenRecord(token)});
  std::string image;
  if (!WriteLexiconImage(entries, header, LexiconValueKind::kTokenRecords, &image))
    throw std::runtime_error("word lexicon");
  return image;
}

}  // namespace

std::string TrieImage(const std::vector<std::string>& keys, int config) {
  marisa::Keyset keyset;
  // Passing the length keeps keys that contain zero bytes whole.
  for (const std::string& key : keys) keyset.push_back(key.data(), key.size());
  marisa::Trie trie;
  trie.build(keyset, config);
  std::ostringstream out;
  marisa::write(out, trie);
  return out.str();
}

std::string Framed(const std::string& magic, const std::string& body) {
  std::string out;
  // The magic goes in as a C string and so ends at its first zero byte, while body keeps its full
  // length.
  AppendFrame(&out, magic.c_str(), body);
  return out;
}

std::string WithU32At(std::string bytes, size_t offset, uint32_t value) {
  std::string number;
  AppendU32(&number, value);
  // bytes is a copy, so the caller's section stays intact and can be damaged again elsewhere. Four
  // bytes go out and four come in, so later offsets hold.
  bytes.replace(offset, 4, number);
  return bytes;
}

std::string BuildUserDictionary(
    const std::vector<std::pair<std::u16string, TokenFields>>& words) {
  return BuildWords(words, UserDictionaryHeader());
}

std::string BuildWordLexicon(
    const std::vector<std::pair<std::u16string, TokenFields>>& words) {
  return BuildWords(words, std::string());
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  return ReadWholeFile(path, &bytes) == FileReadResult::kRead ? bytes : "<missing>";
}

// A random name that create_directory makes only if nothing has it, which
// is what mkdtemp does, on every system.
TempFolder::TempFolder() {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    // The name takes 13 letters, 8 hex digits and the final zero, 22 of the 32 bytes.
    std::snprintf(name, sizeof name, "yomiran-test-%08x", static_cast<unsigned>(random()));
    std::error_code error;
    // A false result without an error means that a folder of this name exists, so another name is
    // tried. A real error, such as a base that cannot be written, would come back each time and
    // ends the loop.
    if (std::filesystem::create_directory(base / name, error)) {
      path_ = (base / name).string();
      return;
    }
    if (error) break;
  }
  throw std::runtime_error("no temporary folder in " + base.string());
}

TempFolder::~TempFolder() {
  // The overload with an error code does not throw for file system errors, which matters in a
  // destructor that may run while a test is unwinding.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  // For a plain name the parent is the temporary folder itself, which exists, and that is no
  // error.
  std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
  std::ofstream out(File(name), std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened also ends up here, since the write on its stream fails too.
  if (!out) throw std::runtime_error("write " + name);
}

}  // namespace testing
}  // namespace yomiran
