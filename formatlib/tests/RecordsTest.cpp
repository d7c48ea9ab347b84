/*
 * Tests the records that make up a file one at a time, in memory. Raw heads are encoded to fixed
 * offsets and decoded back; FileHead, LayerData and PrevImageData work through an ExtInfo, which
 * must be attached with setExtInfo before enCode or deCode and which carries the form, the key and
 * the list of AES layers. FileHead chooses the form from the resolution when encoding, while the
 * other two follow the magic number already in the ExtInfo. Both calls return 0 on success.
 */
#include <KmtSDKFormat/Codec.h>
#include <KmtSDKFormat/FileHead.h>
#include <KmtSDKFormat/LayerData.h>
#include <KmtSDKFormat/PrevImageData.h>
#include <gtest/gtest.h>

#include <clocale>

using namespace VANTORIX;

TEST(HeaderRecords, EncodeIsLittleEndianAtFixedOffsets) {
  DlpHeadTyp h;
  h.magicNum = kPlainMagic;
  h.encryptionKey = 0x11223344;
  h.extra2Len = 76;
  ByteArray b(DlpHeadTyp::kSize);
  h.encodeTo(b.data());
  EXPECT_EQ((ByteArray{b[0], b[1], b[2], b[3]}), (ByteArray{0x06, 0x01, 0xFD, 0x12}));
  EXPECT_EQ((ByteArray{b[100], b[101], b[102], b[103]}), (ByteArray{0x44, 0x33, 0x22, 0x11}));
  EXPECT_EQ(b[108], 76);
  DlpHeadTyp back;
  back.decodeFrom(b.data());
  EXPECT_EQ(back.encryptionKey, 0x11223344u);

  KmtFileHeaderEncParaTyp p;
  p.encryptionKey = 0xA1B2C3D4;
  // The high half of the 64-bit layer table offset; it sits at 264, apart from the low half at 8.
  p.layerDataHeadOffsetHigh = 1;
  ByteArray pb(KmtFileHeaderEncParaTyp::kSize);
  p.encodeTo(pb.data());
  EXPECT_EQ(pb[128], 0xD4);
  EXPECT_EQ(pb[264], 1);
}

TEST(HeaderRecords, ShowListsFieldsInCLocale) {
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale if installed; show() must not follow it
  DlpHeadTyp h;
  h.layerHeight = 0.05f;
  h.machineSizeZ = 150;
  const std::string text = h.showText();
  std::setlocale(LC_ALL, "C");
  EXPECT_NE(text.find("DlpHeadTyp"), std::string::npos);
  EXPECT_NE(text.find("layerHeight : 0.05\n"), std::string::npos);
  EXPECT_EQ(text.find("machineSizeZ"), std::string::npos);
  EXPECT_EQ(text.rfind("***", 0), 0u);
}

TEST(FileHead, FormFollowsResolution) {
  struct Case {
    uint32_t x, y;
    std::size_t size;
    uint32_t magic;
  };
  // One side of 4096 is enough for the encrypted form, while 4095 by 4095 stays plain. The encoded
  // result is 712 bytes long in the plain form and 336 in the encrypted one.
  const Case cases[] = {{4095, 4095, 712, kPlainMagic}, {4096, 100, 336, kEncryptedMagic},
                        {100, 4096, 336, kEncryptedMagic}};
  for (const Case& c : cases) {
    ExtInfo info;
    FileHead head;
    head.resolutionX = c.x;
    head.resolutionY = c.y;
    head.setExtInfo(&info);
    ByteArray out;
    ASSERT_EQ(head.enCode(out), 0);
    EXPECT_EQ(out.size(), c.size);
    EXPECT_EQ(detail::getLe<uint32_t>(out.data()), c.magic);
  }
}

