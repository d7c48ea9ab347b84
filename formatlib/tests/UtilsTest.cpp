/*
 * Pins down the results of the byte, text, version, random and file helpers, then of SHA-256 and
 * AES-CBC, mostly on inputs with known answers. Edge cases sit beside the normal ones, so a change
 * in how empty, short or malformed input is handled shows up here. The AES tests pass an offset
 * and a length by reference, and the calls write back the range they worked on. The last test runs
 * the shared AES instance from several threads at once.
 */
#include <KmtSDKFormat/AesEncrypt.h>
#include <KmtSDKFormat/Sha256.h>
#include <KmtSDKFormat/Utils.h>
#include <KmtSDKFormat/Version.h>
#include <gtest/gtest.h>

#include <thread>

#include "TestFiles.h"

using namespace VANTORIX;

TEST(Utils, MidTakesCountOrRest) {
  const ByteArray b = {1, 2, 3, 4, 5};
  EXPECT_EQ(mid(b, 1, -1), (ByteArray{2, 3, 4, 5}));
  EXPECT_EQ(mid(b, 1, 2), (ByteArray{2, 3}));
  // Only two bytes are left from index 3, so a count of 100 is cut to the rest.
  EXPECT_EQ(mid(b, 3, 100), (ByteArray{4, 5}));
  EXPECT_TRUE(mid(b, 5, -1).empty());
  // This start does not fit a signed 32-bit integer; it must count as past the end, not wrap to a
  // negative index.
  EXPECT_TRUE(mid(b, 4000000000u, 1).empty());
}

TEST(Utils, StartsWithAndNumbers) {
  EXPECT_TRUE(startsWith("Model", "mo", true));
  EXPECT_FALSE(startsWith("Model", "mo", false));
  EXPECT_FALSE(startsWith("Mo", std::string("Model"), true));
  EXPECT_EQ(typeConversion("42"), 42);
  EXPECT_EQ(typeConversion("x1"), 0);
  // The result holds the matches themselves, not the text between them.
  EXPECT_EQ(splitByRegex("a1b22c333", "[0-9]+"), (std::vector<std::string>{"1", "22", "333"}));
  EXPECT_TRUE(splitByRegex("abc", "(").empty());  // a bad pattern gives no matches, no throw
}

TEST(Utils, VersionNumbers) {
  EXPECT_EQ(versionIdToInt("v1.0.0"), 0x01000000u);
  EXPECT_EQ(versionIdToInt("V2.3"), 0x02030000u);
  // Four parts fill the four bytes from the top down; the fifth is dropped.
  EXPECT_EQ(versionIdToInt("V1.2.3.4.5"), 0x01020304u);
  EXPECT_EQ(versionIdToInt("1.0.0"), 0u);
  // A part that is not a number counts as 0 but keeps its place, so 7 still lands in the second
  // byte.
  EXPECT_EQ(versionIdToInt("vx.7"), 0x00070000u);
  EXPECT_EQ(versionIdToString(0x02000001u), "V2.0.0.1");
  EXPECT_EQ(versionIdToInt(versionIdToString(0x0A0B0C0Du)), 0x0A0B0C0Du);
  EXPECT_EQ(Version::version(), "2.0.0");
}

TEST(Utils, RandomIsMinimalStandard) {
  EXPECT_EQ(getRandom(1), 48271);
  EXPECT_EQ(getRandom(0), 48271);  // seed 0 is taken as 1
  // 2147483647 is the generator's modulus, so this seed reduces to 0 and then follows the seed 0
  // rule. Seed 2 gives 2 * 48271 = 96542.
  EXPECT_EQ(getRandom(2147483647), 48271);
  EXPECT_EQ(getRandom(2), 96542);
}

TEST(Utils, FilesAndReadString) {
  TempDir dir;
  const std::string p = dir.path("data.bin");
  ASSERT_TRUE(writeDataToFile(ByteArray{'h', 'e', 'l', 'l', 'o'}, p));
  ByteArray back;
  ASSERT_TRUE(readAllDataFromFile(back, p));
  EXPECT_EQ(back, (ByteArray{'h', 'e', 'l', 'l', 'o'}));
  EXPECT_FALSE(readAllDataFromFile(back, dir.path("missing")));
  // back held "hello" from the read before, so a failed read must clear the caller's buffer.
  EXPECT_TRUE(back.empty());
  // Missing parent folders are not created; the write reports failure.
  EXPECT_FALSE(writeDataToFile(ByteArray{1}, dir.path("no/such/dir/file")));

  std::ifstream in(p, std::ios::binary);
  EXPECT_EQ(readString(1, 3, in), "ell");
  EXPECT_EQ(readString(3, 4, in), "lo");  // cut at the end of the file
  EXPECT_EQ(readString(0, 3, in), "");
  EXPECT_EQ(readString(1, 0, in), "");
  EXPECT_EQ(readString(5, 1, in), "");
  EXPECT_EQ(readString(1, 5, in), "");
}

