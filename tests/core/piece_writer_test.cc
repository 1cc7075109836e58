#include "base/piece_writer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace yomiran {
namespace {

// Pieces of the given sizes, each of its own letter, put after "<": the
// string ends up holding them in order whether they fit the buffer, fill
// it exactly, run over it or are larger than it.
TEST(PieceWriterTest, AppendsEveryPieceInOrderWhateverItsSize) {
  const std::vector<std::vector<size_t>> cases = {
      {},                // nothing put
      {3, 3, 3},         // all in the buffer
      {128},             // exactly the buffer
      {100, 28, 1},      // filled exactly, then one more
      {100, 50},         // the second runs over
      {5, 300, 5},       // one larger than the buffer between two small ones
      {127, 2, 127, 2},  // over and over
  };
  for (const std::vector<size_t>& sizes : cases) {
    std::string out = "<";
    std::string expected = "<";
    {
      PieceWriter writer(&out);
      char letter = 'a';
      for (size_t size : sizes) {
        const std::string piece(size, letter++);
        writer.Put(piece);
        expected += piece;
      }
    }
    EXPECT_EQ(out, expected) << sizes.size() << " pieces";
  }
}

TEST(PieceWriterTest, FlushAppendsWhatIsBufferedAtOnce) {
  std::string out;
  PieceWriter writer(&out);
  writer.Put("カナ");
  EXPECT_EQ(out, "");
  writer.Flush();
  EXPECT_EQ(out, "カナ");
  writer.Put("!");
  writer.Flush();
  EXPECT_EQ(out, "カナ!");
}

}  // namespace
}  // namespace yomiran
