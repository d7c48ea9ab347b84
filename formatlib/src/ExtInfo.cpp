/*
 * Empties the offset tables, resets the header records and tells whether a layer is encrypted.
 */
#include "KmtSDKFormat/ExtInfo.h"

#include <algorithm>

#include "KmtSDKFormat/DataProcessBase.h"
#include "KmtSDKFormat/KmtSDKFormatBase.h"

namespace VANTORIX {

void ExtInfo::reset() {
  clear();
  dlpHead.reset();
  dlpInfo.reset();
  dlpInfo2.reset();
  dlpInfo3.reset();
  kmtHead.reset();
  encPara.reset();
}

void ExtInfo::clear() {
  // Swapping with an empty temporary also gives the memory back, which vector::clear() would keep.
  std::vector<KmtLayerDatHeadOffsetTyp>().swap(layerEntries);
  std::vector<KmtLayerDatHeadOffsetTyp>().swap(previewEntries);
}

bool ExtInfo::isLayerEncrypted(uint32_t index) const {
  // encryptedLayers must be sorted ascending for this search.
  return std::binary_search(encryptedLayers.begin(), encryptedLayers.end(), index);
}

DataProcessBase::~DataProcessBase() = default;

KmtSDKFormatBase::~KmtSDKFormatBase() { delete m_extInfo; }

}  // namespace VANTORIX