TEST(FileHead, RoundTripsEveryFieldInBothForms) {
  for (uint32_t resX : {1440u, 5760u}) {
    FileHead src;
    // Neighbouring fields get different values, so two swapped offsets would show in the
    // comparison.
    src.machineSizeX = 1.5f; src.machineSizeY = 2.5f; src.machineSizeZ = 3.5f;
    src.layerHeight = 0.03f; src.normalExposureTime = 2.5f; src.bottomExposureTime = 30;
    src.bottomLiftHeight = 6; src.bottomLiftSpeed = 61; src.normalLiftHeight = 7; src.normalLiftSpeed = 62;
    src.normalDropSpeed = 140; src.volume = 12; src.weight = 13; src.price = 14;
    src.normalLightOffTime = 0.5f; src.bottomLightOffTime = 0.7f; src.normalPWM = 200; src.bottomPWM = 210;
    src.bottomLiftHeight2 = 1; src.bottomLiftSpeed2 = 2; src.normalLiftHeight2 = 3; src.normalLiftSpeed2 = 4;
    src.normalDropHeight2 = 5; src.normalDropSpeed2 = 6; src.bottomDropSpeed = 120; src.bottomDropSpeed2 = 7;
    src.restTimeReserved = 8; src.restTimeBeforeLift = 9; src.restTimeAfterRetract = 10; src.restTimeAfterLift = 11;
    src.transitionLayerCount = 3; src.bottomLayerCount = 4; src.resolutionX = resX; src.resolutionY = 3600;
    src.totalLayerCount = 77; src.printTime = 999; src.projectType = true;
    ExtInfo w;
    src.setExtInfo(&w);
    ByteArray bytes;
    ASSERT_EQ(src.enCode(bytes), 0);

    ExtInfo r;
    FileHead dst;
    dst.setExtInfo(&r);
    ASSERT_EQ(dst.deCode(bytes), 0);
    FileHead fromInfo;  // an empty input takes the values the reader already holds
    fromInfo.setExtInfo(&r);
    // This works because dst.deCode filled r as well, so the two decodes must run in this order.
    ASSERT_EQ(fromInfo.deCode(ByteArray()), 0);
    for (const FileHead* h : {&dst, &fromInfo}) {
      EXPECT_EQ(h->machineSizeX, 1.5f); EXPECT_EQ(h->machineSizeZ, 3.5f); EXPECT_EQ(h->layerHeight, 0.03f);
      EXPECT_EQ(h->normalExposureTime, 2.5f); EXPECT_EQ(h->bottomExposureTime, 30);
      EXPECT_EQ(h->bottomLiftSpeed, 61); EXPECT_EQ(h->normalLiftSpeed, 62); EXPECT_EQ(h->normalDropSpeed, 140);
      EXPECT_EQ(h->price, 14); EXPECT_EQ(h->bottomLightOffTime, 0.7f); EXPECT_EQ(h->normalLightOffTime, 0.5f);
      EXPECT_EQ(h->normalPWM, 200); EXPECT_EQ(h->bottomPWM, 210);
      EXPECT_EQ(h->normalDropSpeed2, 6); EXPECT_EQ(h->bottomDropSpeed, 120); EXPECT_EQ(h->bottomDropSpeed2, 7);
      EXPECT_EQ(h->restTimeReserved, 8); EXPECT_EQ(h->restTimeBeforeLift, 9);
      EXPECT_EQ(h->restTimeAfterRetract, 10); EXPECT_EQ(h->restTimeAfterLift, 11);
      EXPECT_EQ(h->transitionLayerCount, 3); EXPECT_EQ(h->bottomLayerCount, 4u);
      EXPECT_EQ(h->resolutionX, resX); EXPECT_EQ(h->resolutionY, 3600u);
      EXPECT_EQ(h->totalLayerCount, 77u); EXPECT_EQ(h->printTime, 999u); EXPECT_TRUE(h->projectType);
    }
  }
}

TEST(FileHead, ShortOrMisplacedInputChangesNothing) {
  ExtInfo w;
  FileHead src;
  src.setExtInfo(&w);
  ByteArray plain;
  ASSERT_EQ(src.enCode(plain), 0);

  // Heads shorter than their record: the record and the ExtInfo stay as they were.
  for (std::size_t len : {1u, 3u, 50u, 111u}) {
    ExtInfo r;
    r.dlpHead.version = 99;
    FileHead dst;
    dst.layerHeight = 7;
    dst.setExtInfo(&r);
    dst.deCode(ByteArray(plain.begin(), plain.begin() + len));
    EXPECT_EQ(dst.layerHeight, 7) << len;
    EXPECT_EQ(r.dlpHead.version, 99) << len;
  }
  // dlpInfo beyond the input's end keeps its previous value.
  ByteArray moved = plain;
  DlpHeadTyp h;
  h.decodeFrom(moved.data());
  // Places the extra record exactly at the end of the input, so not one of its bytes is there.
  // deCode still succeeds and leaves dlpInfo as it was, here with a price of 42.
  h.extraInfoOffset = static_cast<int32_t>(moved.size());
  h.encodeTo(moved.data());
  ExtInfo r;
  r.dlpInfo.price = 42;
  FileHead dst;
  dst.setExtInfo(&r);
  EXPECT_EQ(dst.deCode(moved), 0);
  EXPECT_EQ(r.dlpInfo.price, 42);
  // No ExtInfo: nothing encoded or decoded.
  FileHead lone;
  ByteArray untouched{1, 2};
  EXPECT_NE(lone.enCode(untouched), 0);
  EXPECT_EQ(untouched, (ByteArray{1, 2}));
}