TEST(Sha256, StandardVectors) {
  struct Case {
    std::string msg;
    const char* digest;
  };
  // The 56-byte message leaves no room in its 64-byte block for the padding byte and the 8-byte
  // length, so it forces a second block.
  const Case cases[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // One object hashes every message, so state left over from one would spoil the next digest.
  Sha256 sha;
  for (const Case& c : cases) {
    // Despite its name the method returns raw digest bytes, hence the fromHex on the expected
    // side.
    EXPECT_EQ(sha.getHexMessageDigest(ByteArray(c.msg.begin(), c.msg.end())), fromHex(c.digest))
        << c.msg.substr(0, 20);
  }
  EXPECT_FALSE(sha.encrypt(ByteArray{1}, nullptr));
  EXPECT_EQ(Sha256::initial_message_digest[0], 0x6a09e667u);
  EXPECT_EQ(Sha256::add_constant[63], 0xc67178f2u);
}

// NIST SP 800-38A, F.2.5 / F.2.6 (CBC-AES256).
TEST(AesEncrypt, NistCbcVectors) {
  const ByteArray key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const ByteArray iv = fromHex("000102030405060708090a0b0c0d0e0f");
  const ByteArray plain = fromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const ByteArray cipher = fromHex(
      "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
      "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
  const AesEncrypt aes(key, iv);
  ByteArray data = plain;
  // The odd starting offset shows that AesWhole ignores the range passed in and reports 0 and 64
  // instead.
  uint32_t off = 7, len = 0;
  ASSERT_TRUE(aes.encByteArray(data, AesWhole, off, len));
  EXPECT_EQ(off, 0u);
  EXPECT_EQ(len, 64u);
  // Input and output are both 64 bytes: no padding block is added.
  EXPECT_EQ(data, cipher);
  // Each call restarts from the IV: encrypting again gives the same bytes.
  ByteArray again = plain;
  ASSERT_TRUE(aes.encByteArray(again, AesWhole, off, len));
  EXPECT_EQ(again, cipher);
  ASSERT_TRUE(aes.decByteArray(data, AesWhole, off, len));
  EXPECT_EQ(data, plain);
}

TEST(AesEncrypt, LayerStretchAndBadInput) {
  const AesEncrypt& aes = AesEncrypt::getInstance();
  ByteArray data(37);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i);
  const ByteArray orig = data;
  uint32_t off = 0, len = 0;
  ASSERT_TRUE(aes.encByteArray(data, AesLayer, off, len));
  EXPECT_EQ(len, 32u);  // the longest 16-byte multiple; the tail stays as it is
  EXPECT_TRUE(std::equal(data.begin() + 32, data.end(), orig.begin() + 32));
  EXPECT_NE(data, orig);
  ASSERT_TRUE(aes.decByteArray(data, AesLayer, off, len));
  EXPECT_EQ(data, orig);

  // 20 is not a multiple of 16, and AesWhole refuses such data where AesLayer would leave a tail.
  ByteArray odd(20);
  EXPECT_FALSE(aes.encByteArray(odd, AesWhole, off, len));
  uint32_t badOff = 16, badLen = 16;
  EXPECT_FALSE(aes.decByteArray(odd, AesLayer, badOff, badLen));  // runs past the end
  AesEncrypt empty;
  ByteArray block(16);
  // The block length is valid, so the refusal comes from the object having been built without a
  // key.
  EXPECT_FALSE(empty.encByteArray(block, AesWhole, off, len));
  // 288 is already 18 * 16 and stays; the one-character string below rounds up to 8.
  EXPECT_EQ(AesEncrypt::getByteAlign(288, 16), 288u);
  EXPECT_EQ(AesEncrypt::getByteAlign(std::string("*"), 8), 8u);
}

TEST(AesEncrypt, SharedInstanceFromManyThreads) {
  // The shared instance holds no cipher state: concurrent calls agree.
  ByteArray ref(4096, 0x5A);
  uint32_t off = 0, len = 0;
  ASSERT_TRUE(AesEncrypt::getInstance().encByteArray(ref, AesWhole, off, len));
  std::vector<std::thread> threads;
  // int rather than bool: vector<bool> packs its elements into shared words, so threads writing
  // neighbouring entries would race.
  std::vector<int> ok(4, 0);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop changes it while threads run; the rest is by
    // reference and outlives them thanks to the joins below.
    threads.emplace_back([&, t] {
      bool good = true;
      for (int k = 0; k < 200; ++k) {
        ByteArray d(4096, 0x5A);
        uint32_t o = 0, l = 0;
        good = good && AesEncrypt::getInstance().encByteArray(d, AesWhole, o, l) && d == ref;
      }
      ok[t] = good;
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(ok, std::vector<int>(4, 1));
}
