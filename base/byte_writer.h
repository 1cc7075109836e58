// Little-endian writes, for the dictionary writers.
#ifndef YOMIRAN_BASE_BYTE_WRITER_H_
#define YOMIRAN_BASE_BYTE_WRITER_H_

#include <cstdint>
#include <string>

namespace yomiran {

inline void AppendU16(std::string* out, uint16_t value) {
  out->push_back(static_cast<char>(value & 0xFF));
  out->push_back(static_cast<char>(value >> 8));
}

inline void AppendU32(std::string* out, uint32_t value) {
  // The low half goes first, so 0x12345678 is appended as the bytes 78 56 34 12, the order from
  // which ReadU32 puts the value together again.
  AppendU16(out, static_cast<uint16_t>(value & 0xFFFF));
  AppendU16(out, static_cast<uint16_t>(value >> 16));
}

}  // namespace yomiran

#endif  // YOMIRAN_BASE_BYTE_WRITER_H_
