/*
 * Tests that a byte buffer keeps its contents while it grows, shrinks, is moved or is refused
 * memory. The tests write known bytes, make the change, then compare size and bytes. Sizes on both
 * sides of kLargePageBytes matter, because a buffer that crosses it must bring its bytes along
 * into large pages.
 */
#include "base/image_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace yomiran {
namespace {

TEST(ImageBufferTest, GrowingKeepsTheBytesAlreadyThere) {
  ImageBuffer buffer;
  EXPECT_TRUE(buffer.empty());
  // From small memory into large pages and on: each step copies.
  const size_t sizes[] = {1, 100, kLargePageBytes - 1, kLargePageBytes + 1,
                          3 * kLargePageBytes};
  // Bytes below filled were written in earlier rounds and must survive the Resize; the rest get
  // the pattern i * 7 modulo 256, to be checked in the next round.
  size_t filled = 0;
  for (size_t size : sizes) {
    ASSERT_TRUE(buffer.Resize(size));
    ASSERT_EQ(buffer.size(), size);
    for (size_t i = 0; i < filled; ++i)
      ASSERT_EQ(buffer.data()[i], static_cast<uint8_t>(i * 7)) << "byte " << i << " at " << size;
    for (size_t i = filled; i < size; ++i) buffer.data()[i] = static_cast<uint8_t>(i * 7);
    filled = size;
  }
  // Shrinking keeps the memory and the bytes before the new end.
  const uint8_t* data = buffer.data();
  ASSERT_TRUE(buffer.Resize(10));
  EXPECT_EQ(buffer.data(), data);
  EXPECT_EQ(buffer.data()[9], static_cast<uint8_t>(63));
  buffer.Release();
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.data(), nullptr);
}

#if !defined(_WIN32)
TEST(ImageBufferTest, LargeImagesStartOnALargePage) {
  ImageBuffer buffer;
  ASSERT_TRUE(buffer.Resize(kLargePageBytes + 1));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.data()) % kLargePageBytes, 0u);
}
#endif

TEST(ImageBufferTest, MovingHandsTheBytesOver) {
  ImageBuffer from;
  ASSERT_TRUE(from.Resize(4));
  std::memcpy(from.data(), "abcd", 4);
  ImageBuffer to(std::move(from));
  EXPECT_TRUE(from.empty());
  ASSERT_EQ(to.size(), 4u);
  EXPECT_EQ(std::memcmp(to.data(), "abcd", 4), 0);
  ImageBuffer other;
  ASSERT_TRUE(other.Resize(2));
  other = std::move(to);
  EXPECT_TRUE(to.empty());
  ASSERT_EQ(other.size(), 4u);
  EXPECT_EQ(std::memcmp(other.data(), "abcd", 4), 0);
}

TEST(ImageBufferTest, RefusedMemoryLeavesTheBufferAsItWas) {
  ImageBuffer buffer;
  ASSERT_TRUE(buffer.Resize(3));
  std::memcpy(buffer.data(), "xyz", 3);
  // A size this close to SIZE_MAX would wrap around if rounded up to a page; the refusal must
  // leave the old three bytes in place.
  EXPECT_FALSE(buffer.Resize(SIZE_MAX - 1));
  ASSERT_EQ(buffer.size(), 3u);
  EXPECT_EQ(std::memcmp(buffer.data(), "xyz", 3), 0);
}

}  // namespace
}  // namespace yomiran