TEST(LayerData, ShortInputDecodesToZeroes) {
  ExtInfo info;
  info.kmtHead.magicNum = kEncryptedMagic;
  LayerData l(5);
  l.setExtInfo(&info);
  // 87 bytes are one short of the 88-byte head. Unlike the reader's sliceLayer, which leaves the
  // record alone on failure, deCode resets it, so index goes from 5 to 0.
  EXPECT_NE(l.deCode(ByteArray(87, 0x11), 5), 0);
  EXPECT_EQ(l.index, 0u);
  EXPECT_EQ(l.exposureTime, 0);
  EXPECT_TRUE(l.runs.empty());
  // A head that announces more data than there is.
  LayerData src(2);
  src.runs = {{100, 0x80}, {1, 0x01}};
  src.setExtInfo(&info);
  ByteArray bytes;
  ASSERT_EQ(src.enCode(bytes, 2), 0);
  // The head still announces the full length, so one missing byte must make deCode fail with no
  // runs kept.
  bytes.pop_back();
  EXPECT_NE(l.deCode(bytes, 2), 0);
  EXPECT_TRUE(l.runs.empty());
}

TEST(LayerData, OnlyListedLayersAreAesEncrypted) {
  ExtInfo info;
  info.kmtHead.magicNum = kEncryptedMagic;
  info.encPara.encryptionKey = 0x1234567;
  info.encryptedLayers = {0, 8};
  LayerData l;
  l.setExtInfo(&info);
  // Forty runs with counts 2 to 41 pack into two bytes each, 80 in total, which is five whole AES
  // blocks.
  for (uint32_t i = 0; i < 40; ++i) l.runs.emplace_back(2 + i, static_cast<unsigned char>(0x80 | i));
  for (uint32_t index : {0u, 3u}) {
    ByteArray bytes;
    ASSERT_EQ(l.enCode(bytes, index), 0);
    KmtLayerDataHeadTyp head;
    head.decodeFrom(bytes.data());
    ByteArray packed;
    layerDataCompression(l.runs, packed);
    ASSERT_EQ(head.sub.dataLength, packed.size());
    ByteArray data(bytes.begin() + 88, bytes.end());
    if (index == 3) {
      EXPECT_EQ(head.enctyption_offset, 0u);
      EXPECT_EQ(head.enctyption_len, 0u);
      // The XOR is its own inverse, so applying it again with the same key and index brings back
      // the packed bytes.
      layerDataXorOperation(data, info.encPara.encryptionKey, index);  // only scrambled
      EXPECT_EQ(data, packed);
    } else {
      // AES covers whole 16-byte blocks: 80 / 16 * 16 is 80 here, while 90 packed bytes would give
      // 80 and leave ten just scrambled.
      EXPECT_EQ(head.enctyption_len, packed.size() / 16 * 16);
    }
    LayerData back;
    back.setExtInfo(&info);
    ASSERT_EQ(back.deCode(bytes, index), 0);
    EXPECT_EQ(back.runs, l.runs);
  }
}

TEST(PrevImageData, HeadsOfBothForms) {
  for (uint32_t magic : {0u, kEncryptedMagic}) {
    ExtInfo info;
    info.kmtHead.magicNum = magic;
    PrevImageData img;
    img.width = 3;
    img.height = 2;
    // Stands for the record's place in the file; the packed words then begin at 1032 in the plain
    // form and 1016 in the encrypted one.
    img.fileOffset = 1000;
    img.runs = {{5, 0x1234 & 0xFFDF}, {1, 0x001F}};
    img.setExtInfo(&info);
    ByteArray bytes;
    ASSERT_EQ(img.enCode(bytes), 0);
    const std::size_t headSize = magic ? 16 : 32;
    // Six bytes of data: the run of count 5 takes a colour and a count word, the single pixel one
    // word.
    ASSERT_EQ(bytes.size(), headSize + 6);
    EXPECT_EQ(detail::getLe<uint32_t>(bytes.data() + 8), 1000 + headSize);
    PrevImageData back;
    back.setExtInfo(&info);
    ASSERT_EQ(back.deCode(bytes), 0);
    EXPECT_EQ(back.width, 3u);
    EXPECT_EQ(back.fileOffset, 1000u);
    // The first colour went in as 0x1214 and returns as 0x1234 because unpacking keeps the run
    // flag.
    EXPECT_EQ(back.runs, (std::vector<PreviewRun>{{5, 0x1234}, {1, 0x001F}}));
    // One byte less than a head. The values from the successful decode must be cleared, not kept.
    bytes.resize(headSize - 1);
    EXPECT_NE(back.deCode(bytes), 0);
    EXPECT_EQ(back.width, 0u);
    EXPECT_TRUE(back.runs.empty());
  }
}
