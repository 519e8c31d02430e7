/*
 * Checks that reads and sub-views reaching outside a ByteView are cut off without overflow, even
 * for offsets near SIZE_MAX.
 */
#include "platform/byte_view.h"

#include <gtest/gtest.h>

namespace mivo {
namespace {

TEST(ByteView, NoOffsetLeavesTheView) {
  const ByteView bytes = ByteView("\x01\x02\x03\x04").Sub(0, 3);
  // The view ends after 03, so the two missing bytes read as zero.
  EXPECT_EQ(bytes.BigEndian(1, 4), 0x02030000u);
  EXPECT_EQ(bytes.LittleEndian(1, 4), 0x0302u);
  EXPECT_EQ(bytes.BigEndian(SIZE_MAX, 2), 0u);
  EXPECT_TRUE(bytes.Has(3, 0));
  EXPECT_FALSE(bytes.Has(1, SIZE_MAX));
  EXPECT_EQ(bytes.Sub(2, 9).Chars(), "\x03");
  EXPECT_TRUE(bytes.Sub(9).empty());
}

}  // namespace
}  // namespace mivo
