#pragma once
// Header state shared by a format object and the records it encodes/decodes.
#include <string>
#include <vector>

#include "HeaderRecords.h"
#include "KmtSDKExport.h"

namespace VANTORIX {

class KMTSDK_API ExtInfo {
public:
  std::string text;  // compatible-OS text of the encrypted form
  DlpHeadTyp dlpHead;
  DlpExtraInfoTyp dlpInfo;
  DlpExtraInfo2Typ dlpInfo2;
  DlpExtraInfo3Typ dlpInfo3;
  std::vector<KmtLayerDatHeadOffsetTyp> layerEntries;    // layer table: head offset and length per layer
  KmtFileHeadTyp kmtHead;
  KmtFileHeaderEncParaTyp encPara;
  std::vector<KmtLayerDatHeadOffsetTyp> previewEntries;  // preview heads: offset and length
  std::vector<uint32_t> encryptedLayers;                 // sorted indices AES-encrypted by the writer

  // Releases both entry lists and zeroes the header records; keeps encryptedLayers.
  void reset();
  // Only releases both entry lists.
  void clear();
  // True when the records describe the form with the encrypted parameter block.
  bool isEncryptedForm() const { return kmtHead.magicNum == kEncryptedMagic; }
  bool isLayerEncrypted(uint32_t index) const;
};

}  // namespace VANTORIX
