#include "userdic/core/pos_map.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "Goiroku.h"
#include "base/byte_view.h"
#include "base/file_reader.h"
#include "dictionary/frame.h"
#include "dictionary/pos_table.h"
#include "dictionary/system_dictionary.h"
#include "dictionary/token_record.h"

namespace yomiran {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the header of the next section; false at the end of the file or when
// the section is not the given one.
bool ReadSectionHeader(std::FILE* file, SystemSection section, uint32_t* length) {
  uint8_t bytes[kFrameHeaderSize];
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
  const FrameHeader header = DecodeFrameHeader(bytes);
  if (!header.Is(kSystemSectionMagics[section])) return false;
  *length = header.bodyLength;
  return true;
}

// Reads up to length bytes into body a piece at a time, so that a length
// beyond the file costs no more memory than the file has bytes. False when
// the file ends first.
bool ReadBody(std::FILE* file, uint32_t length, std::string* body) {
  constexpr size_t kPiece = 64 * 1024;
  body->clear();
  while (body->size() < length) {
    const size_t at = body->size();
    const size_t want = std::min<size_t>(kPiece, length - at);
    body->resize(at + want);
    const size_t got = std::fread(&(*body)[at], 1, want, file);
    if (got != want) return false;
  }
  return true;
}

bool SkipBody(std::FILE* file, uint32_t length) {
  char piece[4096];
  while (length > 0) {
    const size_t want = std::min<size_t>(sizeof piece, length);
    if (std::fread(piece, 1, want, file) != want) return false;
    length -= static_cast<uint32_t>(want);
  }
  return true;
}

int MapClasses(const PosTable& table, PosMap* map) {
  // Ids are 15 bits in token records.
  const uint32_t end = std::min<uint32_t>(table.count(), uint32_t{kPosIdMask} + 1);
  for (int number = 0; number < kPartOfSpeechCount; ++number) {
    const int posClass = PartOfSpeechOf(number).posClass;
    uint32_t id = 1;
    while (id < end && table.ClassOf(static_cast<uint16_t>(id)) != posClass) ++id;
    if (id >= end) return GOIROKU_ERR_SYSTEM_DIC_POS;
    (*map)[number] = static_cast<int32_t>(id);
  }
  return GOIROKU_OK;
}

}  // namespace

int LoadPosMap(const std::string& systemPath, PosMap* map) {
  FileReadResult opened = FileReadResult::kRead;
  const std::unique_ptr<std::FILE, FileCloser> file(OpenRegularFile(systemPath, &opened));
  if (file == nullptr) {
    if (opened == FileReadResult::kNotRegular)
      std::fprintf(stderr, "%s: %s\n", systemPath.c_str(), ReadFailureCause(opened, 0));
    return GOIROKU_ERR_SYSTEM_DIC_OPEN;
  }
  uint32_t length = 0;
  if (!ReadSectionHeader(file.get(), kUnknownWordSection, &length) ||
      !SkipBody(file.get(), length) || !ReadSectionHeader(file.get(), kPosSection, &length))
    return GOIROKU_ERR_SYSTEM_DIC_LOAD;
  std::string body;
  try {
    if (!ReadBody(file.get(), length, &body)) return GOIROKU_ERR_SYSTEM_DIC_LOAD;
  } catch (const std::bad_alloc&) {
    return GOIROKU_ERR_SYSTEM_DIC_LOAD;
  }
  const PosTable table(ViewOf(body));
  if (!table.complete()) return GOIROKU_ERR_SYSTEM_DIC_LOAD;
  return MapClasses(table, map);
}

int32_t PosNumberOf(const PosMap& map, int32_t id) {
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    if (map[number] == id) return number;
  return -1;
}

}  // namespace yomiran
